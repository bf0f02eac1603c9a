/*
 * A frame wraps a QGroupBox that takes no focus and whose title shows the caption without
 * mnemonics, while caption() returns it as given. While enabled, it swallows the mouse presses,
 * releases and double clicks on the box itself.
 */
#include "forms/frame.h"

#include <QEvent>
#include <QGroupBox>

namespace forms {

Frame::Frame(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new QGroupBox(parent))
    , caption_(definition.caption) {
    box()->setTitle(withoutMnemonics(caption_));
    box()->setFocusPolicy(Qt::NoFocus);
    box()->installEventFilter(this);
}

QGroupBox* Frame::box() const {
    return static_cast<QGroupBox*>(widget());
}

QString Frame::caption() const {
    return caption_;
}

void Frame::setCaption(const QString& caption) {
    caption_ = caption;
    box()->setTitle(withoutMnemonics(caption));
}

bool Frame::eventFilter(QObject* watched, QEvent* event) {
    // A click on the frame belongs to the frame, never to the window below it.
    const QEvent::Type type = event->type();
    // Only events on the box itself are taken, and only while it is enabled; a disabled frame lets
    // them through.
    if (watched == widget() && box()->isEnabled() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick)) {
        event->accept();
        return true;
    }
    return false;
}

} // namespace forms
