#include "forms/text_box.h"

#include <array>

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "forms/key_removal.h"
#include "forms/line_break_text.h"

namespace forms {
namespace {

constexpr int Backspace = 8;
constexpr int CarriageReturn = 13;
constexpr int Escape = 27;

// The editor's text with every paragraph and line separator as "\n".
QString editorText(const QPlainTextEdit& area) {
    QString shown = area.document()->toRawText();
    shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    shown.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return shown;
}

// Standard shortcuts that change the text.
constexpr std::array EditingShortcuts = {
    QKeySequence::Paste,
    QKeySequence::Cut,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Delete,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::InsertParagraphSeparator,
    QKeySequence::InsertLineSeparator,
};

bool isMouseOrDropEdit(const QEvent& event) {
    switch (event.type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonPress:
        // The middle button pastes the selection on X11.
        return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
    default:
        return false;
    }
}

} // namespace

TextBox::TextBox(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition,
              definition.settings.multiLine ? static_cast<QWidget*>(new QPlainTextEdit(parent))
                                            : static_cast<QWidget*>(new QLineEdit(parent)),
              Color::system(Color::Role::Window), Color::system(Color::Role::WindowText))
    , maxLength_(definition.settings.maxLength)
    , locked_(definition.settings.locked) {
    const ControlSettings& s = definition.settings;
    if (s.multiLine) {
        area_ = static_cast<QPlainTextEdit*>(widget());
        area_->setTabChangesFocus(true);
        const bool horizontal =
            s.scrollBars == ScrollBars::Horizontal || s.scrollBars == ScrollBars::Both;
        const bool vertical =
            s.scrollBars == ScrollBars::Vertical || s.scrollBars == ScrollBars::Both;
        area_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        area_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
        area_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
        if (s.border == Border::None) {
            area_->setFrameShape(QFrame::NoFrame);
        }
        text_ = definition.caption;
        shown_ = LineBreakText::toDisplay(text_);
        area_->setPlainText(shown_);
        viewport_ = area_->viewport();
        viewport_->installEventFilter(this);
        connect(
            area_->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int) { changedFrom_ = std::min(changedFrom_, position); });
        connect(area_, &QPlainTextEdit::textChanged, this, &TextBox::userEditedArea);
    } else {
        line_ = static_cast<QLineEdit*>(widget());
        line_->setMaxLength(maxLength_ > 0 ? maxLength_ : std::numeric_limits<int>::max());
        line_->setFrame(s.border != Border::None);
        line_->setText(definition.caption);
        line_->setCursorPosition(0);
        connect(line_, &QLineEdit::textEdited, this, &TextBox::raiseChange);
    }
    if (s.alignment != Alignment::Left && line_ != nullptr) {
        line_->setAlignment(s.alignment == Alignment::Right ? Qt::AlignRight : Qt::AlignHCenter);
    }
    widget()->installEventFilter(this);
}

QWidget* TextBox::editor() const {
    return widget();
}

QString TextBox::text() const {
    return line_ ? line_->text() : text_;
}

void TextBox::setText(const QString& text) {
    settingText_ = true;
    if (line_) {
        line_->setText(text);
        line_->setCursorPosition(0);
    } else {
        text_ = text;
        shown_ = LineBreakText::toDisplay(text);
        area_->setPlainText(shown_);
        area_->moveCursor(QTextCursor::Start);
        changedFrom_ = std::numeric_limits<int>::max();
    }
    settingText_ = false;
    raiseChange();
}

void TextBox::setLocked(bool locked) {
    locked_ = locked;
}

void TextBox::raiseChange() {
    if (mayRaise()) {
        Q_EMIT Change();
    }
}

void TextBox::userEditedArea() {
    if (settingText_) {
        return;
    }
    const QString now = editorText(*area_);
    const LineBreakText::Edit edit = LineBreakText::difference(shown_, now, changedFrom_);
    changedFrom_ = std::numeric_limits<int>::max();
    if (edit.isEmpty()) {
        return;
    }
    text_ = LineBreakText::apply(text_, edit);
    shown_ = now;
    raiseChange();
}

int TextBox::selStart() const {
    if (line_) {
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    }
    return LineBreakText::toTextPosition(text_, area_->textCursor().selectionStart());
}

void TextBox::setSelStart(int position) {
    const int clamped = std::clamp(position, 0, static_cast<int>(text().size()));
    if (line_) {
        line_->setCursorPosition(clamped);
        return;
    }
    QTextCursor cursor = area_->textCursor();
    cursor.setPosition(LineBreakText::toDisplayPosition(text_, clamped));
    area_->setTextCursor(cursor);
}

