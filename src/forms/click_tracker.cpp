/*
 * Turns a widget's mouse events into clicks. On an enabled surface, every press, release and
 * double click is accepted and consumed. A left press sets pressed_, and the next left release
 * reports a click only if it lands inside the surface.
 */
#include "forms/click_tracker.h"

#include <QMouseEvent>
#include <QWidget>

namespace forms {

bool ClickTracker::handle(QWidget& surface, QEvent& event, bool& consumed) {
    consumed = false;
    const QEvent::Type type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        return false;
    }
    if (!surface.isEnabled()) {
        return false;
    }
    auto& mouse = static_cast<QMouseEvent&>(event);
    const QPoint pos = mouse.position().toPoint();
    consumed = true;
    mouse.accept();
    if (mouse.button() != Qt::LeftButton) {
        return false;
    }
    // A double click also sets pressed_, so each click of the pair counts.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        pressed_ = true;
        return false;
    }
    const bool click = pressed_ && surface.rect().contains(pos);
    pressed_ = false;
    return click;
}

} // namespace forms
