#include "state/file_paths.h"

namespace state {

namespace {

QChar separator(PathStyle style) {
    return style == PathStyle::Windows ? u'\\' : u'/';
}

} // namespace

PathStyle nativePathStyle() {
#ifdef Q_OS_WIN
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

QString composeFilePath(const QString& directory, const QString& name, PathStyle style) {
    const QChar sep = separator(style);
    if (directory.endsWith(sep)) {
        return directory + name;
    }
    return directory + sep + name;
}

QString localFileReference(const QString& directory, const QString& fileName, PathStyle style) {
    QString reference = composeFilePath(directory, fileName, style);
    if (style == PathStyle::Windows) {
        reference.replace(u'\\', u'/').replace(u':', u'|');
    } else if (reference.startsWith(u'/')) {
        reference.remove(0, 1);
    }
    return reference;
}

} // namespace state
