/*
 * Renders pictures at a multiple of their final size and reduces each factor by factor block to
 * one pixel. The full-colour path draws with antialiasing and averages the blocks. The palette
 * path draws without antialiasing, maps the large image onto the given palette, and lets each
 * block vote for an index. The lettering helpers build an unhinted font and turn text into
 * outlines or measure its advance.
 */
#include "canvas.h"

#include <algorithm>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include "color_tables.h"

namespace pictures {

namespace {

// Averages the premultiplied pixels of each factor x factor block, rounding to nearest.
QImage averageBlocks(const QImage& large, QSize size, int factor) {
    // Averaging premultiplied channels weights each colour by its coverage, so a fully transparent
    // pixel adds nothing to the colour.
    QImage small(size, QImage::Format_ARGB32_Premultiplied);
    const int count = factor * factor;
    for (int y = 0; y < size.height(); ++y) {
        // Reads rows as 32-bit pixels; the large image must be premultiplied ARGB32 and at least
        // size times factor in each direction.
        auto* out = reinterpret_cast<QRgb*>(small.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                const auto* in =
                    reinterpret_cast<const QRgb*>(large.constScanLine(y * factor + dy));
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb pixel = in[x * factor + dx];
                    sum[0] += qRed(pixel);
                    sum[1] += qGreen(pixel);
                    sum[2] += qBlue(pixel);
                    sum[3] += qAlpha(pixel);
                }
            }
            // Rounds half up: with factor 2, sums of 7 and 6 give (7 + 2) / 4 = 2 and (6 + 2) / 4
            // = 2.
            const auto mean = [count](int total) { return (total + count / 2) / count; };
            out[x] = qRgba(mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3]));
        }
    }
    return small;
}

// Each pixel takes the most frequent index of its block; ties go to the lower index.
QImage majorityOfBlocks(const QImage& large, QSize size, int factor) {
    QImage small(size, QImage::Format_Indexed8);
    small.setColorTable(large.colorTable());
    // One slot per palette entry, refilled with zeros for every block; every index in the large
    // image must be below its colour count.
    std::vector<int> votes(large.colorCount());
    for (int y = 0; y < size.height(); ++y) {
        uchar* out = small.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            std::fill(votes.begin(), votes.end(), 0);
            for (int dy = 0; dy < factor; ++dy) {
                const uchar* in = large.constScanLine(y * factor + dy);
                for (int dx = 0; dx < factor; ++dx) {
                    ++votes[in[x * factor + dx]];
                }
            }
            // For the block 3, 3, 5, 5 both indices get two votes and index 3 wins.
            out[x] =
                static_cast<uchar>(std::max_element(votes.begin(), votes.end()) - votes.begin());
        }
    }
    return small;
}

QImage drawLarge(QSize size, int factor, bool antialiased,
                 const std::function<void(QPainter&)>& paint) {
    QImage large(size * factor, QImage::Format_ARGB32_Premultiplied);
    // Parts the painter never touches stay at alpha 0.
    large.fill(Qt::transparent);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    // Scaling lets the paint function draw in final-size coordinates.
    painter.scale(factor, factor);
    paint(painter);
    return large;
}

} // namespace

QImage drawSupersampled(QSize size, int factor, const std::function<void(QPainter&)>& paint) {
    return averageBlocks(drawLarge(size, factor, true, paint), size, factor);
}

QImage drawPaletteSupersampled(QSize size, int factor, const std::function<void(QPainter&)>& paint,
                               const QList<QRgb>& colors, bool transparentEntry,
                               const QList<QRgb>& usable) {
    // Drawn without antialiasing and mapped to the palette at full size, so the reduction picks
    // among palette indices rather than mixing colours.
    const QImage large =
        toPalette(drawLarge(size, factor, false, paint), colors, transparentEntry, usable);
    return majorityOfBlocks(large, size, factor);
}

QFont letteringFont(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // With hinting off, outlines are not snapped to the pixel grid, so they keep their shape when
    // drawn large and reduced.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QPainterPath textOutline(const QString& text, const QFont& font, QPointF origin) {
    QPainterPath path;
    // QPainterPath places the left end of the text's baseline at origin.
    path.addText(origin, font, text);
    return path;
}

double textWidth(const QString& text, const QFont& font) {
    // The advance includes kerning when the font enables it; it measures the pen's travel, not the
    // painted outline's bounds.
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace pictures
