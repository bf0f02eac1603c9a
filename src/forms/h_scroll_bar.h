#pragma once

#include "forms/control.h"

class QScrollBar;

namespace forms {

// A horizontal scroll bar. Change is raised after every change of the value (arrows, track,
// keys, code, and once when a dragged thumb is released); Scroll while the thumb is dragged.
// With the focus it shows the style's focus mark inside its thumb.
class HScrollBar final : public Control {
    Q_OBJECT

public:
    HScrollBar(Form& form, const ControlDef& definition, QWidget* parent);

    int value() const;
    void setValue(int value);
    int min() const;
    int max() const;
    void setRange(int min, int max);
    int smallChange() const;
    int largeChange() const;

Q_SIGNALS:
    void Change();
    void Scroll();

private:
    QScrollBar* bar() const;
    int valueAtPress_ = 0;
};

} // namespace forms
