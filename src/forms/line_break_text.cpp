#include "forms/line_break_text.h"

#include <algorithm>

namespace forms {
namespace {

constexpr QChar Cr = QLatin1Char('\r');
constexpr QChar Lf = QLatin1Char('\n');

// Characters of the text that the display character at position i takes: 2 for CR LF, else 1.
int widthAt(const QString& text, qsizetype i) {
    return text.at(i) == Cr && i + 1 < text.size() && text.at(i + 1) == Lf ? 2 : 1;
}

} // namespace

QString LineBreakText::toDisplay(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); i += widthAt(text, i)) {
        const QChar c = text.at(i);
        shown.append(c == Cr ? Lf : c);
    }
    return shown;
}

int LineBreakText::toTextPosition(const QString& text, int displayPosition) {
    qsizetype i = 0;
    for (int shown = 0; i < text.size() && shown < displayPosition; ++shown) {
        i += widthAt(text, i);
    }
    return static_cast<int>(i);
}

int LineBreakText::toDisplayPosition(const QString& text, int textPosition) {
    int shown = 0;
    for (qsizetype i = 0; i < text.size() && i < textPosition; i += widthAt(text, i)) {
        ++shown;
    }
    return shown;
}

LineBreakText::Edit LineBreakText::difference(const QString& before, const QString& after,
                                              int changedFrom) {
    const qsizetype limit = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < limit && head < changedFrom && before.at(head) == after.at(head)) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < limit - head &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail)) {
        ++tail;
    }
    return Edit{static_cast<int>(head), static_cast<int>(before.size() - tail),
                after.mid(head, after.size() - tail - head)};
}

QString LineBreakText::apply(const QString& text, const Edit& edit) {
    const int from = toTextPosition(text, edit.from);
    const int to = toTextPosition(text, edit.to);
    QString inserted = edit.inserted;
    inserted.replace(Lf, QStringLiteral("\r\n"));
    return text.left(from) + inserted + text.mid(to);
}

} // namespace forms
