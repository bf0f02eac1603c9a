#pragma once

#include <QColor>

#include "forms/definition.h"

class QPalette;

namespace forms {

// A fixed colour is its RGB value; a system colour is taken from the given palette.
QColor toQColor(const Color& color, const QPalette& palette);

} // namespace forms
