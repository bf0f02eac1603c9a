#include "forms/text_box.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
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
#include "forms/whole_character_limit.h"

namespace forms {
namespace {

constexpr int Backspace = 8;
constexpr int CarriageReturn = 13;
constexpr int Escape = 27;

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

// Events by which the user reaches the part of a multi-line box's text beyond its view.
bool reachesBeyondView(const QEvent& event) {
    switch (event.type()) {
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::DragEnter:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

bool isMouseOrDropEdit(const QEvent& event) {
    switch (event.type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonPress:
        // The middle button pastes the selection on X11.
        return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
    default:
        return false;
    }
}

// The printable character that the key's text begins with, or a null character.
QChar printableCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7f) {
        return {};
    }
    return text.at(0);
}

// Alt and Alt+Shift make menu and window keys, which type nothing. AltGr still types: Windows
// reports it as Ctrl+Alt, X11 as a modifier of its own.
bool withAlt(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier);
}

// How many characters of the text from `at` make one character as a key types it: a surrogate
// pair, and a CR LF, which Enter types, are one.
qsizetype characterLength(QStringView text, qsizetype at) {
    const QStringView rest = text.sliced(at);
    if (rest.startsWith(u"\r\n") ||
        (rest.size() > 1 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate())) {
        return 2;
    }
    return 1;
}

bool isLineBreak(QStringView character) {
    return character.startsWith(u'\r') || character.startsWith(u'\n');
}

char32_t codePoint(QStringView character) {
    return character.size() == 2 && character[0].isHighSurrogate()
               ? QChar::surrogateToUcs4(character[0], character[1])
               : character[0].unicode();
}

// The key code that Qt reports for a key typing the character without an input method: Enter
// for a line break, a digit's digit key, and otherwise the character's upper-case form, kept
// as it is where that leaves Latin-1 (Qt::Key_Aacute for "\u00e1", Qt::Key_ydiaeresis).
int keyTyping(QStringView character) {
    if (isLineBreak(character)) {
        return Qt::Key_Return;
    }
    const char32_t c = codePoint(character);
    if (QChar::isDigit(c)) {
        return Qt::Key_0 + QChar::digitValue(c);
    }
    const char32_t upper = QChar::toUpper(c);
    return c < 0x100 && upper >= 0x100 ? int(c) : int(upper);
}

// The KeyPress code of the character: Enter's for a line break, else its code point.
int keyPressCode(QStringView character) {
    return isLineBreak(character) ? CarriageReturn : int(codePoint(character));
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
        headOnly_ = s.scrollBars == ScrollBars::None;
        // The editor itself turns CR LF, CR and LF into line breaks, all at once.
        text_ = definition.caption;
        pairs_.reset(text_);
        shownEnd_ = text_.size();
        area_->setPlainText(text_);
        viewport_ = area_->viewport();
        viewport_->installEventFilter(this);
        connect(area_->document(), &QTextDocument::contentsChange, this,
                &TextBox::noteEditorChange);
        connect(area_, &QPlainTextEdit::textChanged, this, &TextBox::userEditedArea);
    } else {
        line_ = static_cast<QLineEdit*>(widget());
        line_->setMaxLength(maxLength_ > 0 ? maxLength_ : std::numeric_limits<int>::max());
        line_->setFrame(s.border != Border::None);
        line_->setText(definition.caption);
        line_->setCursorPosition(0);
        if (maxLength_ > 0) {
            line_->setValidator(new WholeCharacterLimit(*line_));
        }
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
        // Cut at the limit between whole characters, as the user's insertions are.
        line_->setText(text.left(WholeCharacterLimit::fittingLength(text, line_->maxLength())));
        line_->setCursorPosition(0);
    } else {
        // Away from the user, a box without scroll bars needs only the lines in its view.
        showText(text, headOnly_ && !area_->hasFocus() ? headEnd(text) : text.size());
        area_->moveCursor(QTextCursor::Start);
        area_->document()->clearUndoRedoStacks();
    }
    settingText_ = false;
    raiseChange();
}

