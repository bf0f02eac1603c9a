/*
 * Paints the small 16 × 16 glyphs pixel by pixel and wraps them as icons. Each glyph function
 * hands a painting callback to drawGlyph, which supplies a transparent 16 × 16 image and a painter
 * without antialiasing. paintPage draws the folded sheet at any size. It serves pageGlyph,
 * copyGlyph and clipboardGlyph, and it is also called directly into larger drawings such as the
 * page in drawForm23Image1.
 */
#include "glyphs.h"

#include <functional>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace pictures {

namespace {

// Fixed colours shared by all the glyphs.
const QColor outline(0, 0, 0);
const QColor paper(255, 255, 255);
const QColor grey(128, 128, 128);
const QColor silver(192, 192, 192);
const QColor yellow(255, 255, 0);
const QColor darkYellow(128, 128, 0);
const QColor navy(0, 0, 128);
const QColor blue(0, 0, 255);
const QColor green(0, 128, 0);

// Pixel-exact drawing: no smoothing, so every line is one whole pixel wide.
QImage drawGlyph(const std::function<void(QPainter&)>& paint) {
    QImage glyph(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A premultiplied ARGB image cleared to transparent, so only the pixels the callback paints
    // are visible when the glyph is used as an icon.
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    paint(painter);
    return glyph;
}

} // namespace

QIcon glyphIcon(const QImage& glyph) {
    return QIcon(QPixmap::fromImage(glyph));
}

void paintPage(QPainter& painter, QRect page) {
    // The fold is a third of the width. For pageGlyph's QRect(2, 0, 11, 15), right is 12 and
    // bottom is 14, so the fold is 3, foldTop is (9, 0) and foldSide is (12, 3). The polygon cuts
    // that corner off the sheet, and the polyline draws the flap's inner edges.
    const int fold = page.width() / 3;
    const QPoint foldTop = page.topRight() - QPoint(fold, 0);
    const QPoint foldSide = page.topRight() + QPoint(0, fold);
    painter.setPen(outline);
    painter.setBrush(paper);
    painter.drawPolygon(
        QPolygon({page.topLeft(), foldTop, foldSide, page.bottomRight(), page.bottomLeft()}));
    painter.drawPolyline(QPolygon({foldTop, QPoint(foldTop.x(), foldSide.y()), foldSide}));
    painter.setPen(grey);
    // Text lines start two pixels below the fold and repeat every second row while above bottom −
    // 1. For pageGlyph that gives rows 5, 7, 9 and 11, each from x 4 to 10.
    for (int y = page.top() + fold + 2; y < page.bottom() - 1; y += 2) {
        painter.drawLine(page.left() + 2, y, page.right() - 2, y);
    }
}

QImage pageGlyph() {
    return drawGlyph([](QPainter& painter) { paintPage(painter, QRect(2, 0, 11, 15)); });
}

QImage folderGlyph() {
    return drawGlyph([](QPainter& painter) {
        painter.setPen(darkYellow);
        painter.setBrush(yellow);
        // The folder outline climbs to a tab between x 2 and 6 before running along y 4. The white
        // line at y 5 lightens the top edge, and the black lines at y 14 and x 15 add a shadow
        // below and to the right.
        painter.drawPolygon(QPolygon({{1, 4}, {2, 3}, {6, 3}, {7, 4}, {14, 4}, {14, 13}, {1, 13}}));
        painter.setPen(paper);
        painter.drawLine(2, 5, 13, 5);
        painter.setPen(outline);
        painter.drawLine(2, 14, 15, 14);
        painter.drawLine(15, 5, 15, 14);
    });
}

QImage diskGlyph() {
    return drawGlyph([](QPainter& painter) {
        painter.setPen(outline);
        painter.setBrush(navy);
        // A navy body with a white label in its upper part and a silver shutter below, in which a
        // small navy square is set.
        painter.drawRect(1, 1, 13, 13);
        painter.fillRect(QRect(4, 2, 8, 5), paper);
        painter.fillRect(QRect(4, 10, 7, 4), silver);
        painter.fillRect(QRect(8, 11, 2, 2), navy);
    });
}

QImage scissorsGlyph() {
    return drawGlyph([](QPainter& painter) {
        painter.setPen(outline);
        painter.drawLine(5, 1, 9, 9);
        painter.drawLine(10, 1, 6, 9);
        painter.setPen(QPen(navy, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(2, 9, 4, 5);
        painter.drawEllipse(9, 9, 4, 5);
    });
}

QImage copyGlyph() {
    return drawGlyph([](QPainter& painter) {
        // Two sheets that overlap. The second is painted later, so it covers the lower right of
        // the first.
        paintPage(painter, QRect(1, 1, 8, 10));
        paintPage(painter, QRect(6, 5, 8, 10));
    });
}

QImage clipboardGlyph() {
    return drawGlyph([](QPainter& painter) {
        painter.setPen(outline);
        painter.setBrush(darkYellow);
        painter.drawRect(1, 2, 10, 12);
        painter.setBrush(silver);
        painter.drawRect(4, 1, 4, 2);
        // The sheet is painted after the board and its clip, so it lies on top of the board's
        // lower right.
        paintPage(painter, QRect(6, 6, 8, 9));
    });
}

QImage globeGlyph() {
    return drawGlyph([](QPainter& painter) {
        painter.setPen(navy);
        painter.setBrush(blue);
        // A blue disc with two green land shapes painted over it with no outline.
        painter.drawEllipse(1, 1, 13, 13);
        painter.setPen(Qt::NoPen);
        painter.setBrush(green);
        painter.drawPolygon(QPolygon({{4, 3}, {8, 3}, {7, 6}, {5, 8}, {3, 6}}));
        painter.drawPolygon(QPolygon({{9, 8}, {12, 7}, {12, 10}, {9, 12}}));
    });
}

} // namespace pictures
