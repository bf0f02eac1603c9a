#include "forms/input_guard.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "forms/runtime.h"

namespace forms {
namespace {

bool isInputEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

InputGuard::InputGuard(const Runtime& runtime)
    : runtime_(&runtime) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputGuard::~InputGuard() {
    QCoreApplication::instance()->removeEventFilter(this);
}

// The mouse also acts where the program never sees it: a click on the frame that the window
// manager draws, a dialog's close box, reaches the program only as the window's close, after
// whatever key was typed last. A person moves the pointer to get there, so a pointer that has
// left the place where it stood at the last key counts as the mouse. The close key (Alt+F4)
// moves nothing, and the program sees its Alt as the last key; nor does a window that appears
// under a pointer standing still move it. A click on the close box with the pointer left
// resting there since the last key cannot be told from the close key.
bool InputGuard::lastInputByKey() const {
    return lastPressByKey_ && QCursor::pos() == pointerAtKey_;
}

// Reading the pointer asks the window system (on X11 a round trip to the server; offscreen it is
// where QCursor::setPos last put it), so it is read once for each press of a key: not again while
// Qt hands a key that a widget left unhandled on to its parent, the same event (a real key's time
// tells it from a later one that happens to reuse its address), and not for the repeats of a held
// key, which keep the pointer of their press, so that a pointer moved while the key is held counts
// as the mouse.
void InputGuard::keyPressed(const QWidget& receiver, const QKeyEvent& event) {
    const quintptr address = reinterpret_cast<quintptr>(&event);
    const bool handedOn = address == keyPress_ && event.timestamp() == keyPressTime_ &&
                          keyReceiver_ != nullptr && keyReceiver_->parentWidget() == &receiver;
    keyPress_ = address;
    keyPressTime_ = event.timestamp();
    keyReceiver_ = &receiver;
    if (!handedOn && !event.isAutoRepeat()) {
        pointerAtKey_ = QCursor::pos();
    }
    lastPressByKey_ = true;
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!isInputEvent(event->type()) || !watched->isWidgetType()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        keyPressed(*static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        lastPressByKey_ = false;
        break;
    default:
        break;
    }
    return !runtime_->acceptsInput(static_cast<QWidget*>(watched));
}

} // namespace forms
