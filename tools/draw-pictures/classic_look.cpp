/*
 * Builds the application-wide classic look: a palette made from the classic colour constants, the
 * classic Windows style and an unsmoothed, fully hinted font, all three installed as application
 * defaults by applyClassicLook. The short classicFont overload forwards to the family overload
 * with Liberation Sans, so every classic font shares the same hinting and antialiasing settings.
 */
#include "classic_look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace pictures {

namespace {

QPalette classicPalette() {
    // The QPalette constructor takes window text, button, light, dark, mid, text, bright text,
    // base and window in that order, so dark and mid both get the shadow grey; colours given this
    // way apply to every colour group.
    QPalette palette(classic::text, classic::face, classic::light, classic::shadow, classic::shadow,
                     classic::text, classic::light, classic::window, classic::face);
    palette.setColor(QPalette::Midlight, classic::face);
    palette.setColor(QPalette::Shadow, classic::darkShadow);
    palette.setColor(QPalette::Highlight, classic::selection);
    palette.setColor(QPalette::HighlightedText, classic::light);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, classic::text);
    palette.setColor(QPalette::PlaceholderText, classic::shadow);
    // Only the disabled text roles are overridden, so text of disabled labels, editors and buttons
    // turns shadow grey.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, classic::shadow);
    }
    return palette;
}

} // namespace

void applyClassicLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(classicPalette());
    // classicFont() with its defaults gives 11 pixels, not bold.
    QApplication::setFont(classicFont());
}

QFont classicFont(int pixelSize, bool bold) {
    return classicFont("Liberation Sans", pixelSize, bold);
}

QFont classicFont(const char* family, int pixelSize, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Full hinting without antialiasing snaps glyphs to whole pixels, so text does not change with
    // the desktop's smoothing settings.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace pictures
