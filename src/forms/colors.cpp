#include "forms/colors.h"

#include <QPalette>

namespace forms {

// A system colour is the one an enabled control shows: a widget's palette reports the disabled
// group while the widget (or its frame) is disabled, and that grey must not become the colour
// the control keeps once it is enabled.
QColor toQColor(const Color& color, const QPalette& palette) {
    switch (color.role) {
    case Color::Role::Rgb:
        return QColor(color.red, color.green, color.blue);
    case Color::Role::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case Color::Role::ButtonText:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    case Color::Role::Window:
        return palette.color(QPalette::Active, QPalette::Base);
    case Color::Role::WindowText:
        return palette.color(QPalette::Active, QPalette::Text);
    }
    return {};
}

} // namespace forms
