#include "forms/line_break_text.h"

#include <algorithm>
#include <cstring>

namespace forms {
namespace {

constexpr QChar Lf = QLatin1Char('\n');

// Whole blocks are compared with memcmp, which is many times faster than a loop of characters
// on the texts of a megabyte and more that people paste.
constexpr qsizetype Block = 256;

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

LineBreakText::Edit LineBreakText::difference(QStringView before, QStringView after) {
    const qsizetype head = commonPrefix(before, after);
    const qsizetype tail = commonSuffix(before.sliced(head), after.sliced(head));
    return Edit{static_cast<int>(head), static_cast<int>(before.size() - tail),
                after.sliced(head, after.size() - tail - head).toString()};
}

} // namespace forms