// Brings the editor from text_ up to shownEnd_ to text up to shownEnd, changing only the part of
// the document that differs; text_ becomes text.
void TextBox::showText(const QString& text, qsizetype shownEnd) {
    const bool same =
        text.size() == text_.size() && (text.constData() == text_.constData() || text == text_);
    qsizetype prefix = text.size();
    qsizetype suffix = 0;
    if (!same) {
        prefix = LineBreakText::commonPrefix(text_, text);
        suffix = LineBreakText::commonSuffix(QStringView(text_).sliced(prefix),
                                             QStringView(text).sliced(prefix));
    }
    if (!same || shownEnd != shownEnd_) {
        const QStringView before = QStringView(text_).first(shownEnd_);
        const QStringView after = QStringView(text).first(shownEnd);
        qsizetype head = std::min({prefix, before.size(), after.size()});
        qsizetype tail = before.size() == text_.size() && after.size() == text.size()
                             ? suffix
                             : LineBreakText::commonSuffix(before.sliced(head), after.sliced(head));
        // A CR or LF at the edge of the kept parts may pair up differently: it is replaced too.
        if (head > 0 && before[head - 1] == u'\r') {
            --head;
        }
        if (tail > 0 && before[before.size() - tail] == u'\n') {
            --tail;
        }
        replaceInEditor(pairs_.toDisplay(head), pairs_.toDisplay(before.size() - tail),
                        after.sliced(head, after.size() - tail - head));
    }
    if (!same) {
        pairs_.replace(text, prefix, text_.size() - suffix, text.size() - suffix - prefix);
    }
    text_ = text;
    shownEnd_ = shownEnd;
    chooseWrapping();
}

// Qt looks for a word boundary across the whole of a run without one before it breaks the run
// anywhere, once for every line it wraps: a long enough run would hold the program for seconds.
// Such a text wraps anywhere; every other text at word boundaries, an overlong word anywhere.
void TextBox::chooseWrapping() {
    if (area_->lineWrapMode() == QPlainTextEdit::NoWrap) {
        return;
    }
    constexpr qsizetype LongRun = 10000;
    bool longRun = false;
    qsizetype run = 0;
    for (qsizetype i = 0; i < shownEnd_ && !longRun; ++i) {
        const QChar c = text_.at(i);
        run = c.isSpace() || LineBreakText::isBreak(c) ? 0 : run + 1;
        longRun = run > LongRun;
    }
    const QTextOption::WrapMode mode =
        longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (area_->wordWrapMode() != mode) {
        area_->setWordWrapMode(mode);
    }
}

// Code's edit of the editor's document: no undo step, and the editor converts the breaks.
void TextBox::replaceInEditor(int from, int to, QStringView inserted) {
    QTextDocument* document = area_->document();
    if (from == 0 && to == document->characterCount() - 1) {
        area_->setPlainText(inserted.toString());
        return;
    }
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    if (inserted.isEmpty()) {
        cursor.removeSelectedText();
    } else {
        cursor.insertText(inserted.toString());
    }
    document->setUndoRedoEnabled(undo);
}

// The whole text in the editor of a box that held only the lines in view; caret and view stay.
void TextBox::showWholeText() {
    if (area_ == nullptr || shownEnd_ == text_.size()) {
        return;
    }
    const bool setting = std::exchange(settingText_, true);
    showText(text_, text_.size());
    settingText_ = setting;
}

