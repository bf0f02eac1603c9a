#include "dialog_icons.h"

#include <array>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include "canvas.h"
#include "color_tables.h"

namespace pictures {

namespace {

constexpr QSize iconSize(32, 32);
constexpr int supersampling = 8;

const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor yellow(255, 255, 0);
const QColor darkYellow(128, 128, 0);

void paintColorBands(QPainter& painter) {
    // Drawn from the outermost band inwards, each a quarter disc around the corner that the
    // next one partly covers.
    struct Band {
        double radius;
        QColor color;
    };
    constexpr double ringWidth = 7.5;
    const std::array<Band, 4> bands{{
        {4 * ringWidth, red},
        {3 * ringWidth, green},
        {2 * ringWidth, blue},
        {1 * ringWidth, yellow},
    }};
    const QPointF corner(32, 32);
    painter.setPen(Qt::NoPen);
    for (const Band& band : bands) {
        painter.setBrush(band.color);
        painter.drawEllipse(corner, band.radius, band.radius);
    }
}

// A chain link lying along the diagonal from the upper right to the lower left: a long ring
// with rounded ends, `centre` in its middle.
QPainterPath chainLink(QPointF centre) {
    QPainterPath link;
    link.addRoundedRect(QRectF(-10.5, -5.5, 21, 11), 5.5, 5.5);
    return QTransform().translate(centre.x(), centre.y()).rotate(-45).map(link);
}

void strokeLink(QPainter& painter, const QPainterPath& link) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(black, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(link);
    painter.setPen(QPen(yellow, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(link);
}

void paintChainLinks(QPainter& painter) {
    const QPainterPath upper = chainLink(QPointF(21.0, 11.0));
    const QPainterPath lower = chainLink(QPointF(11.0, 21.0));
    strokeLink(painter, upper);
    strokeLink(painter, lower);
    // The upper link passes over the lower one where they cross on its lower side, so the two
    // hook into each other instead of lying flat on top of one another.
    painter.save();
    painter.setClipRect(QRectF(16, 16, 16, 16));
    strokeLink(painter, upper);
    painter.restore();
}

} // namespace

QImage drawColorPickerIcon() {
    return drawPaletteSupersampled(iconSize, supersampling, paintColorBands, vgaColors(), true);
}

QImage drawUrlConstructorIcon() {
    const QList<QRgb> usable{black.rgb(), yellow.rgb(), darkYellow.rgb()};
    return drawPaletteSupersampled(iconSize, supersampling, paintChainLinks, vgaColors(), true,
                                   usable);
}

} // namespace pictures