int TextBox::selLength() const {
    if (line_) {
        return static_cast<int>(line_->selectedText().size());
    }
    const QTextCursor cursor = area_->textCursor();
    return LineBreakText::toTextPosition(text_, cursor.selectionEnd()) -
           LineBreakText::toTextPosition(text_, cursor.selectionStart());
}

void TextBox::setSelLength(int length) {
    const int start = selStart();
    const int end = std::clamp(start + length, start, static_cast<int>(text().size()));
    if (line_) {
        line_->setSelection(start, end - start);
        return;
    }
    QTextCursor cursor = area_->textCursor();
    cursor.setPosition(LineBreakText::toDisplayPosition(text_, start));
    cursor.setPosition(LineBreakText::toDisplayPosition(text_, end), QTextCursor::KeepAnchor);
    area_->setTextCursor(cursor);
}

QString TextBox::selText() const {
    return text().mid(selStart(), selLength());
}

int TextBox::characterOf(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (key == Qt::Key_Backspace) {
        return Backspace;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return CarriageReturn;
    }
    if (key == Qt::Key_Escape) {
        return Escape;
    }
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (control && !modifiers.testFlag(Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key - Qt::Key_A + 1; // Ctrl+A is 1, Ctrl+V 22, Ctrl+X 24
    }
    if (control || modifiers.testFlag(Qt::MetaModifier)) {
        return -1;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return -1;
    }
    const char16_t c = text.at(0).unicode();
    return c < 0x20 || c == 0x7f ? -1 : c;
}

bool TextBox::editsText(const QKeyEvent& event) const {
    for (const QKeySequence::StandardKey shortcut : EditingShortcuts) {
        if (event.matches(shortcut)) {
            return true;
        }
    }
    const int key = event.key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        return true;
    }
    if (key == Qt::Key_Insert && event.modifiers().testFlag(Qt::ShiftModifier)) {
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return isMultiLine();
    }
    const int c = characterOf(event);
    return c >= 0x20 && !event.modifiers().testFlag(Qt::ControlModifier);
}

bool TextBox::handleKey(QKeyEvent& event) {
    if (!widget()->isEnabled() || event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        return false;
    }
    if (mayRaise()) {
        Q_EMIT KeyDown(event.key(), event.modifiers());
    }
    const int c = characterOf(event);
    if (c >= 0 && mayRaise()) {
        Q_EMIT KeyPress(c);
    }
    // The handlers above may have locked the box: then this very key is refused.
    if ((locked_ && editsText(event)) || removalRefused(event)) {
        return true;
    }
    return runClipboardKey(event);
}

void TextBox::setRemovalCheck(RemovalCheck check) {
    removalCheck_ = std::move(check);
}

bool TextBox::removalRefused(const QKeyEvent& event) const {
    if (!line_ || !removalCheck_) {
        return false;
    }
    const int cursor = line_->cursorPosition();
    const int anchor = !line_->hasSelectedText()           ? cursor
                       : cursor == line_->selectionStart() ? line_->selectionEnd()
                                                           : line_->selectionStart();
    const std::optional<TextRange> removed =
        rangeRemovedByKey(event, {line_->text(), cursor, anchor});
    return removed && removalCheck_(removed->start, removed->end);
}

bool TextBox::runClipboardKey(const QKeyEvent& event) {
    // Shift+Insert, Shift+Delete and Ctrl+Insert work on every desktop, whatever its key scheme.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool control = modifiers == Qt::ControlModifier;
    if (event.key() == Qt::Key_Insert && shift) {
        line_ ? line_->paste() : area_->paste();
    } else if (event.key() == Qt::Key_Delete && shift) {
        line_ ? line_->cut() : area_->cut();
    } else if (event.key() == Qt::Key_Insert && control) {
        line_ ? line_->copy() : area_->copy();
    } else {
        return false;
    }
    return true;
}

void TextBox::showContextMenu(QContextMenuEvent& event) {
    // Qt leaves the editing entries out of a read-only editor's menu: a locked box is read-only
    // for as long as its menu is made, so the menu offers only copying and selecting.
    QMenu* menu = nullptr;
    if (line_) {
        line_->setReadOnly(locked_);
        menu = line_->createStandardContextMenu();
        line_->setReadOnly(false);
    } else {
        area_->setReadOnly(locked_);
        menu = area_->createStandardContextMenu(event.pos());
        area_->setReadOnly(false);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    // Compared by address only: events still arrive while the editor is being destroyed.
    if (watched != widget() && watched != viewport_) {
        return false;
    }
    if (event->type() == QEvent::KeyPress && watched == widget()) {
        return handleKey(*static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::ContextMenu && widget()->isEnabled()) {
        showContextMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    }
    if (locked_ && isMouseOrDropEdit(*event)) {
        event->ignore();
        return true;
    }
    return false;
}

} // namespace forms