// Where the lines that a box without scroll bars shows end: as many lines as fit its height,
// and no more characters than fit them, since a visible character takes at least a pixel.
qsizetype TextBox::headEnd(const QString& text) const {
    const int lines = area_->height() / std::max(1, QFontMetrics(area_->font()).lineSpacing()) + 2;
    const qsizetype limit =
        std::min<qsizetype>(text.size(), qsizetype(lines) * std::max(1, area_->width()));
    int breaks = 0;
    for (qsizetype i = 0; i < limit; ++i) {
        if (!LineBreakText::isBreak(text[i])) {
            continue;
        }
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        }
        if (++breaks == lines) {
            return i + 1;
        }
    }
    // Never between the CR and the LF of one break.
    const bool inBreak =
        limit > 0 && limit < text.size() && text[limit - 1] == u'\r' && text[limit] == u'\n';
    return inBreak ? limit + 1 : limit;
}

void TextBox::setLocked(bool locked) {
    locked_ = locked;
}

void TextBox::raiseChange() {
    if (mayRaise()) {
        Q_EMIT Change();
    }
}

// Gathers the document's reports of one user edit into one range.
void TextBox::noteEditorChange(int position, int removed, int added) {
    if (settingText_) {
        return;
    }
    EditorChange& c = pending_;
    if (c.from < 0) {
        c = EditorChange{position, removed, added};
        return;
    }
    const int end = c.from + c.added;
    const int from = std::min(c.from, position);
    c.removed += (c.from - from) + std::max(0, position + removed - end);
    c.added = std::max(end, position + removed) + added - removed - from;
    c.from = from;
}

// After the user's edit: only the range the document reports is read and compared, and the
// text outside the edit keeps every character, each kind of break included.
void TextBox::userEditedArea() {
    const EditorChange change = std::exchange(pending_, EditorChange{});
    if (settingText_ || change.from < 0) {
        return;
    }
    const int shownLength = pairs_.toDisplay(shownEnd_);
    const int documentLength = area_->document()->characterCount() - 1;
    int from = std::min(change.from, shownLength);
    int oldEnd = std::min(change.from + change.removed, shownLength);
    int newEnd = std::min(change.from + change.added, documentLength);
    if (from > newEnd || shownLength - oldEnd != documentLength - newEnd) {
        from = 0; // a report that does not add up: compare everything
        oldEnd = shownLength;
        newEnd = documentLength;
    }
    const qsizetype textFrom = pairs_.toText(from);
    const QString before = LineBreakText::toDisplay(
        QStringView(text_).sliced(textFrom, pairs_.toText(oldEnd) - textFrom));
    const LineBreakText::Edit edit = LineBreakText::difference(before, editorText(from, newEnd));
    if (edit.isEmpty()) {
        return;
    }
    const qsizetype editFrom = pairs_.toText(from + edit.from);
    const qsizetype editTo = pairs_.toText(from + edit.to);
    QString inserted = edit.inserted;
    inserted.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Built anew in one copy: the text is shared with the record, so it never changes in place.
    QString edited;
    edited.reserve(text_.size() - (editTo - editFrom) + inserted.size());
    edited.append(QStringView(text_).first(editFrom)).append(inserted);
    edited.append(QStringView(text_).sliced(editTo));
    text_ = std::move(edited);
    pairs_.replace(text_, editFrom, editTo, inserted.size());
    shownEnd_ += inserted.size() - (editTo - editFrom);
    if (inserted.isEmpty()) {
        joinBreaksThatBecamePair(editFrom);
    }
    if (inserted.size() > 1) {
        chooseWrapping(); // a paste
    }
    raiseChange();
}

// A deletion between a lone CR and a lone LF makes them one CR LF, which shows as one break.
void TextBox::joinBreaksThatBecamePair(qsizetype textPosition) {
    if (textPosition == 0 || textPosition >= text_.size() || text_.at(textPosition - 1) != u'\r' ||
        text_.at(textPosition) != u'\n') {
        return;
    }
    const int second = pairs_.toDisplay(textPosition);
    const bool setting = std::exchange(settingText_, true);
    QTextCursor cursor(area_->document());
    cursor.setPosition(second);
    cursor.setPosition(second + 1, QTextCursor::KeepAnchor);
    cursor.joinPreviousEditBlock(); // one undo step with the user's deletion
    cursor.removeSelectedText();
    cursor.endEditBlock();
    settingText_ = setting;
}

