#pragma once

class QByteArray;
class QImage;

namespace pictures {

// The bytes of a Windows icon file holding `icon` as one 4-bit image with an AND mask.
// `icon` is a palette image whose first sixteen table entries are the 16 colours of the icon
// and whose index 16, if used, marks transparent pixels; its width is a multiple of 8.
QByteArray icoFileBytes(const QImage& icon);

} // namespace pictures
