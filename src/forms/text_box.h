#pragma once

#include <functional>
#include <limits>

#include "forms/control.h"
#include "forms/crlf_pairs.h"
#include "forms/key_removal.h"

class QContextMenuEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace forms {

// A one-line or multi-line text box.
// - Change after every change of the text, by the user or by code; text set by code puts the
//   caret at 0 before Change runs.
// - KeyDown for every key, KeyPress for every key that gives a character (Backspace, Ctrl+V and
//   Ctrl+X among them), both before the key acts: a handler that locks the box refuses that key.
// - Text that an input method commits (a letter made with a dead key or Compose) is typed as keys
//   type it: each character raises KeyDown with the key that types it (Qt::Key_Aacute for
//   "\u00e1", no modifiers) and KeyPress with its code, then the lock decides for it. The
//   preedit shown before a commit raises nothing and changes no text; a locked box and a
//   selection show none.
// - A locked box refuses every edit by the user while its caret moves and text can be selected
//   and copied; text set by code still takes effect.
// - A one-line box with a length limit (UTF-16 units) takes a character whole or not at all:
//   what is typed, pasted, dropped or committed is cut at the limit between whole characters,
//   and an insertion of which nothing fits changes nothing and raises no Change. Text set by
//   code is cut the same way.
// - A multi-line box keeps its text exactly: Enter types CR LF, and every character that code
//   sets reads back unchanged, each CR LF, CR and LF showing as one line break; a user's edit
//   changes only the characters the user changed.
// - Text set by code changes only the part of the editor's document that differs, nothing when
//   the text is the same. A multi-line box without scroll bars holds only the lines in its view
//   until the user reaches into it (focus, mouse, wheel) or code moves the caret further.
class TextBox final : public Control {
    Q_OBJECT

public:
    TextBox(Form& form, const ControlDef& definition, QWidget* parent);

    bool isMultiLine() const { return area_ != nullptr; }
    QString text() const;
    void setText(const QString& text);
    bool locked() const { return locked_; }
    void setLocked(bool locked);
    int maxLength() const { return maxLength_; }

    // The caret is the start of the selection; positions count characters of text().
    int selStart() const;
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;

    // The character code a key gives, or -1 for keys that give none.
    static int characterOf(const QKeyEvent& event);

    // Asked, after KeyDown and KeyPress, before a key that removes more than typing, Backspace
    // and Delete do (to a word's or the line's end, the whole line, cut, paste over a
    // selection) acts on a one-line box: the characters [start, end) of text() it would
    // remove, whatever the platform binds the key to, and the whole text that it would leave.
    // Returning true refuses the key. What an input method replaces or deletes around the caret
    // is asked as a deletion of those characters.
    using RemovalCheck = std::function<bool(const KeyRemoval& removal, const QString& textAfter)>;
    void setRemovalCheck(RemovalCheck check);

Q_SIGNALS:
    void Change();
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void KeyPress(int keyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }

private:
    // What an input method's commit replaces around the caret: characters [caret + start,
    // caret + start + length), counted in the text without the selection.
    struct Replacement {
        int start = 0;
        int length = 0;
    };

    void raiseKey(int key, Qt::KeyboardModifiers modifiers, int keyAscii);
    bool handleKey(QKeyEvent& event);
    bool takeInputMethodText(QInputMethodEvent& event);
    bool typeCommitted(QStringView character, Replacement replacement);
    bool replacementRefused(Replacement replacement, QStringView inserted) const;
    bool hidePreedit(const QInputMethodEvent& event);
    void passToEditor(QInputMethodEvent& event);
    bool editsText(const QKeyEvent& event) const;
    bool runClipboardKey(const QKeyEvent& event);
    bool removalRefused(const QKeyEvent& event) const;
    QString textAfter(const KeyRemoval& removal) const;
    void showContextMenu(QContextMenuEvent& event);
    void noteEditorChange(int position, int removed, int added);
    void userEditedArea();
    void joinBreaksThatBecamePair(qsizetype textPosition);
    QString editorText(int from, int to) const;
    void showText(const QString& text, qsizetype shownEnd);
    void replaceInEditor(int from, int to, QStringView inserted);
    void showWholeText();
    void chooseWrapping();
    qsizetype headEnd(const QString& text) const;
    void raiseChange();
    QWidget* editor() const;

    // A range of the editor's document that changed: [from, from + removed) of the document as
    // the box last saw it is now [from, from + added).
    struct EditorChange {
        int from = -1;
        int removed = 0;
        int added = 0;
    };

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* area_ = nullptr;
    QWidget* viewport_ = nullptr; // multi-line: the editor's viewport, which takes the mouse
    QString text_;                // multi-line: the true text
    CrLfPairs pairs_;             // multi-line: the CR LF of text_, each one line break shown
    qsizetype shownEnd_ = 0;      // multi-line: the editor holds text_ up to here
    bool headOnly_ = false;       // multi-line without scroll bars: may hold only the lines in view
    EditorChange pending_;        // multi-line: what the user's edit changed so far
    RemovalCheck removalCheck_;
    int maxLength_ = 0;
    bool locked_ = false;
    bool settingText_ = false;
    bool passingInputMethod_ = false; // an input method's event that the box has judged
};

} // namespace forms