// The document's characters [from, to), each line break as "\n".
QString TextBox::editorText(int from, int to) const {
    QTextCursor cursor(area_->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    QString shown = cursor.selectedText();
    shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return shown;
}

int TextBox::selStart() const {
    if (line_) {
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    }
    return static_cast<int>(pairs_.toText(area_->textCursor().selectionStart()));
}

void TextBox::setSelStart(int position) {
    const int clamped = std::clamp(position, 0, static_cast<int>(text().size()));
    if (line_) {
        line_->setCursorPosition(clamped);
        return;
    }
    if (clamped > shownEnd_) {
        showWholeText();
    }
    QTextCursor cursor = area_->textCursor();
    cursor.setPosition(pairs_.toDisplay(clamped));
    area_->setTextCursor(cursor);
}

int TextBox::selLength() const {
    if (line_) {
        return static_cast<int>(line_->selectedText().size());
    }
    const QTextCursor cursor = area_->textCursor();
    return static_cast<int>(pairs_.toText(cursor.selectionEnd()) -
                            pairs_.toText(cursor.selectionStart()));
}

void TextBox::setSelLength(int length) {
    const int start = selStart();
    const int end = std::clamp(start + length, start, static_cast<int>(text().size()));
    if (line_) {
        line_->setSelection(start, end - start);
        return;
    }
    if (end > shownEnd_) {
        showWholeText();
    }
    QTextCursor cursor = area_->textCursor();
    cursor.setPosition(pairs_.toDisplay(start));
    cursor.setPosition(pairs_.toDisplay(end), QTextCursor::KeepAnchor);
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
    // Ctrl and Ctrl+Shift make shortcuts: a letter gives its control code, and the editor types
    // nothing for them but a formatting character (a zero-width joiner, ...).
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool shortcut =
        held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier);
    if (shortcut && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key - Qt::Key_A + 1; // Ctrl+A is 1, Ctrl+V 22, Ctrl+X 24
    }
    const QChar c = printableCharacter(event);
    if (c.isNull() || withAlt(event) || (shortcut && c.category() != QChar::Other_Format)) {
        return -1;
    }
    return c.unicode();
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
    return characterOf(event) >= 0x20;
}

// KeyDown, then KeyPress for a key that gives a character (keyAscii -1 for one that gives none),
// both before the key acts. A handler may end the program in between.
void TextBox::raiseKey(int key, Qt::KeyboardModifiers modifiers, int keyAscii) {
    if (mayRaise()) {
        Q_EMIT KeyDown(key, modifiers);
    }
    if (keyAscii >= 0 && mayRaise()) {
        Q_EMIT KeyPress(keyAscii);
    }
}

bool TextBox::handleKey(QKeyEvent& event) {
    if (!widget()->isEnabled() || event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        return false;
    }
    raiseKey(event.key(), event.modifiers(), characterOf(event));
    // An Alt key that carries a character types nothing.
    if (withAlt(event) && !printableCharacter(event).isNull()) {
        return true;
    }
    // The handlers above may have locked the box: then this very key is refused.
    if ((locked_ && editsText(event)) || removalRefused(event)) {
        return true;
    }
    return runClipboardKey(event);
}

// An input method's commit is typed character by character, each judged as a typed key is, with
// the caret where the accepted ones before it left it; what the input method replaces around the
// caret goes with the first accepted character. The event itself goes on with the preedit alone.
bool TextBox::takeInputMethodText(QInputMethodEvent& event) {
    const QString commit = event.commitString();
    Replacement replacement{event.replacementStart(), event.replacementLength()};
    for (qsizetype at = 0; at < commit.size();) {
        const QStringView character = QStringView(commit).sliced(at, characterLength(commit, at));
        at += character.size();
        if (typeCommitted(character, replacement)) {
            replacement = {};
        }
    }
    // A replacement without a commit deletes, as input methods do to correct what they typed.
    if (commit.isEmpty() && replacement.length > 0 && !locked_ &&
        !replacementRefused(replacement, {})) {
        QInputMethodEvent deletion;
        deletion.setCommitString(QString(), replacement.start, replacement.length);
        passToEditor(deletion);
    }
    event.setCommitString(QString());
    return hidePreedit(event);
}

