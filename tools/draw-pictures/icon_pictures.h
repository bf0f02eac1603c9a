#pragma once

class QImage;

namespace pictures {

// The program's icon: a yellow star with a green wand, 32 x 32 pixels in the 16 VGA colours
// (table entries 0 to 15) with transparent pixels in entry 16.
QImage drawProgramIcon();

// The icon of the save window and the file dialogs: a raised grey panel with two lines,
// `size` x `size` pixels (32 or 16), in the same 16 colours plus transparency.
QImage drawFileWindowIcon(int size);

} // namespace pictures
