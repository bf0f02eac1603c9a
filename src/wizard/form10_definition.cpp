/*
 * Lays out the borderless splash: a frame holding the splash picture, a version label drawn on
 * that picture, and four lines tracing the window's edge. form10Definition() builds it once and
 * returns the same object on every call.
 */
#include "wizard/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"

namespace wizard {

using forms::Appearance;
using forms::Color;
using forms::ControlClass;
using forms::NoTab;

namespace {

forms::FormDef makeDefinition() {
    // Label1's container is Picture1, so its position 540, 1980 is measured from the picture's
    // corner, and because it is transparent the picture shows around its text. The lines take no
    // tab stop, and each reads as two end points, so Line2 runs from (3480, 0) to (3480, 3720).
    return {
        .name = "Form10",
        .caption = "Form10",
        .left = 3315,
        .top = 1800,
        .width = 3510,
        .height = 3750,
        .style = forms::WindowStyle::Borderless,
        .appearance = Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Frame1", ControlClass::Frame, "", 120, 120, 3255, 3435, ""},
            {1, "Picture1", ControlClass::PictureBox, "Frame1", 120, 240, 3015, 3015, "",
                {.foreColor = Color::system(Color::Role::WindowText),
                 .backColor = Color::system(Color::Role::Window),
                 .appearance = Appearance::Flat,
                 .picture = pictures::Splash}},
            {2, "Label1", ControlClass::Label, "Picture1", 540, 1980, 1995, 255, "Version 1.01",
                {.font = forms::timesNewRoman(9.75),
                 .foreColor = Color::rgb(192, 255, 255),
                 .transparent = true}},
            // The outline of the borderless window, in the default line colour and width.
            {NoTab, "Line1", ControlClass::Line, "", 0, 0, 3480, 0, ""},
            {NoTab, "Line2", ControlClass::Line, "", 3480, 0, 3480, 3720, ""},
            {NoTab, "Line3", ControlClass::Line, "", 0, 3720, 3480, 3720, ""},
            {NoTab, "Line4", ControlClass::Line, "", 0, 0, 0, 3720, ""},
        },
        // clang-format on
    };
}

} // namespace

const forms::FormDef& form10Definition() {
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace wizard
