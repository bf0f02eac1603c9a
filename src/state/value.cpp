/*
 * Reads a Value as the kind a caller asks for, giving 0 or the empty text when it holds the other
 * kind or nothing, and compares it with plain numbers and texts so that empty matches only 0 and
 * the empty text.
 */
#include "state/value.h"

#include <cmath>

namespace state {

bool Value::isEmptyText() const {
    return *this == QString();
}

double Value::toNumber() const {
    const double* number = std::get_if<double>(&content_);
    return number ? *number : 0.0;
}

int Value::toInt() const {
    // std::lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    return int(std::lround(toNumber()));
}

QString Value::toText() const {
    if (const QString* text = std::get_if<QString>(&content_)) {
        return *text;
    }
    if (const double* number = std::get_if<double>(&content_)) {
        return QString::number(*number, 'g', 15);
    }
    return QString();
}

bool operator==(const Value& value, double number) {
    if (value.isEmpty()) {
        return number == 0.0;
    }
    const double* held = std::get_if<double>(&value.content_);
    return held && *held == number;
}

bool operator==(const Value& value, const QString& text) {
    if (value.isEmpty()) {
        return text.isEmpty();
    }
    const QString* held = std::get_if<QString>(&value.content_);
    return held && *held == text;
}

} // namespace state
