/*
 * Builds the heading step's layout once and hands it out by reference. The window's own controls
 * are listed first, and the shared preview panel is then added with its own numbers and layout
 * values. Each entry gives a number, a name, a class, the frame that holds it (empty for the
 * window itself), four position and size values, a caption and optional settings. The window's
 * numbers and the panel's numbers together run from 0 to 24, and each number is used once.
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
    // Option1 "Text" starts set and Frame2 starts disabled, so the window opens on the text choice
    // with the image's source greyed out. Inside Frame2, Text2 spans 120 to 120 + 2535 = 2655, and
    // the "..." button starts at 2760, just to its right.
    forms::FormDef definition{
        .name = "Form3",
        .caption = "Step 2 - Heading",
        .left = 990,
        .top = 540,
        .width = 8190,
        .height = 6015,
        .font = msSansSerif(12),
        .icon = pictures::ProgramIcon,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Option1", ControlClass::OptionButton, "", 120, 1200, 2655, 300, "Text",
                {.value = true}},
            // The description box: the heading's text.
            {1, "Text1", ControlClass::TextBox, "Frame1", 1200, 360, 2055, 285, "",
                {.font = msSansSerif(8.25)}},
            // The size list: an editable box with a drop-down list; item i stands for the
            // i-th of the sizes 24, 18, 14, 12, 10 and 8 points.
            {2, "Combo1", ControlClass::ComboBox, "Frame1", 1200, 840, 1335, 315, "Very Large",
                {.font = msSansSerif(8.25),
                 .items = {"Very Large", "Large", "Medium", "Small", "Very Small", "Smallest"}}},
            {3, "Check1", ControlClass::CheckBox, "Frame1", 240, 1320, 2775, 300,
                "Align heading in the center",
                {.font = msSansSerif(9.75)}},
            {4, "Option2", ControlClass::OptionButton, "", 120, 3600, 1095, 300, "Image"},
            // The banner image's address.
            {5, "Text2", ControlClass::TextBox, "Frame2", 120, 360, 2535, 360, "",
                {.font = msSansSerif(9.75)}},
            // Opens the URL constructor.
            {6, "Command3", ControlClass::CommandButton, "Frame2", 2760, 360, 375, 375, "..."},
            {9, "Label1", ControlClass::Label, "", 120, 120, 3135, 975,
                "What do you want to insert for your homepage's heading?",
                {.foreColor = Color::rgb(192, 64, 0)}},
            {10, "Frame1", ControlClass::Frame, "", 120, 1440, 3375, 1815, ""},
            {11, "Frame2", ControlClass::Frame, "", 120, 3960, 3255, 855, "Source File",
                {.enabled = false}},
            {12, "Label12", ControlClass::Label, "Frame1", 720, 840, 495, 375, "Size",
                {.font = msSansSerif(9.75)}},
            {13, "Label11", ControlClass::Label, "Frame1", 120, 360, 1095, 255, "Description",
                {.font = msSansSerif(9.75)}},
            // Navigation.
            backButton(7),
            forwardButton(8),
        },
        // clang-format on
    };
    // This step passes two layout values: it widens the preview's text box to 7815 and puts the
    // link label's top at 3000. Steps that pass neither value leave both at their defaults.
    appendPreviewPanel(definition.controls,
                       {.picture1 = 14,
                        .label6 = 18,
                        .picture2 = 21,
                        .picture3 = 16,
                        .text5 = 24,
                        .label10 = 20,
                        .picture5 = 23,
                        .picture6 = 22,
                        .picture4 = 15,
                        .label4 = 17,
                        .label5 = 19},
                       {.text5Width = 7815, .label10Top = 3000});
    return definition;
}

} // namespace

const forms::FormDef& form3Definition() {
    // A function-local static is built on the first call only, and C++ makes that first build
    // thread-safe. Every caller shares the one object, which lives until the program ends.
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace wizard
