#include "forms/picture_file.h"

#include <QString>

namespace forms {

QPixmap loadPicture(const QString& path, const QString& window, const QString& control) {
    if (path.isEmpty()) {
        return {};
    }
    QPixmap picture(path);
    if (picture.isNull()) {
        qFatal("%s: %s names the picture %s, which the program does not have", qPrintable(window),
               qPrintable(control), qPrintable(path));
    }
    return picture;
}

} // namespace forms
