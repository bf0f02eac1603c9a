#pragma once

class QImage;

namespace pictures {

// The heading banner of the live preview: 200 x 50 pixels, 8-bit palette with eight colours.
QImage drawBanner();

// The preview's stand-in for an image: 50 x 50 pixels, 8-bit palette.
QImage drawImagePlaceholder();

// The preview's stand-in for a multimedia object: 50 x 50 pixels, 8-bit palette.
QImage drawMediaPlaceholder();

} // namespace pictures
