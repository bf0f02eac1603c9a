#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace support {

// Saves a picture of a window for a look by eye as <name>.png into the folder that the
// environment variable KALMORA_SHOTS_DIR names; without it nothing is written, so the suite
// leaves no files behind.
void saveShot(const QImage& image, const QString& name);
inline void saveShot(const QPixmap& pixmap, const QString& name) {
    saveShot(pixmap.toImage(), name);
}

} // namespace support
