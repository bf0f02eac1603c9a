#pragma once

#include <ostream>

#include "state/value.h"

namespace state {

// Lets GoogleTest show a Value in failure messages: <empty>, a number, or a quoted text.
inline void PrintTo(const Value& value, std::ostream* out) {
    if (value.isEmpty()) {
        *out << "<empty>";
    } else if (value.isNumber()) {
        *out << value.toNumber();
    } else {
        *out << '"' << value.toText().toStdString() << '"';
    }
}

} // namespace state
