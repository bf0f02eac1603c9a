/*
 * Builds the link step's layout once. It holds the "Yes" and "No" options with "Yes" set, a
 * description box in Frame2, a target URL box with a "..." button in Frame1, the navigation
 * buttons and the shared preview panel. Both frames start enabled, matching the preset "Yes". The
 * window's own controls take 0 to 6, 12, 13 and 15, and the panel fills the gaps, so together they
 * run from 0 to 20 with each number used once.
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

forms::FormDef makeDefinition() {
    // Frame2 sits above Frame1 on screen (top 1560 against 2520), so the description is asked for
    // before the URL. Inside Frame1, Text1 ends at 120 + 2655 = 2775, and the "..." button starts
    // at 2880. The back button is named Command3, since the name Command1 belongs to the "..."
    // button.
    forms::FormDef definition{
        .name = "Form55",
        .caption = "Step 5 - Inserting A Link",
        .left = 1080,
        .top = 570,
        .width = 8160,
        .height = 6000,
        .font = msSansSerif(12),
        .icon = pictures::ProgramIcon,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Option1", ControlClass::OptionButton, "", 120, 1080, 2535, 300, "Yes",
                {.value = true}},
            // The link's description.
            {1, "Text2", ControlClass::TextBox, "Frame2", 120, 360, 3015, 360, "",
                {.font = msSansSerif(9.75)}},
            // The link's target URL.
            {2, "Text1", ControlClass::TextBox, "Frame1", 120, 360, 2655, 360, "",
                {.font = msSansSerif(9.75)}},
            // Opens the URL constructor.
            {3, "Command1", ControlClass::CommandButton, "Frame1", 2880, 360, 375, 375, "..."},
            {4, "Option2", ControlClass::OptionButton, "", 120, 3960, 2175, 300, "No"},
            {12, "Label1", ControlClass::Label, "", 120, 240, 3375, 855,
                "Do you want to create a link to another web page?",
                {.foreColor = Color::rgb(0, 128, 0)}},
            {13, "Frame1", ControlClass::Frame, "", 120, 2520, 3375, 855, "Target URL"},
            {15, "Frame2", ControlClass::Frame, "", 120, 1560, 3255, 855,
                "Description Of Link"},
            // Navigation.
            backButton(5, "Command3"),
            forwardButton(6),
        },
        // clang-format on
    };
    appendPreviewPanel(definition.controls, {.picture1 = 7,
                                             .label6 = 19,
                                             .picture2 = 16,
                                             .picture3 = 8,
                                             .text5 = 20,
                                             .label10 = 14,
                                             .picture5 = 18,
                                             .picture6 = 17,
                                             .picture4 = 9,
                                             .label4 = 10,
                                             .label5 = 11});
    return definition;
}

} // namespace

const forms::FormDef& form55Definition() {
    // Built on the first call only. Every later call returns the same object.
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace wizard
