#pragma once

class QIcon;
class QImage;
class QPainter;
class QRect;

namespace pictures {

// Small 16 x 16 pictures in the manner of the time, with a transparent ground: for tool
// buttons, list entries and tree items in the editor's windows.
QImage pageGlyph();
QImage folderGlyph();
QImage diskGlyph();
QImage scissorsGlyph();
QImage copyGlyph();
QImage clipboardGlyph();
QImage globeGlyph();

// A glyph as the icon of a tool button, list entry or tree item.
QIcon glyphIcon(const QImage& glyph);

// The sheet of pageGlyph at any size: white, with its upper right corner folded down and grey
// lines of text below the fold.
void paintPage(QPainter& painter, QRect page);

} // namespace pictures
