#pragma once

#include <functional>

#include <QSize>

#include "classic_window.h"

class QImage;
class QString;
class QWidget;

namespace pictures {

// Renders `widget` and its children, as they stand at `size`, into a 24-bit image of exactly
// that size, without showing anything on a screen: no widget has the focus, no caret blinks.
QImage widgetShot(QWidget& widget, QSize size);

// A picture of part of a window: a plain grey panel of `size` on which `build` puts controls.
QImage shootPanel(QSize size, const std::function<void(QWidget*)>& build);

// A picture of a whole window of `size` with its border and title bar; `build` puts the
// controls into its client area.
QImage shootWindow(const QString& caption, QSize size, ClassicWindow::Kind kind,
                   const std::function<void(QWidget*)>& build);

} // namespace pictures
