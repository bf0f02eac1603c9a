#pragma once

#include <QByteArray>
#include <QString>

// Small file helpers for tests that lay out files for the program and read back what it wrote.
namespace support {

// Writes the bytes to the file, replacing what it held; reports a failure naming the file and
// returns false when the file cannot be opened or does not take every byte.
bool writeFile(const QString& path, const QByteArray& bytes);

// The file's bytes, or "<unreadable>" when it cannot be opened.
QByteArray contentOf(const QString& path);

// A name with a NUL between its two parts.
QString withNul(QString before, const QString& after);

} // namespace support
