#pragma once

#include <QFont>

#include "forms/definition.h"

namespace forms {

// Maps the families that window definitions name onto families Debian ships, by Qt's font
// substitution. Safe to call any number of times.
void installFontSubstitutions();

// The font a window uses when its definition names none.
Font defaultFont();

QFont toQFont(const Font& font);

} // namespace forms