bool TextBox::typeCommitted(QStringView character, Replacement replacement) {
    raiseKey(keyTyping(character), Qt::NoModifier, keyPressCode(character));
    // The handlers above may have locked the box: then this very character is refused.
    if (locked_ || replacementRefused(replacement, character)) {
        return false;
    }
    // The multi-line editor makes each CR and each LF a break: a break is typed as Enter types it.
    const QString typed =
        isMultiLine() && isLineBreak(character) ? QStringLiteral("\n") : character.toString();
    QInputMethodEvent commit;
    commit.setCommitString(typed, replacement.start, replacement.length);
    passToEditor(commit);
    return true;
}

// The removal check judges what an input method replaces in a one-line box as a deletion of
// those characters of text(); a selection, which the editor removes first, is counted in.
bool TextBox::replacementRefused(Replacement replacement, QStringView inserted) const {
    if (!line_ || !removalCheck_ || replacement.length <= 0) {
        return false;
    }
    QString text = line_->text();
    const int start = selStart();
    const int selected = selLength();
    // The input method counts around the caret in the text without the selection.
    const auto inText = [&](int position) {
        position = std::clamp(position, 0, static_cast<int>(text.size()) - selected);
        return position <= start ? position : position + selected;
    };
    const int from = inText(start + replacement.start);
    const int to = inText(start + replacement.start + replacement.length);
    const TextRange range = selected > 0
                                ? TextRange{std::min(from, start), std::max(to, start + selected)}
                                : TextRange{from, to};
    const KeyRemoval removal{range, KeyRemoval::Kind::Deletion};
    text.replace(range.start, range.end - range.start, inserted.data(), inserted.size());
    return removalCheck_(removal, text);
}

// A preedit shows where typing would go without removing anything: not in a locked box, and not
// over a selection, which the editor would take out for it. One shown before goes then.
bool TextBox::hidePreedit(const QInputMethodEvent& event) {
    if (event.preeditString().isEmpty() || (!locked_ && selLength() == 0)) {
        return false;
    }
    QInputMethodEvent none;
    passToEditor(none);
    return true;
}

void TextBox::passToEditor(QInputMethodEvent& event) {
    const bool passing = std::exchange(passingInputMethod_, true);
    QCoreApplication::sendEvent(editor(), &event);
    passingInputMethod_ = passing;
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
    const std::optional<KeyRemoval> removal = removalByKey(event, {line_->text(), cursor, anchor});
    return removal && removalCheck_(*removal, textAfter(*removal));
}

// The text that the removal leaves in a one-line box: the range removed, and for a paste as much
// of the clipboard's text as the box's maximum length leaves room for in its place, in whole
// characters, as the line editor inserts it.
QString TextBox::textAfter(const KeyRemoval& removal) const {
    QString text = line_->text();
    text.remove(removal.range.start, removal.range.end - removal.range.start);
    if (removal.kind == KeyRemoval::Kind::Paste) {
        const QString pasted = QGuiApplication::clipboard()->text();
        text.insert(removal.range.start,
                    QStringView(pasted).left(WholeCharacterLimit::fittingLength(
                        pasted, line_->maxLength() - text.size())));
    }
    return text;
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
    if (headOnly_ && reachesBeyondView(*event)) {
        showWholeText();
    }
    if (event->type() == QEvent::KeyPress && watched == widget()) {
        return handleKey(*static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::InputMethod && watched == widget() && !passingInputMethod_) {
        return takeInputMethodText(*static_cast<QInputMethodEvent*>(event));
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
