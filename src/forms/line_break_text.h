#pragma once

#include <limits>

#include <QString>

namespace forms {

// The text of a multi-line box as the program sees it, with every CR LF, lone CR and lone LF
// kept exactly, against the text an editor shows, where each of them is one line break ("\n").
// A CR LF is two characters of the text and one of the display; positions map between both.
class LineBreakText final {
public:
    // One "\n" for every CR LF, CR and LF.
    static QString toDisplay(const QString& text);
    // The position in the text of the display character at displayPosition.
    static int toTextPosition(const QString& text, int displayPosition);
    static int toDisplayPosition(const QString& text, int textPosition);

    // An edit of the display: the characters [from, to) replaced by inserted.
    struct Edit {
        int from = 0;
        int to = 0;
        QString inserted;
        bool isEmpty() const { return from == to && inserted.isEmpty(); }
    };
    // The one edit that turns before into after (common start and end kept). The editor's own
    // report of where the change began settles which of several equal characters changed.
    static Edit difference(const QString& before, const QString& after,
                           int changedFrom = std::numeric_limits<int>::max());
    // Applies a display edit to the text: the breaks outside it stay as they were, and each new
    // break ("\n" in inserted) becomes CR LF.
    static QString apply(const QString& text, const Edit& edit);
};

} // namespace forms
