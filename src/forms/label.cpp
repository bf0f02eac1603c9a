/*
 * Builds a plain-text, word-wrapped QLabel for a label definition and keeps its alignment, font
 * size and transparency in step with the widget. The constructor sets the text format, wrapping,
 * alignment, caption, an optional frame and transparency, then installs the control as an event
 * filter on its own label, where a click tracker decides when Click is raised.
 */
#include "forms/label.h"

#include <QEvent>
#include <QLabel>

namespace forms {
namespace {

// Every alignment keeps the text at the top of the box; only the horizontal placement changes.
Qt::Alignment toQtAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left:
        return Qt::AlignLeft | Qt::AlignTop;
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Center:
        return Qt::AlignHCenter | Qt::AlignTop;
    }
    // Reached only for a value outside the three enumerators, which falls back to left alignment.
    return Qt::AlignLeft | Qt::AlignTop;
}

} // namespace

Label::Label(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new QLabel(parent))
    , alignment_(definition.settings.alignment) {
    QLabel* l = label();
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(toQtAlignment(alignment_));
    l->setText(definition.caption);
    if (definition.settings.border == Border::FixedSingle) {
        l->setFrameShape(definition.settings.appearance == Appearance::Flat ? QFrame::Box
                                                                            : QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }
    setTransparent(definition.settings.transparent);
    l->installEventFilter(this);
}

QLabel* Label::label() const {
    return static_cast<QLabel*>(widget());
}

QString Label::caption() const {
    return label()->text();
}

void Label::setCaption(const QString& caption) {
    label()->setText(caption);
}

void Label::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    label()->setAlignment(toQtAlignment(alignment));
}

double Label::fontSize() const {
    // A stored size of zero means setFontSize has never taken a size, so the widget's own font
    // size is reported instead.
    return fontSize_ > 0 ? fontSize_ : label()->font().pointSizeF();
}

void Label::setFontSize(double points) {
    // Zero and negative sizes are ignored, which also keeps zero in fontSize_ meaning that no size
    // was set.
    if (points <= 0) {
        return;
    }
    fontSize_ = points;
    QFont font = label()->font();
    font.setPointSizeF(points);
    label()->setFont(font);
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    // An opaque label fills its own background; a transparent one leaves it unpainted, so its
    // container shows through.
    label()->setAutoFillBackground(!transparent);
}

bool Label::eventFilter(QObject* watched, QEvent* event) {
    bool consumed = false;
    // The tracker sees every event of the label and may mark it consumed; Click is raised only
    // when handle returns true and mayRaise allows it.
    if (watched == widget() && clicks_.handle(*widget(), *event, consumed) && mayRaise()) {
        Q_EMIT Click();
    }
    return consumed;
}

} // namespace forms
