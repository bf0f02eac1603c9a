#include "forms/form_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QWindow>

#include "forms/form.h"

namespace forms {

FormWindow::FormWindow(Form& form)
    : QWidget(nullptr)
    , form_(&form) {}

Form* FormWindow::form() const {
    return form_.data();
}

void FormWindow::setOwner(const QWidget* owner) {
    // X11 names an owner only for a dialog's window type (WM_TRANSIENT_FOR); Windows takes any
    // window's.
    const Qt::WindowType type = owner != nullptr ? Qt::Dialog : Qt::Window;
    if (windowType() != type) {
        // A new type makes a new native window, which Qt would place by its frame.
        const QRect clientArea = geometry();
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | type);
        setGeometry(clientArea);
    }
    winId(); // the native window, which carries the owner
    windowHandle()->setTransientParent(owner != nullptr ? owner->windowHandle() : nullptr);
}

void FormWindow::setVisible(bool visible) {
    // A window manager may hand a window that is hidden back at its frame's corner, and the
    // window would come back higher by its title bar at each showing.
    if (!visible && isVisible()) {
        placeWhenHidden_ = geometry().topLeft();
    } else if (visible && !isVisible() && placeWhenHidden_) {
        setGeometry(QRect(*placeWhenHidden_, size()));
    }
    QWidget::setVisible(visible);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window decides in Form_Unload; the widget itself never closes on its own.
    event->ignore();
    if (form_) {
        form_->closeBoxPressed();
    }
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    // Clicks that a child passed on (a disabled control, say) are not clicks on the surface.
    pressedOnSurface_ =
        event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr;
    event->accept();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressedOnSurface_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint()) &&
                       childAt(event->position().toPoint()) == nullptr;
    pressedOnSurface_ = false;
    event->accept();
    if (click && form_) {
        form_->surfaceClicked();
    }
}

} // namespace forms
