/*
 * Picks a directory that exists: the current one, else the nearest existing ancestor of the path
 * the removed current directory had, else the home directory.
 */
#include "forms/start_directory.h"

#include <QDir>
#include <QFileInfo>

namespace forms {
namespace {

constexpr QLatin1StringView RemovedMark(" (deleted)");

// The path the current directory had before it was removed, where the system still tells it.
QString removedCurrentDirectory() {
#ifdef Q_OS_LINUX
    // On Linux the link of a removed working directory still gives its old path with " (deleted)"
    // appended, and that mark is cut off.
    QString path = QFileInfo(QStringLiteral("/proc/self/cwd")).symLinkTarget();
    if (path.endsWith(RemovedMark)) {
        path.chop(RemovedMark.size());
    }
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
#else
    return {};
#endif
}

QString nearestExistingDirectory(QString path) {
    while (!path.isEmpty()) {
        if (QFileInfo(path).isDir()) {
            return path;
        }
        const QString parent = QFileInfo(path).absolutePath();
        // At a root, absolutePath gives the path itself, which ends the loop with an empty result.
        path = parent != path ? parent : QString();
    }
    return {};
}

} // namespace

QString startDirectory() {
    QString current = QDir::currentPath();
    if (!current.isEmpty() && QFileInfo(current).isDir()) {
        return current;
    }
    const QString parent = nearestExistingDirectory(removedCurrentDirectory());
    return parent.isEmpty() ? QDir::homePath() : parent;
}

} // namespace forms
