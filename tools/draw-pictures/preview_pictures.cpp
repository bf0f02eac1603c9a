/*
 * Paints three small previews: a banner with six balloons and the word BANNER, an image
 * placeholder with a triangle, circle and square, and a media placeholder with a keyboard, camera,
 * notes and a treble clef. Each paint function draws in the picture's own pixel coordinates, 200 x
 * 50 or 50 x 50, and is passed with the size, a supersampling factor of 8 and a colour list to
 * drawPaletteSupersampled. Each list holds every colour its paint function fills or strokes with.
 * Many shapes sit on half-pixel coordinates so one-pixel lines fall on pixel centres.
 */
#include "preview_pictures.h"

#include <algorithm>
#include <array>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include "canvas.h"

namespace pictures {

namespace {

constexpr int supersampling = 8;
constexpr QSize bannerSize(200, 50);
constexpr QSize placeholderSize(50, 50);

const QColor pink(255, 200, 215);
const QColor cream(255, 250, 214);
const QColor red(255, 0, 0);
const QColor orange(255, 136, 0);
const QColor blue(0, 0, 255);
const QColor magenta(255, 0, 255);
const QColor yellow(255, 255, 0);
const QColor green(0, 176, 0);
const QColor grey(128, 128, 128);
const QColor darkGrey(64, 64, 64);
const QColor blueViolet(96, 64, 224);
const QColor violet(160, 0, 224);

// Keeps the given order; QColor::rgb() drops alpha, so every entry is opaque.
QList<QRgb> rgbList(std::initializer_list<QColor> colors) {
    QList<QRgb> list;
    for (const QColor& color : colors) {
        list.append(color.rgb());
    }
    return list;
}

// A one-pixel line along pixel centres, crisp at the picture's own size.
QPen hairline(const QColor& color) {
    // With flat caps a line ends exactly at its endpoints, so a half-pixel coordinate covers just
    // one row or column; the field border at 0.5 to 49.5 lands on the outermost pixels.
    return QPen(color, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void drawBalloon(QPainter& painter, QPointF centre, const QColor& color) {
    // The string hangs straight down from the knot to the bottom edge.
    painter.setPen(hairline(Qt::black));
    // The string starts 9 below the centre, inside the knot triangle that spans 7 to 10 below it
    // and overlaps the ellipse's bottom at 8.
    painter.drawLine(QPointF(centre.x(), centre.y() + 9), QPointF(centre.x(), 50));
    painter.setPen(QPen(Qt::black, 0.9));
    painter.setBrush(color);
    painter.drawPolygon(
        QPolygonF({centre + QPointF(0, 7), centre + QPointF(-2, 10), centre + QPointF(2, 10)}));
    painter.drawEllipse(centre, 6.5, 8.0);
}

void paintBanner(QPainter& painter) {
    painter.fillRect(QRectF(0, 0, 200, 50), pink);
    struct Balloon {
        QPointF centre;
        QColor color;
    };
    const std::array<Balloon, 6> balloons{{
        {{12.5, 13.5}, red},
        {{45.5, 10.5}, orange},
        {{78.5, 15.5}, blue},
        {{113.5, 9.5}, magenta},
        {{150.5, 14.5}, yellow},
        {{187.5, 11.5}, green},
    }};
    // Strings and balloons are drawn before the word, so the lettering covers any string it
    // crosses.
    for (const Balloon& balloon : balloons) {
        drawBalloon(painter, balloon.centre, balloon.color);
    }
    const QFont font = letteringFont(QStringLiteral("Liberation Serif"), 38, true, false);
    const QString word = QStringLiteral("BANNER");
    // Centred on the 200-pixel width, with the baseline at 39.
    const double left = (200 - textWidth(word, font)) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(textOutline(word, font, QPointF(left, 39)));
}

void paintPlaceholderField(QPainter& painter) {
    painter.fillRect(QRectF(0, 0, 50, 50), cream);
    painter.setPen(hairline(Qt::black));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, 49, 49));
}

void paintImagePlaceholder(QPainter& painter) {
    paintPlaceholderField(painter);
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(blue);
    painter.drawPolygon(QPolygonF({{15.0, 4.5}, {25.5, 23.5}, {4.5, 23.5}}));
    painter.setBrush(red);
    painter.drawEllipse(QPointF(37.0, 28.0), 8.8, 8.8);
    painter.setPen(hairline(Qt::black));
    painter.setBrush(green);
    painter.drawRect(QRectF(6.5, 30.5, 14, 14));
}

void paintKeyboard(QPainter& painter) {
    painter.setPen(hairline(Qt::black));
    painter.setBrush(blueViolet);
    painter.drawRect(QRectF(3.5, 3.5, 43, 17));
    // Knobs and a display on the panel above the keys.
    painter.setBrush(Qt::white);
    for (int knob = 0; knob < 4; ++knob) {
        painter.drawRect(QRectF(7.5 + knob * 5, 5.5, 2, 2));
    }
    painter.setBrush(darkGrey);
    painter.drawRect(QRectF(31.5, 5.5, 11, 2));
    // Ten white keys of four pixels, with black keys over the gaps in groups of two and three.
    constexpr double keysLeft = 5.5;
    constexpr double keyWidth = 4;
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(keysLeft, 10.5, 10 * keyWidth, 8));
    // Nine dividers between the ten keys, 4 pixels apart from 9.5 to 41.5.
    for (int key = 1; key < 10; ++key) {
        const double x = keysLeft + key * keyWidth;
        painter.drawLine(QPointF(x, 10.5), QPointF(x, 18.5));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Gaps 1-2, 4-6 and 8-9 get black keys and gaps 3 and 7 stay empty, giving a two-three-two
    // pattern; each key is 3 wide, centred on its divider.
    constexpr std::array<int, 7> blackKeys{1, 2, 4, 5, 6, 8, 9};
    for (const int key : blackKeys) {
        painter.drawRect(QRectF(keysLeft + key * keyWidth - 1.5, 10.5, 3, 5));
    }
}

void paintCamera(QPainter& painter) {
    painter.setPen(hairline(Qt::black));
    painter.setBrush(grey);
    painter.drawEllipse(QPointF(8.5, 28.5), 3.5, 3.5);
    painter.drawEllipse(QPointF(16.5, 28.5), 3.5, 3.5);
    painter.drawRect(QRectF(3.5, 32.5, 16, 11));
    painter.drawPolygon(QPolygonF({{19.5, 36.5}, {24.5, 33.5}, {24.5, 42.5}, {19.5, 39.5}}));
    painter.setBrush(darkGrey);
    painter.drawEllipse(QPointF(8.5, 28.5), 1.0, 1.0);
    painter.drawEllipse(QPointF(16.5, 28.5), 1.0, 1.0);
}

// A crotchet with a flag: an oval head, a stem to its right, a flag at the top.
void paintNote(QPainter& painter, QPointF head, const QColor& color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The rotation tilts only the head; restore returns to unrotated coordinates before the stem
    // and flag.
    painter.save();
    painter.translate(head);
    painter.rotate(-20);
    painter.drawEllipse(QPointF(0, 0), 2.6, 1.9);
    painter.restore();
    painter.setPen(QPen(color, 1.0));
    painter.drawLine(head + QPointF(2.2, -0.5), head + QPointF(2.2, -11));
    painter.setPen(QPen(color, 1.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath flag(head + QPointF(2.2, -11));
    flag.cubicTo(head + QPointF(3.0, -8), head + QPointF(5.5, -7.5), head + QPointF(4.6, -4.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flag);
}

// A smooth curve through `points` (Catmull-Rom, as cubic Bezier segments).
QPainterPath curveThrough(const QPolygonF& points) {
    // Needs at least one point. Each segment's control points lie a sixth of the neighbouring
    // chord from its ends; clamping the index repeats the first and last point, so end tangents
    // use one-sided differences. With points (0,0), (6,0), (12,6) the first segment's controls are
    // (1,0) and (4,-1).
    QPainterPath path(points.first());
    const auto at = [&points](qsizetype index) {
        return points[std::clamp<qsizetype>(index, 0, points.size() - 1)];
    };
    for (qsizetype index = 0; index + 1 < points.size(); ++index) {
        const QPointF first = at(index) + (at(index + 1) - at(index - 1)) / 6;
        const QPointF second = at(index + 1) - (at(index + 2) - at(index)) / 6;
        path.cubicTo(first, second, at(index + 1));
    }
    return path;
}

// One stroke: out of the spiral, up to the loop at the top, straight down through the spiral
// and into the hook at the foot.
void paintTrebleClef(QPainter& painter, QPointF topLeft) {
    const QPolygonF stroke({{5.8, 15.0},
                            {4.3, 14.0},
                            {3.4, 16.0},
                            {5.0, 18.0},
                            {7.6, 17.4},
                            {8.5, 14.8},
                            {7.2, 12.2},
                            {5.0, 10.0},
                            {3.8, 7.0},
                            {4.6, 3.2},
                            {6.2, 1.0},
                            {7.0, 2.6},
                            {6.0, 5.2},
                            {4.9, 8.0},
                            {5.4, 12.0},
                            {6.0, 17.0},
                            {6.3, 20.3},
                            {5.3, 21.8},
                            {3.9, 21.2}});
    painter.save();
    painter.translate(topLeft);
    // Narrows the clef to 90% of its width around its top-left corner.
    painter.scale(0.9, 1.0);
    painter.setPen(QPen(violet, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curveThrough(stroke));
    painter.setPen(Qt::NoPen);
    painter.setBrush(violet);
    // The round dot ends the hook near the stroke's last point (3.9, 21.2).
    painter.drawEllipse(QPointF(3.9, 21.0), 1.2, 1.2);
    painter.restore();
}

void paintMediaPlaceholder(QPainter& painter) {
    // Later items are drawn over earlier ones; the clef sits between the two notes, below the
    // keyboard and right of the camera.
    paintPlaceholderField(painter);
    paintKeyboard(painter);
    paintCamera(painter);
    paintNote(painter, QPointF(28.5, 43.0), blue);
    paintTrebleClef(painter, QPointF(32.5, 24.5));
    paintNote(painter, QPointF(43.5, 42.0), red);
}

} // namespace

QImage drawBanner() {
    return drawPaletteSupersampled(
        bannerSize, supersampling, paintBanner,
        rgbList({pink, Qt::black, red, orange, blue, magenta, yellow, green}), false);
}

QImage drawImagePlaceholder() {
    return drawPaletteSupersampled(placeholderSize, supersampling, paintImagePlaceholder,
                                   rgbList({cream, Qt::black, blue, red, green}), false);
}

QImage drawMediaPlaceholder() {
    return drawPaletteSupersampled(
        placeholderSize, supersampling, paintMediaPlaceholder,
        rgbList({cream, Qt::black, Qt::white, blueViolet, grey, darkGrey, violet, blue, red}),
        false);
}

} // namespace pictures
