/*
 * Paints two pictures for the editor's previews: a road-works sign and a coast photograph. The
 * sign is drawn in a 100-unit square that drawRoadWorksSign scales to fit the requested size. The
 * coast is built back to front, sky and sea, shore, three pines, then a roof in front, and
 * finished with grain on the pixels. One mt19937 with a fixed seed feeds the glints, the pine
 * crowns and the grain in that order, so adding, removing or reordering any draw from it changes
 * every random detail after it.
 */
#include "photo_pictures.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRegion>

namespace pictures {

namespace {

constexpr std::mt19937::result_type photoSeed = 1997;

// A number from 0 to 1 out of the generator's raw output.
double unit(std::mt19937& random) {
    // Takes the raw output modulo 10000, so results lie in 0 to 0.9999 in steps of 0.0001 without
    // any library distribution code.
    return static_cast<double>(random() % 10000) / 10000;
}

const QColor signYellow(255, 204, 0);
const QColor pineGreen(30, 70, 35);
const QColor barkBrown(80, 55, 35);
const QColor tileRed(176, 72, 40);

// The worker on the sign, in a box of 100 x 100 units around the sign's middle: leaning
// forward, digging with a shovel into a pile of earth.
void paintWorker(QPainter& painter) {
    // A filled head and earth pile, round-capped strokes for body, legs and arm, a thinner shovel
    // handle, and a filled blade at its lower end.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(36, 32), 5.5, 5.5);
    painter.drawChord(QRectF(50, 61, 20, 14), 0, 180 * 16);
    const auto limb = [&painter](double width, const QPolygonF& points) {
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points);
    };
    limb(7, QPolygonF({{38, 40}, {44, 55}}));
    limb(5, QPolygonF({{44, 55}, {38, 63}, {37, 71}}));
    limb(5, QPolygonF({{44, 55}, {51, 62}, {50, 71}}));
    limb(4, QPolygonF({{39, 44}, {48, 50}, {53, 51}}));
    limb(2.5, QPolygonF({{47, 42}, {58, 61}}));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF({{55, 59}, {61, 57}, {64, 65}, {59, 67}}));
}

void paintSign(QPainter& painter) {
    // The outer diamond reaches 3 and 97 on each axis; the inner one at 10 to 90 draws the sign's
    // border line.
    const QPolygonF diamond({{50, 3}, {97, 50}, {50, 97}, {3, 50}});
    painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(signYellow);
    painter.drawPolygon(diamond);
    const QPolygonF edge({{50, 10}, {90, 50}, {50, 90}, {10, 50}});
    painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(edge);
    paintWorker(painter);
}

void paintSkyAndSea(QPainter& painter, QSizeF size, double horizon, std::mt19937& random) {
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(64, 120, 200));
    sky.setColorAt(1, QColor(178, 206, 236));
    painter.fillRect(QRectF(0, 0, size.width(), horizon), sky);
    QLinearGradient sea(0, horizon, 0, size.height());
    sea.setColorAt(0, QColor(40, 96, 150));
    sea.setColorAt(1, QColor(70, 140, 170));
    painter.fillRect(QRectF(0, horizon, size.width(), size.height() - horizon), sea);
    // Glints on the water, shorter and fainter towards the horizon.
    for (int glint = 0; glint < 60; ++glint) {
        // depth runs from about 0 at the horizon to 1 at the bottom; a glint halfway down (depth
        // 0.5) gets alpha 110 and is 7.5 pixels long.
        const double y = horizon + 2 + unit(random) * (size.height() - horizon);
        const double depth = (y - horizon) / (size.height() - horizon);
        const double x = unit(random) * size.width();
        painter.setPen(QPen(QColor(200, 225, 240, static_cast<int>(60 + 100 * depth)), 1.0));
        painter.drawLine(QPointF(x, y), QPointF(x + 3 + 9 * depth, y));
    }
    // A far headland on the horizon.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(92, 116, 140));
    // The path is left open; filling closes it back along the horizon, so the headland is a low
    // hump at most 9 pixels tall over the left 40% of the width.
    QPainterPath headland(QPointF(0, horizon));
    headland.cubicTo(QPointF(size.width() * 0.12, horizon - 9),
                     QPointF(size.width() * 0.25, horizon - 7),
                     QPointF(size.width() * 0.4, horizon));
    painter.drawPath(headland);
}

void paintShore(QPainter& painter, QSizeF size, double horizon) {
    const double w = size.width();
    const double h = size.height();
    painter.setPen(Qt::NoPen);
    // Pale rock along the water, then the darker slope, then scrub on top.
    painter.setBrush(QColor(196, 180, 140));
    painter.drawPolygon(QPolygonF({{w * 0.42, h},
                                   {w * 0.56, horizon + 13},
                                   {w * 0.72, horizon + 5},
                                   {w, horizon + 1},
                                   {w, h}}));
    // Each shore layer starts further right and higher than the one before and is painted over it,
    // so the earlier layer shows as a band along its left and top edges.
    QLinearGradient slope(w * 0.5, horizon, w, h);
    slope.setColorAt(0, QColor(132, 118, 76));
    slope.setColorAt(1, QColor(96, 84, 52));
    painter.setBrush(slope);
    painter.drawPolygon(QPolygonF({{w * 0.47, h},
                                   {w * 0.6, horizon + 15},
                                   {w * 0.74, horizon + 8},
                                   {w, horizon + 4},
                                   {w, h}}));
    painter.setBrush(QColor(78, 100, 48));
    painter.drawPolygon(QPolygonF({{w * 0.6, h},
                                   {w * 0.7, horizon + 18},
                                   {w * 0.85, horizon + 11},
                                   {w, horizon + 10},
                                   {w, h}}));
}

