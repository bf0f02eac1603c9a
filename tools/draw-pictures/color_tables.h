#pragma once

#include <QList>
#include <QRgb>

class QImage;

namespace pictures {

// The sixteen colours of the classic VGA palette, in their usual order (black, dark red, dark
// green, ... white); an icon's pixel index into this list is its 4-bit colour number.
QList<QRgb> vgaColors();

// Folds `image` into an 8-bit palette image whose table is `colors`: each opaque pixel takes the
// nearest colour of the table, or of `usable` where a picture keeps to some of its table's
// colours. With `transparentEntry`, pixels less than half covered become one extra, fully
// transparent entry appended after `colors`.
QImage toPalette(const QImage& image, const QList<QRgb>& colors, bool transparentEntry,
                 const QList<QRgb>& usable = {});

} // namespace pictures
