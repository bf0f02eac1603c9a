/*
 * Reads a whole file only after QFileInfo has shown that the path exists and is a regular file.
 * Any refusal or failure gives no bytes and a reason; an empty reason means success.
 */
#include "state/read_regular_file.h"

#include <QFile>
#include <QFileInfo>

namespace state {

RegularFileRead readRegularFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return {{}, QStringLiteral("The file does not exist.")};
    }
    if (info.isDir()) {
        return {{}, QStringLiteral("It is a directory, not a file.")};
    }
    if (!info.isFile()) {
        return {{}, QStringLiteral("It is not a regular file.")};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, file.errorString()};
    }
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got, so a read failure shows only in error() afterwards.
    if (file.error() != QFileDevice::NoError) {
        return {{}, file.errorString()};
    }
    return {std::move(bytes), {}};
}

} // namespace state
