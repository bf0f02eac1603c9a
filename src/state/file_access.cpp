#include "state/file_access.h"

#include <cerrno>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace state {
namespace {

using Fault = FileOutcome::Fault;

FileOutcome notRegular() {
    return {Fault::NotRegular, QStringLiteral("Not a regular file")};
}

// No file system takes a NUL in a name; the system calls would read the name only up to it and
// reach another file, so such a name is refused before anything is opened.
bool namesNoFile(const QString& path) {
    return path.contains(QChar(u'\0'));
}

FileOutcome invalidName() {
    return {Fault::Other, qt_error_string(EINVAL)};
}

FileOutcome failedDevice(const QFileDevice& file) {
    const Fault fault = file.error() == QFileDevice::ResourceError      ? Fault::NoRoom
                        : file.error() == QFileDevice::PermissionsError ? Fault::NoPermission
                                                                        : Fault::Other;
    return {fault, file.errorString()};
}

#ifdef Q_OS_UNIX

FileOutcome failure(int error) {
    Fault fault = Fault::Other;
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        fault = Fault::Missing;
        break;
    case EISDIR:
        fault = Fault::Directory;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        fault = Fault::NoPermission;
        break;
    case ENAMETOOLONG:
        fault = Fault::NameTooLong;
        break;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        fault = Fault::NoRoom;
        break;
    default:
        break;
    }
    return {fault, qt_error_string(error)};
}

// Whether what stat() found is a regular file: done when it is, else why not.
FileOutcome requireRegular(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return failure(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return notRegular();
    }
    return FileOutcome::done();
}

// The checks use the effective user, as the kernel does when the file is opened.
bool mayAccess(const QByteArray& native, int mode) {
    return ::faccessat(AT_FDCWD, native.constData(), mode, AT_EACCESS) == 0;
}

// Whether the file may be replaced: an existing regular file the user may write, or no file
// at all, in a folder where the user may create the new one beside it.
FileOutcome checkReplaceable(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) == 0) {
        if (FileOutcome regular = requireRegular(info); !regular.ok()) {
            return regular;
        }
        // A file the user may not write keeps its content, even where the folder would let
        // a new file take its place.
        if (!mayAccess(native, W_OK)) {
            return failure(errno);
        }
    } else if (errno != ENOENT) {
        return failure(errno);
    }
    if (!mayAccess(QFile::encodeName(QFileInfo(path).absolutePath()), W_OK | X_OK)) {
        return failure(errno);
    }
    return FileOutcome::done();
}

// Every byte to the disk, unbuffered, before anything counts as written: a full disk or a
// size limit shows here, with the system's reason.
FileOutcome writeAll(QSaveFile& file, const QByteArray& bytes) {
    const int handle = file.handle();
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(handle, bytes.constData() + written,
                                  static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return failure(n < 0 ? errno : ENOSPC);
        }
        written += n;
    }
    if (::fsync(handle) != 0 && errno != EINVAL && errno != EROFS) {
        return failure(errno); // EINVAL/EROFS: a file system that cannot sync, nothing lost
    }
    return FileOutcome::done();
}

// Opens a regular file for reading without ever opening anything else: a pipe is refused
// before it is opened, and one that took the file's place meanwhile is not waited on.
FileOutcome openRegularForReading(const QString& path, QFile& file) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        return failure(errno);
    }
    if (FileOutcome regular = requireRegular(info); !regular.ok()) {
        return regular;
    }
    const int handle = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) {
        return failure(errno);
    }
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(handle);
        return notRegular();
    }
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return failedDevice(file);
    }
    return FileOutcome::done();
}

#else

FileOutcome checkReplaceable(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        return {Fault::Directory, QStringLiteral("Is a directory")};
    }
    if (info.exists() && !info.isFile()) {
        return notRegular();
    }
    if (info.exists() && !info.isWritable()) {
        return {Fault::NoPermission, QStringLiteral("Permission denied")};
    }
    return FileOutcome::done();
}

FileOutcome writeAll(QSaveFile& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        return failedDevice(file);
    }
    return FileOutcome::done();
}

FileOutcome openRegularForReading(const QString& path, QFile& file) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return {Fault::Missing, QStringLiteral("No such file or directory")};
    }
    if (info.isDir()) {
        return {Fault::Directory, QStringLiteral("Is a directory")};
    }
    if (!info.isFile()) {
        return notRegular();
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return failedDevice(file);
    }
    return FileOutcome::done();
}

#endif

} // namespace

FileOutcome writeFileAtomically(const QString& path, const QByteArray& bytes) {
    if (namesNoFile(path)) {
        return invalidName();
    }
    if (FileOutcome refused = checkReplaceable(path); !refused.ok()) {
        return refused;
    }
    // The new content goes to a file beside the old one, which it replaces only when complete.
    // Unbuffered, because in Qt 6.4 commit() reports success even when writing out its buffer
    // fails; a file that is not committed is removed when `file` goes.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failedDevice(file);
    }
    if (FileOutcome written = writeAll(file, bytes); !written.ok()) {
        return written;
    }
    if (!file.commit()) {
        return failedDevice(file);
    }
    return FileOutcome::done();
}

FileContent readWholeFile(const QString& path) {
    if (namesNoFile(path)) {
        return {invalidName(), {}};
    }
    QFile file;
    if (FileOutcome refused = openRegularForReading(path, file); !refused.ok()) {
        return {std::move(refused), {}};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {failedDevice(file), {}};
    }
    return {FileOutcome::done(), std::move(bytes)};
}

} // namespace state
