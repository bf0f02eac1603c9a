#include "forms/key_removal.h"

#include <algorithm>

#include <QKeyEvent>
#include <QKeySequence>
#include <QTextLayout>

namespace forms {
namespace {

// Word and character steps as the line editor takes them, from its text layout.
int nextWord(const QString& text, int position) {
    return QTextLayout(text).nextCursorPosition(position, QTextLayout::SkipWords);
}

int previousWord(const QString& text, int position) {
    return QTextLayout(text).previousCursorPosition(position, QTextLayout::SkipWords);
}

int nextCharacter(const QString& text, int position) {
    return QTextLayout(text).nextCursorPosition(position);
}

TextRange spanning(int a, int b) {
    return {std::min(a, b), std::max(a, b)};
}

// What the line editor removes when it moves the caret to `moved` keeping the anchor and then
// deletes: the characters then selected, or the next one when nothing is.
TextRange movedAndDeleted(const LineEditorState& line, int moved) {
    const TextRange selected = spanning(line.anchor, moved);
    return selected.start != selected.end ? selected
                                          : TextRange{moved, nextCharacter(line.text, moved)};
}

// The smallest range that holds both.
TextRange covering(TextRange a, TextRange b) {
    if (b.start == b.end) {
        return a;
    }
    return {std::min(a.start, b.start), std::max(a.end, b.end)};
}

// Deleting to a word's end or start: Qt 6.4's line editor moves the caret by the word keeping
// the anchor and deletes what is then selected (a selection grows or shrinks from its anchor);
// newer versions delete a selection as it is and move only when nothing is selected. The range
// holds what either removes.
TextRange wordDeletion(const LineEditorState& line, int moved, TextRange selection) {
    const TextRange byMoving = spanning(line.anchor, moved);
    return selection.start != selection.end ? covering(selection, byMoving) : byMoving;
}

bool isDeleteKeyAlone(const QKeyEvent& event) {
    return event.key() == Qt::Key_Delete && (event.modifiers() & ~Qt::KeypadModifier) == 0;
}

// The keys that delete without the clipboard.
std::optional<TextRange> rangeDeletedByKey(const QKeyEvent& event, const LineEditorState& line) {
    const TextRange selection = spanning(line.cursor, line.anchor);
    const bool selected = selection.start != selection.end;
    const int length = static_cast<int>(line.text.size());
    if (event.matches(QKeySequence::DeleteEndOfLine)) {
        return TextRange{line.cursor, length};
    }
    if (event.matches(QKeySequence::Delete)) {
        const TextRange next{line.cursor, nextCharacter(line.text, line.cursor)};
        if (isDeleteKeyAlone(event)) {
            // The handlers judge the caret's neighbour; a neighbour of several characters (a
            // letter with its accents, a surrogate pair) is judged by all that it removes.
            return !selected && next.end - next.start > 1 ? std::optional<TextRange>(next)
                                                          : std::nullopt;
        }
        return selected ? selection : next;
    }
    if (event.matches(QKeySequence::DeleteEndOfWord)) {
        return wordDeletion(line, nextWord(line.text, line.cursor), selection);
    }
    if (event.matches(QKeySequence::DeleteStartOfWord)) {
        return wordDeletion(line, previousWord(line.text, line.cursor), selection);
    }
    if (event.matches(QKeySequence::DeleteCompleteLine)) {
        return TextRange{0, length};
    }
    // Unbound Ctrl+Backspace: the editor selects from the anchor to the previous word start and
    // deletes that, or, with nothing selected so (at the start of the text), the next character.
    if (event.key() == Qt::Key_Backspace && event.modifiers().testFlag(Qt::ControlModifier)) {
        return movedAndDeleted(line, previousWord(line.text, line.cursor));
    }
    return std::nullopt;
}

} // namespace

std::optional<KeyRemoval> removalByKey(const QKeyEvent& event, const LineEditorState& line) {
    const TextRange selection = spanning(line.cursor, line.anchor);
    const bool selected = selection.start != selection.end;
    // In the order in which the line editor tries the bindings, so that a key bound to
    // several acts here as it does there.
    if (event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
        event.matches(QKeySequence::SelectAll) || event.matches(QKeySequence::Copy)) {
        return std::nullopt;
    }
    const bool paste = event.matches(QKeySequence::Paste);
    if (paste || event.matches(QKeySequence::Cut)) {
        const KeyRemoval::Kind kind = paste ? KeyRemoval::Kind::Paste : KeyRemoval::Kind::Cut;
        return selected ? std::optional<KeyRemoval>(KeyRemoval{selection, kind}) : std::nullopt;
    }
    const std::optional<TextRange> deleted = rangeDeletedByKey(event, line);
    return deleted ? std::optional<KeyRemoval>(KeyRemoval{*deleted}) : std::nullopt;
}

} // namespace forms
