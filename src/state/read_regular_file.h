#pragma once

#include <QByteArray>
#include <QString>

namespace state {

// What reading a whole file gave: its bytes, or why it could not be read.
struct RegularFileRead {
    QByteArray bytes;
    QString reason; // empty when the file was read

    bool ok() const { return reason.isEmpty(); }
};

// Reads a regular file whole. A name that names nothing, a directory, a pipe and anything
// else that is not a regular file are refused without being opened, so that nothing waits
// on a pipe and nothing is created; a file that cannot be opened or read gives the system's
// reason.
RegularFileRead readRegularFile(const QString& path);

} // namespace state
