/*
 * Renders widgets into images off-screen: shootPanel and shootWindow build a widget, let the
 * callback add controls, and pass it to widgetShot, which fixes its size, flushes pending events
 * and paints it.
 */
#include "widget_shot.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QWidget>

namespace pictures {

QImage widgetShot(QWidget& widget, QSize size) {
    widget.setFixedSize(size);
    widget.ensurePolished();
    // Item views and scroll areas lay themselves out from posted events and zero timers.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QImage shot(size, QImage::Format_RGB32);
    // Any area the widget leaves unpainted shows as black.
    shot.fill(Qt::black);
    widget.render(&shot);
    // The 24-bit format drops the unused fourth byte.
    return shot.convertToFormat(QImage::Format_RGB888);
}

QImage shootPanel(QSize size, const std::function<void(QWidget*)>& build) {
    QWidget panel;
    panel.resize(size);
    panel.setAutoFillBackground(true);
    build(&panel);
    return widgetShot(panel, size);
}

QImage shootWindow(const QString& caption, QSize size, ClassicWindow::Kind kind,
                   const std::function<void(QWidget*)>& build) {
    ClassicWindow window(caption, size, kind);
    build(window.client());
    return widgetShot(window, size);
}

} // namespace pictures
