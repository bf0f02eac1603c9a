/*
 * Draws a Line control on a widget of its own that covers only the line's bounding box, padded by
 * the pen width. applyGeometry converts both end points from twips to pixels, places the widget
 * over them and hands the ends, relative to the widget's corner, to the surface, which repaints
 * with a square-capped pen.
 */
#include "forms/line.h"

#include <algorithm>

#include <QPainter>
#include <QWidget>

namespace forms {
namespace {

// Covers the line's bounding box and paints the line across it.
class LineSurface final : public QWidget {
public:
    explicit LineSurface(QWidget* parent)
        : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void setEnds(QPoint from, QPoint to, int width) {
        from_ = from;
        to_ = to;
        width_ = width;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A line keeps its colour inside a disabled container: only texts grey.
        QPen pen(palette().color(QPalette::Active, QPalette::WindowText));
        pen.setWidth(width_);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(from_, to_);
    }

private:
    QPoint from_;
    QPoint to_;
    int width_ = 1;
};

} // namespace

Line::Line(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new LineSurface(parent), Color::system(Color::Role::ButtonFace),
              Color::system(Color::Role::WindowText))
    , lineWidth_(std::max(1, definition.settings.lineWidth)) {}

void Line::applyGeometry() {
    const QPoint from(twipsToPixels(x1()), twipsToPixels(y1()));
    const QPoint to(twipsToPixels(x2()), twipsToPixels(y2()));
    const int margin = lineWidth_;
    // The margin of one pen width on every side keeps square caps and thick pens inside the
    // widget; for example, ends (10,10) and (50,10) with width 2 give a box from (8,8) to (52,12),
    // and the surface gets the ends (2,2) and (42,2).
    const QRect box = QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin);
    widget()->setGeometry(box);
    static_cast<LineSurface*>(widget())->setEnds(from - box.topLeft(), to - box.topLeft(),
                                                 lineWidth_);
}

} // namespace forms
