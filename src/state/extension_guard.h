#pragma once

#include <QString>

namespace state {

// The save window's name box keeps the user from changing the name's extension (its last four
// characters, ".htm") with the keyboard. The box's handlers ask, each time they run, whether
// the box is to be locked against edits.
//
// With L characters in the name, the boundary b = L - 4 is the caret position in front of the
// last four characters, and c is the caret position (the start of the selection). The change
// and key-down handlers lock when c >= b, the key-press handler when c > b, so a character can
// still be typed or erased just in front of the extension while nothing inside it can be.
//
// The guard protects an extension that is there: it acts only while the name holds a "." at
// or in front of the boundary. A name without one (the empty name, a lone "x" typed over a
// selection, "README") stays editable, so the user can always type a name again.

enum class GuardMoment { Change, KeyDown, KeyPress };

bool extensionGuardLocks(const QString& name, int caret, GuardMoment moment);

// Keys that remove more than the caret's neighbour (to the end or start of a word, to the end
// of the line, the whole line) are judged by what they would remove, characters [start, end)
// of the name: they are refused when that reaches into the guarded extension, wherever the
// caret stands. Typing, Backspace and Delete keep the decisions above.
bool extensionGuardRefusesRemoval(const QString& name, int start, int end);
// A cut or a paste over a selection is judged by the name it would leave: refused unless that
// still ends in the guarded extension's four characters, so that a whole new name such as
// "keep.htm" can be pasted over the old one.
bool extensionGuardRefusesCutOrPaste(const QString& name, const QString& result);

} // namespace state
