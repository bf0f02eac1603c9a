#pragma once

#include "forms/control.h"

namespace forms {

// A line between two points of its container (twips), in its colour and width. It takes no
// input: clicks pass through it to what lies below.
class Line final : public Control {
    Q_OBJECT

public:
    Line(Form& form, const ControlDef& definition, QWidget* parent);

    int x1() const { return left(); }
    int y1() const { return top(); }
    int x2() const { return width(); }
    int y2() const { return height(); }
    int lineWidth() const { return lineWidth_; }
    void applyGeometry() override;

private:
    int lineWidth_;
};

} // namespace forms
