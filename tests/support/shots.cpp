/*
 * Writes an image as <name>.png into the folder the shots variable names, creating the folder if
 * needed; a failed save fails the test.
 */
#include "support/shots.h"

#include <QDir>

#include <gtest/gtest.h>

namespace support {

void saveShot(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("KALMORA_SHOTS_DIR");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))))
        << name.toStdString();
}

} // namespace support
