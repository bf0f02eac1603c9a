#pragma once

#include <functional>

#include <QImage>
#include <QList>
#include <QRgb>

class QFont;
class QPainter;
class QPainterPath;
class QPointF;
class QString;

namespace pictures {

// Runs `paint` on a transparent canvas `factor` times as large as `size` (the painter is scaled,
// so `paint` draws in the picture's own pixel coordinates) and averages every block of
// factor x factor pixels into one. This gives smooth edges that later fold cleanly into a
// small palette.
QImage drawSupersampled(QSize size, int factor, const std::function<void(QPainter&)>& paint);

// Like drawSupersampled, but for a palette picture: `paint` draws with hard edges, every large
// pixel takes the nearest colour of `colors` (see toPalette), and each pixel of the result takes
// the colour that covers most of its block. Shapes keep their true proportions while every
// pixel stays one of the picture's own colours.
QImage drawPaletteSupersampled(QSize size, int factor, const std::function<void(QPainter&)>& paint,
                               const QList<QRgb>& colors, bool transparentEntry,
                               const QList<QRgb>& usable = {});

// The font of a picture's lettering, looked up by family so that the outlines do not depend on
// the desktop's font settings.
QFont letteringFont(const QString& family, int pixelSize, bool bold, bool italic);

// The outline of `text` with its baseline starting at `origin`; filled by Qt's own rasteriser,
// it renders the same on every machine that has the font.
QPainterPath textOutline(const QString& text, const QFont& font, QPointF origin);

// The advance width of `text` in `font`, for centring a line of lettering.
double textWidth(const QString& text, const QFont& font);

} // namespace pictures
