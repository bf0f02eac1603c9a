/*
 * Builds the layout of step 7 as a form definition. It holds the window's own rows: the yes/no
 * choice, the source-file frame with its "..." button and size boxes, and the back and forward
 * buttons. The shared preview panel rows follow them. The result is built once, and every caller
 * gets the same object by reference.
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

// Tab indexes 0 to 24 are each used exactly once. The step's own 14 rows take 0 to 9 and 17 to 20,
// and the panel's 11 tabbed controls take 10 to 16 and 21 to 24.
forms::FormDef makeDefinition() {
    // Option2 starts checked, and Frame1 and its four labels start disabled, so a fresh window
    // shows "No" with the source fields greyed out. The rows that name "Frame1" as their parent
    // sit inside that frame.
    forms::FormDef definition{
        .name = "Form7",
        .caption = "Step 7 - Multimedia",
        .left = 1065,
        .top = 555,
        .width = 8130,
        .height = 5985,
        .font = msSansSerif(12),
        .icon = pictures::ProgramIcon,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Option1", ControlClass::OptionButton, "", 120, 1680, 3135, 375, "Yes"},
            // The multimedia file's source.
            {1, "Text1", ControlClass::TextBox, "Frame1", 120, 360, 2655, 360, "",
                {.font = msSansSerif(9.75)}},
            // Opens the URL constructor.
            {2, "Command3", ControlClass::CommandButton, "Frame1", 2880, 360, 375, 375, "..."},
            // Width and height in pixels.
            {3, "Text2", ControlClass::TextBox, "Frame1", 960, 840, 1575, 360, "",
                {.font = msSansSerif(9.75)}},
            {4, "Text3", ControlClass::TextBox, "Frame1", 960, 1320, 1575, 360, "",
                {.font = msSansSerif(9.75)}},
            {5, "Option2", ControlClass::OptionButton, "", 120, 4200, 615, 375, "No",
                {.value = true}},
            // Three blanks between "file" and "or".
            {8, "Label1", ControlClass::Label, "", 120, 240, 3135, 855,
                "Do you want to insert multimedia (i.e. a movie file   or a sound file)?",
                {.foreColor = Color::rgb(128, 0, 128)}},
            {9, "Frame1", ControlClass::Frame, "", 120, 2040, 3375, 1935, "Source File",
                {.enabled = false}},
            {17, "Label2", ControlClass::Label, "Frame1", 120, 840, 735, 375, "Width",
                {.enabled = false}},
            {18, "Label3", ControlClass::Label, "Frame1", 120, 1320, 855, 375, "Height",
                {.enabled = false}},
            // The units after the width and height boxes.
            {19, "Label7", ControlClass::Label, "Frame1", 2640, 840, 615, 375, "pixels",
                {.enabled = false}},
            {20, "Label8", ControlClass::Label, "Frame1", 2640, 1320, 615, 375, "pixels",
                {.enabled = false}},
            // Navigation.
            backButton(6),
            forwardButton(7),
        },
        // clang-format on
    };
    // The panel rows are appended after the step's own rows. The variant argument is left at its
    // default here, whereas step 8 passes a disabled Picture4.
    appendPreviewPanel(definition.controls, {.picture1 = 10,
                                             .label6 = 23,
                                             .picture2 = 16,
                                             .picture3 = 12,
                                             .text5 = 24,
                                             .label10 = 15,
                                             .picture5 = 22,
                                             .picture6 = 21,
                                             .picture4 = 11,
                                             .label4 = 14,
                                             .label5 = 13});
    return definition;
}

} // namespace

// A function-local static is built on the first call and kept until the program ends. Each later
// call returns that same object without rebuilding it.
const forms::FormDef& form7Definition() {
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace wizard
