#include "forms/colors.h"

#include <QPalette>

namespace forms {

QColor toQColor(const Color& color, const QPalette& palette) {
    switch (color.role) {
    case Color::Role::Rgb:
        return QColor(color.red, color.green, color.blue);
    case Color::Role::ButtonFace:
        return palette.color(QPalette::Button);
    case Color::Role::ButtonText:
        return palette.color(QPalette::ButtonText);
    case Color::Role::Window:
        return palette.color(QPalette::Base);
    case Color::Role::WindowText:
        return palette.color(QPalette::Text);
    }
    return {};
}

} // namespace forms
