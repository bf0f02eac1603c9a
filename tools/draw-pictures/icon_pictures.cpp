#include "icon_pictures.h"

#include <cmath>
#include <numbers>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "canvas.h"
#include "color_tables.h"

namespace pictures {

namespace {

constexpr int programIconSize = 32;
constexpr int supersampling = 8;

// Indices into the VGA table and the transparent entry after it.
constexpr uchar black = 0;
constexpr uchar darkGrey = 8;
constexpr uchar lightGrey = 7;
constexpr uchar white = 15;
constexpr uchar transparent = 16;

QPointF onCircle(QPointF centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
}

// Five points, the first straight up; the inner corners lie halfway between them.
QPolygonF fivePointedStar(QPointF centre, double outer, double inner) {
    QPolygonF star;
    for (int corner = 0; corner < 10; ++corner) {
        star << onCircle(centre, corner % 2 == 0 ? outer : inner, -90 + corner * 36);
    }
    return star;
}

void paintProgramIcon(QPainter& painter) {
    const QPointF centre(13.5, 14.0);
    const double outer = 12.8;
    const QPointF lowerRightPoint = onCircle(centre, outer, -90 + 2 * 72);

    // The wand first, so the star's point covers its end.
    painter.setPen(QPen(QColor(0, 128, 0), 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(lowerRightPoint, QPointF(30.4, 30.4));
    painter.setPen(QPen(QColor(0, 255, 0), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(lowerRightPoint + QPointF(0.6, -0.4), QPointF(30.2, 29.6));

    // Short rays between the points.
    painter.setPen(QPen(Qt::white, 1.7, Qt::SolidLine, Qt::FlatCap));
    for (int ray = 0; ray < 5; ++ray) {
        const double angle = -54 + ray * 72;
        painter.drawLine(onCircle(centre, 8.6, angle), onCircle(centre, 11.8, angle));
    }

    painter.setPen(QPen(QColor(128, 128, 0), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(255, 255, 0));
    painter.drawPolygon(fivePointedStar(centre, outer, 5.2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 2.8, 2.8);
}

void horizontalLine(QImage& icon, int y, int fromX, int toX, uchar color) {
    for (int x = fromX; x <= toX; ++x) {
        icon.setPixel(x, y, color);
    }
}

void verticalLine(QImage& icon, int x, int fromY, int toY, uchar color) {
    for (int y = fromY; y <= toY; ++y) {
        icon.setPixel(x, y, color);
    }
}

QImage blankIcon(int size) {
    QImage icon(size, size, QImage::Format_Indexed8);
    QList<QRgb> table = vgaColors();
    table.append(qRgba(0, 0, 0, 0));
    icon.setColorTable(table);
    icon.fill(transparent);
    return icon;
}

} // namespace

QImage drawProgramIcon() {
    // The star keeps to its own few colours, so no stray grey appears where yellow meets white.
    const QList<QRgb> usable{qRgb(0, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                             qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    return drawPaletteSupersampled(QSize(programIconSize, programIconSize), supersampling,
                                   paintProgramIcon, vgaColors(), true, usable);
}

QImage drawFileWindowIcon(int size) {
    // Pixel by pixel: at these sizes each edge of the panel is exactly one pixel.
    QImage icon = blankIcon(size);
    const bool large = size >= 32;
    const int left = large ? 1 : 0;
    const int right = size - 1 - left;
    const int top = large ? 4 : 2;
    const int bottom = size - 1 - top;

    for (int y = top; y <= bottom; ++y) {
        horizontalLine(icon, y, left, right, lightGrey);
    }
    horizontalLine(icon, top + 1, left + 1, right - 1, white);
    verticalLine(icon, left + 1, top + 1, bottom - 1, white);
    horizontalLine(icon, bottom - 1, left + 1, right - 1, darkGrey);
    verticalLine(icon, right - 1, top + 1, bottom - 1, darkGrey);
    horizontalLine(icon, top, left, right, black);
    horizontalLine(icon, bottom, left, right, black);
    verticalLine(icon, left, top, bottom, black);
    verticalLine(icon, right, top, bottom, black);

    // Two lines of "text" across the lower half.
    const int middle = (top + bottom) / 2;
    const int margin = large ? 5 : 3;
    const int gap = large ? 4 : 2;
    horizontalLine(icon, middle + gap / 2 + 1, left + margin, right - margin, black);
    horizontalLine(icon, middle + gap / 2 + 1 + gap, left + margin, right - margin, black);
    return icon;
}

} // namespace pictures
