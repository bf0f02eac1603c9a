#pragma once

#include <QString>
#include <QStringView>

namespace forms {

// The text of a multi-line box as the program sees it, with every CR LF, lone CR and lone LF
// kept exactly, against the text an editor shows, where each of them is one line break ("\n").
// A CR LF is two characters of the text and one of the display (forms/crlf_pairs.h maps the
// positions).
// The editor also breaks the line at U+2029, U+FDD0 and U+FDD1, one character each.
class LineBreakText final {
public:
    // Whether the editor shows the character as a line break (CR and LF among them).
    static bool isBreak(QChar c);
    // One "\n" for every CR LF and every other character that the editor shows as a break.
    static QString toDisplay(QStringView text);

    // How many characters a and b share at their start, and at their end.
    static qsizetype commonPrefix(QStringView a, QStringView b);
    static qsizetype commonSuffix(QStringView a, QStringView b);

    // An edit of the display: the characters [from, to) replaced by inserted.
    struct Edit {
        int from = 0;
        int to = 0;
        QString inserted;
        bool isEmpty() const { return from == to && inserted.isEmpty(); }
    };
    // The one edit that turns before into after (common start and end kept).
    static Edit difference(QStringView before, QStringView after);
};

} // namespace forms
