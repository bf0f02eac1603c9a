#pragma once

#include <optional>

#include <QString>

class QKeyEvent;

namespace forms {

// Characters [start, end) of a text.
struct TextRange {
    int start = 0;
    int end = 0;

    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// What a key removes from a one-line editor: characters [start, end) of its text, and whether
// it is a cut or a paste, which a window may judge by the text that they leave.
struct KeyRemoval {
    enum class Kind { Deletion, Cut, Paste };
    TextRange range;
    Kind kind = Kind::Deletion;
};

// A one-line editor as a key finds it: its text, its caret, and the other end of the
// selection (the caret itself when nothing is selected).
struct LineEditorState {
    QString text;
    int cursor = 0;
    int anchor = 0;
};

// The characters that the key would remove from a one-line editor, as Qt's line editor acts
// on it under the platform's key bindings (QKeySequence's standard keys, whatever the desktop
// maps them to): deleting to the end or start of a word, to the end of the line, the whole
// line, cutting, pasting over a selection, Ctrl+Backspace; where Qt versions differ (a word
// deletion with a selection), the most that any of them removes. Nothing for keys that remove
// nothing, and for typing, Backspace and the Delete key, which a text box's KeyDown and
// KeyPress handlers judge; but the Delete key with nothing selected gives its range when the
// character after the caret is one of several (a letter with its accents, a surrogate pair).
std::optional<KeyRemoval> removalByKey(const QKeyEvent& event, const LineEditorState& line);

} // namespace forms
