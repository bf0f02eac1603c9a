#include "tour_icon.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "canvas.h"
#include "color_tables.h"

namespace pictures {

namespace {

constexpr QSize iconSize(32, 32);
constexpr int supersampling = 8;

const QColor black(0, 0, 0);
const QColor darkGreen(0, 128, 0);
const QColor red(255, 0, 0);
const QColor yellow(255, 255, 0);
// Stands for the dithered area while drawing; no pixel of the finished icon keeps it.
const QColor ditherMarker(255, 0, 255);

void paintTourIcon(QPainter& painter) {
    const QPointF centre(18.0, 14.5);
    painter.setPen(QPen(black, 1.2));
    painter.setBrush(ditherMarker);
    painter.drawEllipse(centre, 11.5, 11.5);

    // A dark leaf-like mark just inside the top of the disc.
    painter.setPen(Qt::NoPen);
    painter.setBrush(darkGreen);
    painter.drawEllipse(QPointF(20.0, 5.5), 3.2, 1.8);
    painter.setBrush(black);
    painter.drawRect(QRectF(17.4, 3.0, 1.4, 3.2));

    // Short strokes trailing off the lower left, as of a disc in motion.
    painter.setPen(QPen(black, 1.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(2.5, 23.5), QPointF(7.5, 21.0));
    painter.drawLine(QPointF(4.0, 27.5), QPointF(9.5, 24.5));
    painter.drawLine(QPointF(8.0, 30.5), QPointF(12.5, 27.5));
}

// Replaces the marker colour with a checkerboard of red and yellow pixels.
void ditherMarkedPixels(QImage& icon) {
    const QList<QRgb> table = icon.colorTable();
    const auto marker = static_cast<uint>(table.indexOf(ditherMarker.rgb()));
    const auto redIndex = static_cast<uint>(table.indexOf(red.rgb()));
    const auto yellowIndex = static_cast<uint>(table.indexOf(yellow.rgb()));
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (icon.pixelIndex(x, y) == static_cast<int>(marker)) {
                icon.setPixel(x, y, (x + y) % 2 == 0 ? redIndex : yellowIndex);
            }
        }
    }
}

} // namespace

QImage drawTourIcon() {
    const QList<QRgb> usable{black.rgb(), darkGreen.rgb(), ditherMarker.rgb()};
    QImage icon =
        drawPaletteSupersampled(iconSize, supersampling, paintTourIcon, vgaColors(), true, usable);
    ditherMarkedPixels(icon);
    return icon;
}

} // namespace pictures
