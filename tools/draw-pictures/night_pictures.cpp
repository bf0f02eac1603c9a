/*
 * Paints the welcome picture, a black sky with scattered small stars and one large glowing
 * sparkle, and the splash, a black square with a blue beam from a star to its bottom-right corner
 * under the star's glow, sparkle and three lines of lettering. Both paint on RGB32 images and
 * return them converted to 24-bit RGB888. The small stars come from a generator with a fixed seed,
 * so each run sets the same pixels; they are set directly before a QPainter, in its own block,
 * draws over them.
 */
#include "night_pictures.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>

#include "canvas.h"

namespace pictures {

namespace {

constexpr QSize welcomeSize(298, 385);
constexpr QSize splashSize(200, 200);
constexpr int smallStarCount = 20;
// The seed and the count together fix every small star's place and brightness; changing either
// moves all of them.
constexpr std::mt19937::result_type skySeed = 1996;

// A soft round glow of `color` fading out at `radius`.
void drawGlow(QPainter& painter, QPointF centre, double radius, const QColor& color) {
    // Full `color` at the centre, 35% of its alpha at 30% of the radius, transparent at the rim;
    // the welcome glow's alpha 150 gives about 52 at the middle stop.
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, color);
    QColor faded = color;
    faded.setAlphaF(color.alphaF() * 0.35f);
    glow.setColorAt(0.3, faded);
    faded.setAlpha(0);
    glow.setColorAt(1.0, faded);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

// A sparkle: thin tapering rays in the four main directions, shorter ones on the diagonals,
// and a bright round core.
void drawSparkle(QPainter& painter, QPointF centre, double longRay, double shortRay,
                 const QColor& color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // Eight rays 45 degrees apart: even rays lie on the axes and take `longRay`, odd rays the
    // diagonals. Each ray is a triangle based across the centre, so the welcome sparkle (24, 10)
    // has long rays 4.8 wide at the base and a core of radius 4.
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * std::numbers::pi / 4;
        const double length = ray % 2 == 0 ? longRay : shortRay;
        const double halfWidth = ray % 2 == 0 ? longRay / 10 : shortRay / 8;
        const QPointF along(std::cos(angle), std::sin(angle));
        const QPointF across(-along.y(), along.x());
        painter.drawPolygon(QPolygonF(
            {centre + across * halfWidth, centre + along * length, centre - across * halfWidth}));
    }
    const double core = longRay / 6;
    painter.drawEllipse(centre, core, core);
}

// Twenty small stars scattered over the sky, kept clear of the large star. The positions come
// from raw mt19937 output, which is the same on every standard library.
void drawSmallStars(QImage& sky, QPointF largeStar) {
    std::mt19937 random(skySeed);
    int drawn = 0;
    // A rejected candidate's four values are still drawn, so the loop runs until exactly twenty
    // stars are placed and each run follows the same sequence.
    while (drawn < smallStarCount) {
        // x and y lie in 3 to width-4 and 3 to height-4, so a twinkling star's one-pixel halo
        // stays inside the image.
        const int x = 3 + static_cast<int>(random() % (sky.width() - 6));
        const int y = 3 + static_cast<int>(random() % (sky.height() - 6));
        const int brightness = 150 + static_cast<int>(random() % 106);
        const bool twinkles = random() % 4 == 0;
        // 60 pixels is wider than the 46-pixel glow painted later, so no small star is covered by
        // it.
        if (std::hypot(x - largeStar.x(), y - largeStar.y()) < 60) {
            continue;
        }
        sky.setPixelColor(x, y, QColor(brightness, brightness, brightness));
        if (twinkles) {
            // A slightly bigger star: a faint cross around a full white centre.
            sky.setPixelColor(x, y, Qt::white);
            const QColor halo(brightness / 2, brightness / 2, brightness / 2);
            for (const auto& [dx, dy] :
                 std::array<std::pair<int, int>, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}) {
                sky.setPixelColor(x + dx, y + dy, halo);
            }
        }
        ++drawn;
    }
}

void drawProductName(QPainter& painter) {
    const QFont font = letteringFont(QStringLiteral("Liberation Serif"), 31, true, true);
    struct Line {
        const char* text;
        double centreX;
        double baseline;
    };
    constexpr std::array<Line, 3> lines{{
        {"Kalmora", 104, 50},
        {"Homepage", 100, 87},
        {"Wizard", 106, 124},
    }};
    QPainterPath lettering;
    for (const Line& line : lines) {
        const QString text = QString::fromLatin1(line.text);
        // Centres each line on its own centreX by moving the left edge back by half the text
        // width.
        const double left = line.centreX - textWidth(text, font) / 2;
        lettering.addPath(textOutline(text, font, QPointF(left, line.baseline)));
    }
    // The white outline is stroked first, so the dark blue fill keeps the letters' full shape.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(lettering);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 140));
    painter.drawPath(lettering);
}

void drawBeam(QPainter& painter, QPointF from, QPointF to) {
    // A wedge widening from the star to the corner, brightest along its middle.
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    // The gradient axis runs across the far end, and a linear gradient keeps its colour along
    // lines at right angles to that axis, so the whole wedge fades out at its edges and is
    // brightest down its middle.
    QLinearGradient band(to - across * 22, to + across * 22);
    band.setColorAt(0.0, QColor(20, 60, 255, 0));
    band.setColorAt(0.5, QColor(60, 120, 255, 230));
    band.setColorAt(1.0, QColor(20, 60, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawPolygon(
        QPolygonF({from + across * 2, to + across * 22, to - across * 22, from - across * 2}));
    painter.setPen(QPen(QColor(150, 190, 255, 200), 1.5));
    painter.drawLine(from, to);
}

} // namespace

QImage drawWelcome() {
    QImage sky(welcomeSize, QImage::Format_RGB32);
    sky.fill(Qt::black);
    const QPointF largeStar(128.5, 236.5);
    drawSmallStars(sky, largeStar);
    {
        // The painter lives in this block so it has finished before the image is converted.
        QPainter painter(&sky);
        painter.setRenderHint(QPainter::Antialiasing);
        drawGlow(painter, largeStar, 46, QColor(255, 255, 255, 150));
        drawSparkle(painter, largeStar, 24, 10, Qt::white);
    }
    return sky.convertToFormat(QImage::Format_RGB888);
}

QImage drawSplash() {
    QImage splash(splashSize, QImage::Format_RGB32);
    splash.fill(Qt::black);
    {
        QPainter painter(&splash);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF star(34.5, 34.5);
        drawBeam(painter, star, QPointF(splashSize.width(), splashSize.height()));
        drawGlow(painter, star, 36, QColor(190, 215, 255, 255));
        drawSparkle(painter, star, 20, 9, QColor(235, 245, 255));
        drawProductName(painter);
    }
    return splash.convertToFormat(QImage::Format_RGB888);
}

} // namespace pictures
