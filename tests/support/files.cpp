/*
 * Writes, reads and names files for tests, and reports a failed write through Google Test while
 * letting the test go on.
 */
#include "support/files.h"

#include <gtest/gtest.h>

#include <QFile>

namespace support {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "cannot open " << qPrintable(path)
                      << " to write: " << qPrintable(file.errorString());
        return false;
    }
    const qint64 written = file.write(bytes);
    // A short write and a failed flush both count as failures. Bytes that never leave the buffer
    // would leave the file shorter than the test expects.
    if (written != bytes.size() || !file.flush()) {
        ADD_FAILURE() << "wrote " << written << " of " << bytes.size() << " bytes to "
                      << qPrintable(path) << ": " << qPrintable(file.errorString());
        return false;
    }
    return true;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString withNul(QString before, const QString& after) {
    before.append(QChar(u'\0'));
    before.append(after);
    return before;
}

} // namespace support
