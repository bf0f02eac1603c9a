#include "forms/line_break_text.h"

#include <algorithm>
#include <cstring>

namespace forms {
namespace {

constexpr QChar Cr = QLatin1Char('\r');
constexpr QChar Lf = QLatin1Char('\n');

// Whole blocks are compared with memcmp, which is many times faster than a loop of characters
// on the texts of a megabyte and more that people paste.
constexpr qsizetype Block = 256;

// Characters of the text that the display character at position i takes: 2 for CR LF, else 1.
int widthAt(const QString& text, qsizetype i) {
    return text.at(i) == Cr && i + 1 < text.size() && text.at(i + 1) == Lf ? 2 : 1;
}

} // namespace

bool LineBreakText::isBreak(QChar c) {
    switch (c.unicode()) {
    case u'\r':
    case u'\n':
    case u'\u2029': // paragraph separator
    case u'\uFDD0': // Qt's marks of the beginning and end of a frame
    case u'\uFDD1':
        return true;
    default:
        return false;
    }
}

QString LineBreakText::toDisplay(QStringView text) {
    QString shown = text.toString();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : shown) {
        if (c != Lf && isBreak(c)) {
            c = Lf;
        }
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

qsizetype LineBreakText::commonPrefix(QStringView a, QStringView b) {
    const qsizetype limit = std::min(a.size(), b.size());
    qsizetype head = 0;
    while (head + Block <= limit &&
           std::memcmp(a.data() + head, b.data() + head, Block * sizeof(QChar)) == 0) {
        head += Block;
    }
    while (head < limit && a[head] == b[head]) {
        ++head;
    }
    return head;
}

qsizetype LineBreakText::commonSuffix(QStringView a, QStringView b) {
    const qsizetype limit = std::min(a.size(), b.size());
    const QChar* endA = a.data() + a.size();
    const QChar* endB = b.data() + b.size();
    qsizetype tail = 0;
    while (tail + Block <= limit &&
           std::memcmp(endA - tail - Block, endB - tail - Block, Block * sizeof(QChar)) == 0) {
        tail += Block;
    }
    while (tail < limit && *(endA - tail - 1) == *(endB - tail - 1)) {
        ++tail;
    }
    return tail;
}

LineBreakText::Edit LineBreakText::difference(QStringView before, QStringView after,
                                              int changedFrom) {
    const qsizetype head = std::min<qsizetype>(commonPrefix(before, after), changedFrom);
    const qsizetype tail =
        commonSuffix(before.sliced(head), after.sliced(std::min(head, after.size())));
    return Edit{static_cast<int>(head), static_cast<int>(before.size() - tail),
                after.sliced(head, after.size() - tail - head).toString()};
}

QString LineBreakText::apply(const QString& text, const Edit& edit) {
    const int from = toTextPosition(text, edit.from);
    const int to = toTextPosition(text, edit.to);
    QString inserted = edit.inserted;
    inserted.replace(Lf, QStringLiteral("\r\n"));
    return text.left(from) + inserted + text.mid(to);
}

} // namespace forms
