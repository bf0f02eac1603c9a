#include "png_file.h"

#include <QImage>
#include <QImageWriter>
#include <QString>

namespace pictures {

namespace {

constexpr int dotsPerMeterAt96Dpi = 3780;

} // namespace

bool writePng(const QImage& image, const QString& path, QString& error) {
    // A QImage's resolution defaults to the screen's; fix it so every machine writes the same.
    QImage copy = image;
    copy.setDotsPerMeterX(dotsPerMeterAt96Dpi);
    copy.setDotsPerMeterY(dotsPerMeterAt96Dpi);
    QImageWriter writer(path, "png");
    if (!writer.write(copy)) {
        error = writer.errorString();
        return false;
    }
    return true;
}

} // namespace pictures
