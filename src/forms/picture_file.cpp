/*
 * Checks and loads the pictures that a window definition names, ending the program through qFatal
 * with the window's and control's names when one is absent instead of showing an empty place.
 */
#include "forms/picture_file.h"

#include <QFile>
#include <QString>

#include "forms/definition.h"

namespace forms {
namespace {

void stopForMissingPicture(const QString& path, const QString& window, const QString& control) {
    qFatal("%s: %s names the picture %s, which the program does not have", qPrintable(window),
           qPrintable(control), qPrintable(path));
}

void requirePicture(const QString& path, const QString& window, const QString& control) {
    // An empty path means no picture and passes; any other path must name an existing file or
    // resource.
    if (!path.isEmpty() && !QFile::exists(path)) {
        stopForMissingPicture(path, window, control);
    }
}

} // namespace

void requirePictures(const FormDef& definition) {
    requirePicture(definition.icon, definition.name, QStringLiteral("the icon"));
    requirePicture(definition.smallIcon, definition.name, QStringLiteral("the small icon"));
    for (const ControlDef& row : definition.controls) {
        requirePicture(row.settings.picture, definition.name, row.name);
    }
}

QPixmap loadPicture(const QString& path, const QString& window, const QString& control) {
    if (path.isEmpty()) {
        return {};
    }
    QPixmap picture(path);
    // A path that exists but does not decode into a picture stops the program just like a missing
    // one.
    if (picture.isNull()) {
        stopForMissingPicture(path, window, control);
    }
    return picture;
}

} // namespace forms
