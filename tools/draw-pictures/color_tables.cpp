/*
 * Provides the fixed sixteen-colour VGA table and folds any image into an 8-bit indexed image by
 * nearest colour in RGB space. toPalette converts the input to ARGB32, maps each pixel either to
 * an optional trailing transparent entry or to the nearest allowed colour, and writes that
 * colour's position in the full table, so a restricted usable list still yields indices into
 * colors.
 */
#include "color_tables.h"

#include <QImage>

namespace pictures {

namespace {

// Squared RGB distance with alpha ignored; the largest value, 3 * 255 * 255 = 195075, fits easily
// in an int.
int squaredDistance(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

// The first of the nearest colours, so that ties always resolve the same way.
int nearestIndex(QRgb color, const QList<QRgb>& colors) {
    // Strict less-than keeps the earlier entry on a tie: grey 160 is 32 away from both silver and
    // grey, so with the VGA table it takes silver at index 7, not grey at index 8.
    int best = 0;
    for (int index = 1; index < colors.size(); ++index) {
        if (squaredDistance(color, colors[index]) < squaredDistance(color, colors[best])) {
            best = index;
        }
    }
    return best;
}

} // namespace

QList<QRgb> vgaColors() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage toPalette(const QImage& image, const QList<QRgb>& colors, bool transparentEntry,
                 const QList<QRgb>& usable) {
    // An empty usable list lets every colour of the table be chosen.
    const QList<QRgb>& candidates = usable.isEmpty() ? colors : usable;
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(source.size(), QImage::Format_Indexed8);
    QList<QRgb> table = colors;
    if (transparentEntry) {
        // Appended after the table, so its index is colors.size(), e.g. 16 for the VGA table.
        table.append(qRgba(0, 0, 0, 0));
    }
    indexed.setColorTable(table);
    const auto transparentIndex = static_cast<uchar>(colors.size());
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // Alpha below 128 counts as less than half covered; without transparentEntry even
            // fully transparent pixels take the nearest colour of their RGB.
            if (transparentEntry && qAlpha(in[x]) < 128) {
                out[x] = transparentIndex;
            } else {
                const QRgb nearest = candidates[nearestIndex(in[x], candidates)];
                // indexOf returns the first matching entry of colors, so the index written is the
                // colour's place in the full table, not in usable.
                out[x] = static_cast<uchar>(colors.indexOf(nearest));
            }
        }
    }
    return indexed;
}

} // namespace pictures
