#pragma once

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QImage>

namespace support {

// The contrast ratio of two colours as the accessibility guidelines define it: 1 for the same
// colour, 21 for black on white.
inline double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a mark drawn over a picture adds: how many pixels it changed, and the lowest contrast
// between a changed pixel and what it was drawn over.
struct MarkPixels {
    int changed = 0;
    double lowestContrast = 21.0;
};

inline MarkPixels markPixels(const QImage& without, const QImage& with) {
    MarkPixels mark;
    const QImage a = without.convertToFormat(QImage::Format_RGB32);
    const QImage b = with.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) {
        return mark;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb before = a.pixel(x, y);
            const QRgb after = b.pixel(x, y);
            if (before != after) {
                ++mark.changed;
                mark.lowestContrast =
                    std::min(mark.lowestContrast, contrastRatio(QColor(before), QColor(after)));
            }
        }
    }
    return mark;
}

} // namespace support
