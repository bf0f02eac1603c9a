#pragma once

#include <limits>

#include <QString>
#include <QStringView>

namespace forms {

// The text of a multi-line box as the program sees it, with every CR LF, lone CR and lone LF
// kept exactly, against the text an editor shows, where each of them is one line break ("\n").
// A CR LF is two characters of the text and one of the display; positions map between both.
// The editor also breaks the line at U+2029, U+FDD0 and U+FDD1, one character each.
class LineBreakText final {
public:
    // Whether the editor shows the character as a line break (CR and LF among them).
    static bool isBreak(QChar c);
    // One "\n" for every CR LF and every other character that the editor shows as a break.
    static QString toDisplay(QStringView text);
    // The position in the text of the display character at displayPosition.
    static int toTextPosition(const QString& text, int displayPosition);
    static int toDisplayPosition(const QString& text, int textPosition);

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
    // The one edit that turns before into after (common start and end kept). The editor's own
    // report of where the change began settles which of several equal characters changed.
    static Edit difference(QStringView before, QStringView after,
                           int changedFrom = std::numeric_limits<int>::max());
    // Applies a display edit to the text: the breaks outside it stay as they were, and each new
    // break ("\n" in inserted) becomes CR LF.
    static QString apply(const QString& text, const Edit& edit);
};

} // namespace forms
