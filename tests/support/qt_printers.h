#pragma once

#include <ostream>

#include <QByteArray>
#include <QString>

// Lets GoogleTest print Qt's strings readably in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Bytes as text, cut after a line's worth, with their count.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    constexpr qsizetype Shown = 60;
    *out << '"' << bytes.left(Shown).toStdString() << (bytes.size() > Shown ? "...\"" : "\"")
         << " (" << bytes.size() << " bytes)";
}
