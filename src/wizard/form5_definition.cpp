/*
 * Builds the content step's layout once. It holds a prompt, the multi-line content box, the
 * "Import From Text File" button, an "Alignment" frame with the "Left", "Center" and "Right"
 * options, the navigation buttons and the shared preview panel. The window's controls take the
 * numbers 0 to 8, and the panel's take 9 to 19.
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
    // Option2 "Center" starts set, matching the AlignChoice of 2 that the step presets on load.
    // The three options sit side by side in Frame1 at lefts 120, 1080 and 2280. Text1 ends at 480
    // + 2775 = 3255, and Command3 starts at 3360 just below it, with the same left edge and width.
    forms::FormDef definition{
        .name = "Form5",
        .caption = "Step 4 - Homepage Content",
        .left = 1095,
        .top = 540,
        .width = 8160,
        .height = 6000,
        .font = msSansSerif(12),
        .icon = pictures::ProgramIcon,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Label1", ControlClass::Label, "", 120, 120, 3135, 375,
                "Type in the text content:",
                {.foreColor = Color::rgb(192, 0, 0)}},
            // The content box. With a horizontal scroll bar it does not wrap: lines break
            // only where the user pressed Enter.
            {1, "Text1", ControlClass::TextBox, "", 120, 480, 3255, 2775, "",
                {.font = msSansSerif(8.25),
                 .multiLine = true,
                 .scrollBars = forms::ScrollBars::Both}},
            // Opens the text importer.
            {2, "Command3", ControlClass::CommandButton, "", 120, 3360, 3255, 375,
                "Import From Text File"},
            {3, "Option1", ControlClass::OptionButton, "Frame1", 120, 360, 1095, 300, "Left"},
            {4, "Option2", ControlClass::OptionButton, "Frame1", 1080, 360, 1095, 300, "Center",
                {.value = true}},
            {5, "Option3", ControlClass::OptionButton, "Frame1", 2280, 360, 975, 300, "Right"},
            {8, "Frame1", ControlClass::Frame, "", 120, 3960, 3375, 855, "Alignment"},
            // Navigation.
            backButton(6),
            forwardButton(7),
        },
        // clang-format on
    };
    appendPreviewPanel(definition.controls, {.picture1 = 9,
                                             .label6 = 18,
                                             .picture2 = 15,
                                             .picture3 = 11,
                                             .text5 = 19,
                                             .label10 = 14,
                                             .picture5 = 17,
                                             .picture6 = 16,
                                             .picture4 = 10,
                                             .label4 = 13,
                                             .label5 = 12});
    return definition;
}

} // namespace

const forms::FormDef& form5Definition() {
    // Built on the first call only. Every later call returns the same object.
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace wizard