// A stone pine: a bare, slightly bent trunk and a broad flat crown of many dark clumps.
void paintPine(QPainter& painter, QPointF foot, double height, double lean, std::mt19937& random) {
    // The crown sits at `top`, `lean` pixels to the side of the foot; the trunk's control point,
    // offset by a fifth of the lean plus 3, gives it a slight bend.
    const QPointF top = foot + QPointF(lean, -height);
    QPainterPath trunk(foot);
    trunk.quadTo(foot + QPointF(lean * 0.2 + 3, -height * 0.5), top);
    painter.setPen(QPen(barkBrown, std::max(1.5, height / 18), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(trunk);
    painter.setPen(Qt::NoPen);
    const double crown = height * 0.6;
    painter.setBrush(pineGreen.darker(130));
    painter.drawEllipse(top + QPointF(0, crown * 0.04), crown * 0.48, crown * 0.13);
    for (int clump = 0; clump < 24; ++clump) {
        // Clumps spread up to half the crown width either side of the top; `spread` is 1 in the
        // middle and 0.5 at the edges, narrowing the vertical scatter there, and subtracting 0.6
        // rather than 0.5 shifts the clumps upward.
        const double across = (unit(random) - 0.5) * crown;
        const double spread = 1 - std::abs(across) / crown;
        const QPointF centre = top + QPointF(across, (unit(random) - 0.6) * crown * 0.22 * spread);
        // lighter() with a factor from 90 to 150 varies the green; a factor below 100 darkens it.
        painter.setBrush(pineGreen.lighter(static_cast<int>(90 + 60 * unit(random))));
        painter.drawEllipse(centre, crown * (0.08 + 0.07 * unit(random)),
                            crown * (0.04 + 0.03 * unit(random)));
    }
}

void paintRoof(QPainter& painter, QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    // The roof fills the bottom fifth of the left part, its lower left corner starting 2 pixels
    // outside the picture.
    const QPolygonF roof({{-2, h}, {w * 0.04, h * 0.8}, {w * 0.38, h * 0.8}, {w * 0.46, h}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(tileRed);
    painter.drawPolygon(roof);
    // Rows of tiles, each row's joints halfway between those of the row above.
    painter.save();
    // The clip keeps the tile lines inside the roof's slanted sides; save and restore drop it
    // again before the ridge line is drawn.
    painter.setClipRegion(QRegion(roof.toPolygon()));
    painter.setPen(QPen(tileRed.darker(150), 1.0));
    int row = 0;
    // Rows are 4 pixels apart starting 4 below the ridge; joints are 6 apart, shifted by 3 on odd
    // rows, and each joint spans the row above its line.
    for (double y = h * 0.8 + 4; y < h; y += 4, ++row) {
        painter.drawLine(QPointF(0, y), QPointF(w * 0.5, y));
        for (double x = (row % 2) * 3.0; x < w * 0.5; x += 6) {
            painter.drawLine(QPointF(x, y - 4), QPointF(x, y));
        }
    }
    painter.restore();
    painter.setPen(QPen(tileRed.lighter(130), 1.5));
    painter.drawLine(QPointF(w * 0.04, h * 0.8), QPointF(w * 0.38, h * 0.8));
}

// Film grain: every pixel lightened or darkened a little.
void addGrain(QImage& photo, std::mt19937& random) {
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            // change is -6 to +6, added to all three channels alike so the grain does not tint,
            // then clamped to 0..255.
            const int change = static_cast<int>(random() % 13) - 6;
            const auto shift = [change](int value) { return std::clamp(value + change, 0, 255); };
            line[x] = qRgb(shift(qRed(line[x])), shift(qGreen(line[x])), shift(qBlue(line[x])));
        }
    }
}

} // namespace

QImage drawRoadWorksSign(QSize size) {
    QImage sign(size, QImage::Format_RGB32);
    sign.fill(Qt::white);
    QPainter painter(&sign);
    painter.setRenderHint(QPainter::Antialiasing);
    // side is the smaller dimension less 8, and the 100-unit sign is centred and scaled to it: for
    // 120 x 80, side is 72, the origin moves to (24, 4) and the scale is 0.72.
    const double side = std::min(size.width(), size.height()) - 8;
    painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
    painter.scale(side / 100, side / 100);
    paintSign(painter);
    return sign;
}

QImage drawCoastPhoto(QSize size) {
    // Raw mt19937 output is the same on every standard library; the distributions are not.
    std::mt19937 random(photoSeed);
    QImage photo(size, QImage::Format_RGB32);
    {
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::Antialiasing);
        const QSizeF area(size);
        const double horizon = area.height() * 0.42;
        paintSkyAndSea(painter, area, horizon, random);
        paintShore(painter, area, horizon);
        const auto at = [&area](double x, double y) {
            return QPointF(area.width() * x, area.height() * y);
        };
        paintPine(painter, at(0.62, 0.8), area.height() * 0.45, -3, random);
        paintPine(painter, at(0.74, 0.86), area.height() * 0.7, -6, random);
        paintPine(painter, at(0.9, 0.9), area.height() * 0.78, 4, random);
        paintRoof(painter, area);
    }
    // Grain is added after the painter's block has ended, since it changes the pixels directly.
    addGrain(photo, random);
    return photo;
}

} // namespace pictures
