/*
 * Builds the layout of step 8: the yes/no question about author details, the name and e-mail boxes
 * inside Frame1, the back button and a forward button captioned "Finish!", followed by the shared
 * preview panel. One static definition is built and returned by reference.
 */
#include "wizard/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"
#include "wizard/navigation_buttons.h"
#include "wizard/preview_panel_definition.h"

namespace wizard {

using forms::Color;
using forms::ControlClass;
using forms::msSansSerif;

namespace {

// Tab indexes 0 to 20 are each used once. The step's own rows take 0 to 9 and the panel takes 10
// to 20.
forms::FormDef makeDefinition() {
    // Option2 starts checked, and Frame1 and both its labels start disabled. The forward row keeps
    // the name Command2 and changes only its caption, so the step's Command2 click handler still
    // attaches to the "Finish!" button.
    forms::FormDef definition{
        .name = "Form8",
        .caption = "Step 8 - Author's Information",
        .left = 1095,
        .top = 585,
        .width = 8130,
        .height = 5985,
        .font = msSansSerif(12),
        .icon = pictures::ProgramIcon,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Option1", ControlClass::OptionButton, "", 120, 1440, 855, 300, "Yes"},
            // The author's name and e-mail address.
            {1, "Text1", ControlClass::TextBox, "Frame1", 840, 480, 2415, 360, "",
                {.font = msSansSerif(9.75)}},
            {2, "Text2", ControlClass::TextBox, "Frame1", 840, 960, 2415, 360, "",
                {.font = msSansSerif(9.75)}},
            {3, "Option2", ControlClass::OptionButton, "", 120, 3840, 975, 300, "No",
                {.value = true}},
            // Two blanks between "at" and "the".
            {6, "Label1", ControlClass::Label, "", 120, 240, 3375, 975,
                "Do you want to include your name and e-mail address at  the bottom of your "
                "homepage?",
                {.foreColor = Color::rgb(128, 64, 64)}},
            {7, "Frame1", ControlClass::Frame, "", 120, 1680, 3375, 1695, "",
                {.enabled = false}},
            {8, "Label12", ControlClass::Label, "Frame1", 120, 480, 735, 255, "Name",
                {.enabled = false}},
            {9, "Label13", ControlClass::Label, "Frame1", 120, 960, 735, 255, "E-Mail",
                {.enabled = false}},
            // Navigation.
            backButton(4),
            forwardButton(5, "Finish!"),
        },
        // clang-format on
    };
    // Only Picture4, the rule box above the author lines, differs from the panel's defaults: it
    // starts disabled on this step.
    appendPreviewPanel(definition.controls,
                       {.picture1 = 10,
                        .label6 = 19,
                        .picture2 = 16,
                        .picture3 = 12,
                        .text5 = 20,
                        .label10 = 15,
                        .picture5 = 18,
                        .picture6 = 17,
                        .picture4 = 11,
                        .label4 = 14,
                        .label5 = 13},
                       {.picture4Enabled = false});
    return definition;
}

} // namespace

// Built on the first call and reused by every later call.
const forms::FormDef& form8Definition() {
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace wizard
