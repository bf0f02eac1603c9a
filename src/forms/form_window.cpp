#include "forms/form_window.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "forms/form.h"

namespace forms {

FormWindow::FormWindow(Form& form)
    : QWidget(nullptr)
    , form_(&form) {}

Form* FormWindow::form() const {
    return form_.data();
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
