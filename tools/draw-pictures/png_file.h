#pragma once

class QImage;
class QString;

namespace pictures {

// Writes `image` as a PNG file that depends on the pixels alone: a fixed resolution of 96 dots
// per inch and no text, time or gamma chunks. On failure returns false and sets `error`.
bool writePng(const QImage& image, const QString& path, QString& error);

} // namespace pictures
