#pragma once

#include <functional>
#include <limits>

#include "forms/control.h"

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace forms {

// A one-line or multi-line text box.
// - Change after every change of the text, by the user or by code; text set by code puts the
//   caret at 0 before Change runs.
// - KeyDown for every key, KeyPress for every key that gives a character (Backspace, Ctrl+V and
//   Ctrl+X among them), both before the key acts: a handler that locks the box refuses that key.
// - A locked box refuses every edit by the user while its caret moves and text can be selected
//   and copied; text set by code still takes effect.
// - A multi-line box keeps its text exactly: Enter types CR LF, and every CR LF, CR and LF that
//   code sets reads back unchanged while each shows as one line break.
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
    // remove, whatever the platform binds the key to. Returning true refuses the key.
    using RemovalCheck = std::function<bool(int start, int end)>;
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
    bool handleKey(QKeyEvent& event);
    bool editsText(const QKeyEvent& event) const;
    bool runClipboardKey(const QKeyEvent& event);
    bool removalRefused(const QKeyEvent& event) const;
    void showContextMenu(QContextMenuEvent& event);
    void userEditedArea();
    void raiseChange();
    QWidget* editor() const;

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* area_ = nullptr;
    QWidget* viewport_ = nullptr; // multi-line: the editor's viewport, which takes the mouse
    QString text_;                // multi-line: the true text
    QString shown_;               // multi-line: what the editor holds, one "\n" per line break
    RemovalCheck removalCheck_;
    int changedFrom_ = std::numeric_limits<int>::max();
    int maxLength_ = 0;
    bool locked_ = false;
    bool settingText_ = false;
};

} // namespace forms
