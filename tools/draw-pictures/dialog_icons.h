#pragma once

class QImage;

namespace pictures {

// The colour picker's icon: broad quarter-circle bands of red, green, blue and yellow spreading
// from the lower right corner, 32 x 32 pixels in the 16 VGA colours plus transparency.
QImage drawColorPickerIcon();

// The URL constructor's icon: two yellow chain links outlined in black, hooked into each other
// across the icon, 32 x 32 pixels in the 16 VGA colours plus transparency.
QImage drawUrlConstructorIcon();

} // namespace pictures
