#include "forms/h_scroll_bar.h"

#include <QScrollBar>

namespace forms {

HScrollBar::HScrollBar(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new QScrollBar(Qt::Horizontal, parent)) {
    QScrollBar* b = bar();
    const ControlSettings& s = definition.settings;
    b->setRange(s.min, s.max);
    b->setValue(s.scrollValue);
    b->setSingleStep(s.smallChange);
    b->setPageStep(s.largeChange);
    b->setFocusPolicy(Qt::StrongFocus);
    // Qt's scroll bars invert their keys by default; here Left lowers the value, Right raises it.
    b->setInvertedControls(false);
    connect(b, &QScrollBar::valueChanged, this, [this] {
        if (!mayRaise()) {
            return;
        }
        if (bar()->isSliderDown()) {
            Q_EMIT Scroll();
        } else {
            Q_EMIT Change();
        }
    });
    connect(b, &QScrollBar::sliderPressed, this, [this] { valueAtPress_ = bar()->value(); });
    connect(b, &QScrollBar::sliderReleased, this, [this] {
        if (bar()->value() != valueAtPress_ && mayRaise()) {
            Q_EMIT Change();
        }
    });
}

QScrollBar* HScrollBar::bar() const {
    return static_cast<QScrollBar*>(widget());
}

int HScrollBar::value() const {
    return bar()->value();
}

void HScrollBar::setValue(int value) {
    bar()->setValue(value);
}

int HScrollBar::min() const {
    return bar()->minimum();
}

int HScrollBar::max() const {
    return bar()->maximum();
}

void HScrollBar::setRange(int min, int max) {
    bar()->setRange(min, max);
}

int HScrollBar::smallChange() const {
    return bar()->singleStep();
}

int HScrollBar::largeChange() const {
    return bar()->pageStep();
}

} // namespace forms
