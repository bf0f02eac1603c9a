/*
 * Builds the image step's layout once. It holds the "Yes" and "No" options with "No" set, a
 * disabled "Source File" frame with the source box and a "..." button, the navigation buttons and
 * the shared preview panel. The window's controls take the numbers 0 to 7, and the panel's take 8
 * to 18.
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
    // Frame1 starts disabled to match the preset "No", and choosing "Yes" enables it at run time.
    // Inside the frame, Text1 spans 120 to 120 + 2655 = 2775, and the "..." button starts at 2880,
    // to its right.
    forms::FormDef definition{
        .name = "Form6",
        .caption = "Step 6 - Inserting An Image",
        .left = 1080,
        .top = 540,
        .width = 8130,
        .height = 6000,
        .font = msSansSerif(12),
        .icon = pictures::ProgramIcon,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Option1", ControlClass::OptionButton, "", 120, 1320, 3015, 375, "Yes"},
            // The image's source.
            {1, "Text1", ControlClass::TextBox, "Frame1", 120, 360, 2655, 360, "",
                {.font = msSansSerif(9.75)}},
            // Opens the URL constructor.
            {2, "Command3", ControlClass::CommandButton, "Frame1", 2880, 360, 375, 375, "..."},
            {3, "Option2", ControlClass::OptionButton, "", 120, 3480, 855, 375, "No",
                {.value = true}},
            {6, "Label1", ControlClass::Label, "", 120, 240, 3135, 615,
                "Do you want to insert an image?",
                {.foreColor = Color::rgb(0, 0, 192)}},
            {7, "Frame1", ControlClass::Frame, "", 120, 1800, 3375, 855, "Source File",
                {.enabled = false}},
            // Navigation.
            backButton(4),
            forwardButton(5),
        },
        // clang-format on
    };
    // The panel's Picture5 is the placeholder that Form6 shows and hides with the options.
    appendPreviewPanel(definition.controls, {.picture1 = 8,
                                             .label6 = 17,
                                             .picture2 = 14,
                                             .picture3 = 10,
                                             .text5 = 18,
                                             .label10 = 13,
                                             .picture5 = 16,
                                             .picture6 = 15,
                                             .picture4 = 9,
                                             .label4 = 12,
                                             .label5 = 11});
    return definition;
}

} // namespace

const forms::FormDef& form6Definition() {
    // Built on the first call only. Every later call returns the same object.
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace wizard
