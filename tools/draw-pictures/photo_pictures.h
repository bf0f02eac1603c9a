#pragma once

class QImage;
class QSize;

namespace pictures {

// The photographs and signs that the editor's previews show, painted at `size`, 24-bit colour.

// A yellow diamond-shaped road-works sign, a worker with a shovel on it, on a white ground.
QImage drawRoadWorksSign(QSize size);

// A photograph of a coast: sea and sky, pine trees on the shore and a tiled roof in front.
QImage drawCoastPhoto(QSize size);

} // namespace pictures
