#pragma once

#include <QPixmap>

class QString;

namespace forms {

// The picture at a resource path, for a window's icon or a control's picture. A path that
// names no picture is a fault of the program's definitions: like a control that the definition
// lacks, it stops the program with the window's and the control's names instead of leaving an
// empty place on the screen. An empty path is no picture.
QPixmap loadPicture(const QString& path, const QString& window, const QString& control);

} // namespace forms
