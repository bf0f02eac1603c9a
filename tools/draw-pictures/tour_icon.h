#pragma once

class QImage;

namespace pictures {

// The icon of the feature menu and the feature windows: a round disc dithered in red and yellow
// and outlined in black, a dark mark near its top edge and short black strokes at its lower
// left, 32 x 32 pixels in the 16 VGA colours plus transparency.
QImage drawTourIcon();

} // namespace pictures
