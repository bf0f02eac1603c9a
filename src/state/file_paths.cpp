#include "state/file_paths.h"

namespace state {

namespace {

QChar separator(PathStyle style) {
    return style == PathStyle::Windows ? u'\\' : u'/';
}

// Escapes the four characters that would make a file's address name something else: "#" and
// "?" would start a fragment or a query, "%" an escape, and '"' would end the page's HREF or
// SRC. "%" goes first, so that the escapes written here stay as they are.
QString escapeAddressCharacters(QString reference) {
    return reference.replace(u'%', QStringLiteral("%25"))
        .replace(u'#', QStringLiteral("%23"))
        .replace(u'?', QStringLiteral("%3F"))
        .replace(u'"', QStringLiteral("%22"));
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
    return escapeAddressCharacters(reference);
}

} // namespace state
