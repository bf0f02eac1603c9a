#include "forms/h_scroll_bar.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

namespace forms {
namespace {

// Fusion draws no focus on a scroll bar, so the arrow keys would move a bar that shows nothing.
// Qt's common style marks a focused bar with a focus rectangle just inside the thumb, the part
// the keys move; this draws the style's own focus primitive there, so the mark looks like the
// other controls' marks, steady, and shows when the style shows theirs (in Fusion once the focus
// has moved by the keyboard). A style that draws the mark itself (the Windows styles) gets it
// once more on the same pixels, which looks the same.
class FocusMarkedScrollBar final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (hasFocus()) {
            drawFocusMark();
        }
    }

private:
    void drawFocusMark() {
        QStyleOptionSlider bar;
        initStyleOption(&bar);
        const QRect thumb =
            style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        // Where Qt's common style puts it: two pixels in from the thumb's left and top edges,
        // three from its right and bottom ones.
        mark.rect = thumb.adjusted(2, 2, -3, -3);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
    }
};

} // namespace

HScrollBar::HScrollBar(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new FocusMarkedScrollBar(Qt::Horizontal, parent)) {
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
