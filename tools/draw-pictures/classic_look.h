#pragma once

#include <QColor>

class QFont;

namespace pictures {

// The colours of a mid-1990s desktop, used where a picture paints something by hand.
namespace classic {
inline const QColor face(192, 192, 192);
inline const QColor shadow(128, 128, 128);
inline const QColor darkShadow(0, 0, 0);
inline const QColor light(255, 255, 255);
inline const QColor selection(0, 0, 128);
inline const QColor window(255, 255, 255);
inline const QColor text(0, 0, 0);
} // namespace classic

// Makes every widget that the program builds look like a dialog of a mid-1990s desktop: the
// classic Windows style, grey 3D colours in every colour group (so a widget looks the same
// whether or not its window is active) and small sans serif text without antialiasing, so that
// a picture depends on the installed fonts alone and not on the desktop's settings.
void applyClassicLook();

// The classic look's font: Liberation Sans at `pixelSize`, unsmoothed and fully hinted.
QFont classicFont(int pixelSize = 11, bool bold = false);

// The same settings in another family, for pictures that show a document's own typefaces.
QFont classicFont(const char* family, int pixelSize, bool bold = false);

} // namespace pictures
