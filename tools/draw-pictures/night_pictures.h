#pragma once

class QImage;

namespace pictures {

// The welcome window's picture: a starry night sky, 298 x 385 pixels, 24-bit colour.
QImage drawWelcome();

// The splash's picture: a star with a beam and the product name, 200 x 200 pixels, 24-bit.
QImage drawSplash();

} // namespace pictures
