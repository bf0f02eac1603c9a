/*
 * Builds the color picker's window definition once and returns that one constant object on every
 * call. The window has a swatch picture above three 0 to 255 scroll bars, each with a value box
 * and a label on its row, and an OK button. Every bar, every value box and the swatch's background
 * start at 192, so the opening values agree with each other.
 */
#include "dialogs/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"

namespace dialogs {

using forms::Color;
using forms::ControlClass;

namespace {

// The window sets no font: every control shows forms::defaultFont().
forms::FormDef makeDefinition() {
    // Rows are matched by their top: 1920 is red (HScroll1, Text1, Label1), 2280 is green and 2640
    // is blue. The value boxes and labels are listed blue first, so their index order runs
    // opposite to the bars'.
    return {
        .name = "color_picker",
        .caption = "Select A Color",
        .left = 3150,
        .top = 1515,
        .width = 3630,
        .height = 3855,
        .icon = pictures::ColorPickerIcon,
        .appearance = forms::Appearance::ThreeD,
        // clang-format off
        .controls = {
            // The red, green and blue bars.
            {0, "HScroll1", ControlClass::HScrollBar, "", 840, 1920, 2055, 255, "",
                {.min = 0, .max = 255, .scrollValue = 192}},
            {1, "HScroll2", ControlClass::HScrollBar, "", 840, 2280, 2055, 255, "",
                {.min = 0, .max = 255, .scrollValue = 192}},
            {2, "HScroll3", ControlClass::HScrollBar, "", 840, 2640, 2055, 255, "",
                {.min = 0, .max = 255, .scrollValue = 192}},
            {3, "Command1", ControlClass::CommandButton, "", 1080, 3240, 1455, 375, "OK"},
            // The value boxes: blue, green, red.
            {4, "Text3", ControlClass::TextBox, "", 3000, 2640, 495, 285, "192"},
            {5, "Text2", ControlClass::TextBox, "", 3000, 2280, 495, 285, "192"},
            {6, "Text1", ControlClass::TextBox, "", 3000, 1920, 495, 285, "192"},
            // The swatch.
            {7, "Picture1", ControlClass::PictureBox, "", 120, 120, 3375, 1575, "",
                {.foreColor = Color::system(Color::Role::WindowText),
                 .backColor = Color::rgb(192, 192, 192),
                 .appearance = forms::Appearance::Flat}},
            {8, "Label3", ControlClass::Label, "", 240, 2640, 495, 255, "BLUE"},
            {9, "Label2", ControlClass::Label, "", 120, 2280, 615, 255, "GREEN"},
            {10, "Label1", ControlClass::Label, "", 360, 1920, 375, 255, "RED"},
        },
        // clang-format on
    };
}

} // namespace

const forms::FormDef& colorPickerDefinition() {
    // A function-local static is built on the first call only, with thread-safe initialization;
    // every later call returns the same object, which lives until the program ends.
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace dialogs
