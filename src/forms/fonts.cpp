#include "forms/fonts.h"

#include <QStringList>

namespace forms {

void installFontSubstitutions() {
    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    const QString dejaVuSans = QStringLiteral("DejaVu Sans");
    const QString dejaVuSerif = QStringLiteral("DejaVu Serif");
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {sans, dejaVuSans});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {serif, dejaVuSerif});
    QFont::insertSubstitutions(QStringLiteral("AntiquaLightSSK"), {serif, dejaVuSerif});
}

Font defaultFont() {
    return msSansSerif(8);
}

QFont toQFont(const Font& font) {
    QFont result(font.family);
    if (font.points > 0) {
        result.setPointSizeF(font.points);
    }
    // Liberation Sans runs wider than the narrow sans serif that the windows were laid out for;
    // at this width a long label wraps into the lines its box holds.
    if (font.family == QLatin1String("MS Sans Serif")) {
        result.setStretch(95);
    }
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

} // namespace forms
