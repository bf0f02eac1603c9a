/*
 * Tests a text box's keyboard and input-method behaviour through KeyWindow, a form with one box
 * Text1. Its handlers log Change with the caret, KeyDown with the key and KeyPress with the
 * character code, and can lock the box from inside KeyDown or KeyPress. Keys are sent with
 * support::pressKey or QTest, and commits and preedits with support::sendInputMethodText or a
 * QInputMethodEvent. Each test then compares the logged events and the resulting text. The cases
 * fix the order KeyDown, KeyPress, then Change, and show that a lock set by a handler refuses the
 * very key or character that raised it.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "forms/form.h"
#include "forms/ref.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "support/form_driver.h"

namespace {

// A window written the way the program's windows are: typed members, handlers named after
// control and event.
class KeyWindow final : public forms::Form {
public:
    // Chooses which handler, if any, locks the box while a key is being handled. Nowhere leaves
    // the box editable.
    enum class LockIn { Nowhere, KeyDown, KeyPress };

    // Passing true gives a multi-line box with a vertical scroll bar, as the last test uses.
    explicit KeyWindow(forms::Runtime& runtime, bool multiLine = false)
        : forms::Form(runtime, definition(multiLine)) {}

    QStringList events;
    QList<int> keysDown;
    LockIn lockIn = LockIn::Nowhere;

    // Binds by name to the control "Text1" of this form; the handlers reach the box through it.
    forms::Ref<forms::TextBox> Text1{this, "Text1"};

private:
    static forms::FormDef definition(bool multiLine) {
        forms::FormDef form{
            QStringLiteral("KeyWindow"), QStringLiteral("Keys"), 600, 600, 4800, 1500,
            forms::msSansSerif(8)};
        form.controls = {{0,
                          QStringLiteral("Text1"),
                          forms::ControlClass::TextBox,
                          {},
                          120,
                          120,
                          4455,
                          315,
                          QStringLiteral("abc")}};
        form.controls[0].settings.multiLine = multiLine;
        if (multiLine) {
            form.controls[0].settings.scrollBars = forms::ScrollBars::Vertical;
        }
        return form;
    }

    // The form calls this to wire its handlers. All three events of Text1 are connected here.
    void connectEvents() override {
        connect(Text1, &forms::TextBox::Change, this, &KeyWindow::Text1_Change);
        connect(Text1, &forms::TextBox::KeyDown, this, &KeyWindow::Text1_KeyDown);
        connect(Text1, &forms::TextBox::KeyPress, this, &KeyWindow::Text1_KeyPress);
    }

    // selStart is read during Change, so the number shows where the caret stands once the edit is
    // done, e.g. "Change@4" after typing at the end of "abc".
    void Text1_Change() { events.append(QStringLiteral("Change@%1").arg(Text1->selStart())); }
    void Text1_KeyDown(int key, Qt::KeyboardModifiers) {
        events.append(QStringLiteral("KeyDown"));
        keysDown.append(key);
        // The lock is set while the key is being handled, before the box acts on it. The lock
        // tests use this to check that the key is refused.
        if (lockIn == LockIn::KeyDown) {
            Text1->setLocked(true);
        }
    }
    void Text1_KeyPress(int keyAscii) {
        events.append(QStringLiteral("KeyPress%1").arg(keyAscii));
        if (lockIn == LockIn::KeyPress) {
            Text1->setLocked(true);
        }
    }
};

class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.events.clear();
        // The clipboard holds "XY" so that paste cases insert a known text.
        QApplication::clipboard()->setText(QStringLiteral("XY"));
    }
    bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return support::pressKey(window, QStringLiteral("Text1"), key, modifiers);
    }
    bool commit(const QString& text, const QString& preedit = {}) {
        return support::sendInputMethodText(window, QStringLiteral("Text1"), text, preedit);
    }
    // Sets text, caret and selection, then clears both logs. The setText here raises a Change that
    // would otherwise be compared with the next input's events.
    void select(int start, int length, const QString& text = QStringLiteral("abc")) {
        window.Text1->setText(text);
        window.Text1->setSelStart(start);
        window.Text1->setSelLength(length);
        window.events.clear();
        window.keysDown.clear();
    }

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    KeyWindow window{runtime};
};

TEST_F(TextBoxTest, TextSetByCodeRaisesChangeOnceWithTheCaretAtTheStart) {
    // The caret is put at 3 first, to show that setText moves it to 0: the single Change records
    // 0.
    window.Text1->setSelStart(3);
    window.Text1->setText(QStringLiteral("untitled.htm"));
    EXPECT_EQ(window.events, QStringList{QStringLiteral("Change@0")});
    EXPECT_EQ(window.Text1->text(), QStringLiteral("untitled.htm"));
}

struct KeyCase {
    const char* what;
    int caret;
    int selection;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QStringList events;
    QString text;
};

TEST_F(TextBoxTest, EachKeyRaisesItsEventsBeforeItActs) {
    // KeyPress codes are the typed character: 100 for d, 32 for a blank, 8 for Backspace. Ctrl
    // with a letter gives the letter's place in the alphabet: 22 for V, 24 for X. Ctrl+V at caret
    // 1 inserts "XY", giving "aXYbc" with the caret at 3. Shift+Insert at 0 leaves it at 2.
    // Delete, Shift+Delete, Shift+Insert and the arrows raise no KeyPress.
    const std::vector<KeyCase> cases = {
        {"letter", 3, 0, Qt::Key_D, {}, {"KeyDown", "KeyPress100", "Change@4"}, "abcd"},
        {"blank", 0, 0, Qt::Key_Space, {}, {"KeyDown", "KeyPress32", "Change@1"}, " abc"},
        {"backspace", 3, 0, Qt::Key_Backspace, {}, {"KeyDown", "KeyPress8", "Change@2"}, "ab"},
        // The modifier key itself is a key too: its own KeyDown comes first.
        {"ctrl+v",
         1,
         0,
         Qt::Key_V,
         Qt::ControlModifier,
         {"KeyDown", "KeyDown", "KeyPress22", "Change@3"},
         "aXYbc"},
        {"ctrl+x",
         0,
         2,
         Qt::Key_X,
         Qt::ControlModifier,
         {"KeyDown", "KeyDown", "KeyPress24", "Change@0"},
         "c"},
        {"delete", 0, 0, Qt::Key_Delete, {}, {"KeyDown", "Change@0"}, "bc"},
        {"shift+delete",
         0,
         1,
         Qt::Key_Delete,
         Qt::ShiftModifier,
         {"KeyDown", "KeyDown", "Change@0"},
         "bc"},
        {"shift+insert",
         0,
         0,
         Qt::Key_Insert,
         Qt::ShiftModifier,
         {"KeyDown", "KeyDown", "Change@2"},
         "XYabc"},
        {"left", 2, 0, Qt::Key_Left, {}, {"KeyDown"}, "abc"},
        {"right", 2, 0, Qt::Key_Right, {}, {"KeyDown"}, "abc"},
        {"home", 2, 0, Qt::Key_Home, {}, {"KeyDown"}, "abc"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The clipboard is set again each round because the ctrl+x case cuts "ab" into it, which
        // would change what shift+insert pastes later.
        QApplication::clipboard()->setText(QStringLiteral("XY"));
        window.Text1->setText(QStringLiteral("abc"));
        window.Text1->setSelStart(c.caret);
        window.Text1->setSelLength(c.selection);
        window.events.clear();
        ASSERT_TRUE(press(c.key, c.modifiers));
        EXPECT_EQ(window.events, c.events);
        EXPECT_EQ(window.Text1->text(), c.text);
    }
}

TEST_F(TextBoxTest, HandlerThatLocksTheBoxRefusesThatVeryKey) {
    struct LockCase {
        const char* what;
        KeyWindow::LockIn lockIn;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const std::vector<LockCase> cases = {
        {"letter, key down", KeyWindow::LockIn::KeyDown, Qt::Key_D, {}},
        {"letter, key press", KeyWindow::LockIn::KeyPress, Qt::Key_D, {}},
        {"backspace, key press", KeyWindow::LockIn::KeyPress, Qt::Key_Backspace, {}},
        {"ctrl+v, key press", KeyWindow::LockIn::KeyPress, Qt::Key_V, Qt::ControlModifier},
        {"ctrl+x, key down", KeyWindow::LockIn::KeyDown, Qt::Key_X, Qt::ControlModifier},
        {"delete, key down", KeyWindow::LockIn::KeyDown, Qt::Key_Delete, {}},
        {"shift+delete, key down", KeyWindow::LockIn::KeyDown, Qt::Key_Delete, Qt::ShiftModifier},
        {"shift+insert, key down", KeyWindow::LockIn::KeyDown, Qt::Key_Insert, Qt::ShiftModifier},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.what);
        window.Text1->setLocked(false);
        window.Text1->setText(QStringLiteral("abc"));
        // Caret 1 with one character selected, so every case has something to type over, delete,
        // cut or paste onto. The text must still be "abc" after the key.
        window.Text1->setSelStart(1);
        window.Text1->setSelLength(1);
        window.lockIn = c.lockIn;
        window.events.clear();
        ASSERT_TRUE(press(c.key, c.modifiers));
        EXPECT_EQ(window.Text1->text(), QStringLiteral("abc"));
        EXPECT_FALSE(window.events.contains(QStringLiteral("Change@1")));
    }
}

// Keys that type their text although Ctrl or Meta is held: AltGr arrives as Ctrl+Alt on
// Windows ("@" is AltGr+Q on a German keyboard), Meta keeps the text (Ctrl+Meta+V is no paste
// but a "v"), and Ctrl+Shift types a formatting character such as the zero-width joiner. Each is
// a KeyPress of its character, and a handler that locks the box refuses it like any typed one.
TEST_F(TextBoxTest, CharactersTypedWithCtrlAltOrMetaAreKeyPressesThatALockRefuses) {
    struct TypedCase {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const std::vector<TypedCase> cases = {
        {"altgr+q", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@")},
        {"altgr+e", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("\u20ac")},
        {"meta+a", Qt::Key_A, Qt::MetaModifier, QStringLiteral("a")},
        {"ctrl+meta+v", Qt::Key_V, Qt::ControlModifier | Qt::MetaModifier, QStringLiteral("v")},
        {"ctrl+shift+zwj", Qt::Key_unknown, Qt::ControlModifier | Qt::ShiftModifier,
         QStringLiteral("\u200d")},
        // AltGr on X11 is a modifier of its own.
        {"x11 altgr+q", Qt::Key_Q, Qt::GroupSwitchModifier, QStringLiteral("@")},
    };
    // QTest::sendKeyEvent is given the character text along with key and modifiers, so "@" arrives
    // with Ctrl+Alt held as the case describes.
    QWidget* editor = window.Text1->widget();
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs twice. Unlocked, the character goes in after "a" at caret 1; with
        // KeyPress locking the box, the text stays "abc".
        for (const auto lockIn : {KeyWindow::LockIn::Nowhere, KeyWindow::LockIn::KeyPress}) {
            window.Text1->setLocked(false);
            window.Text1->setText(QStringLiteral("abc"));
            window.Text1->setSelStart(1);
            window.lockIn = lockIn;
            window.events.clear();
            QTest::sendKeyEvent(QTest::Click, editor, c.key, c.text, c.modifiers);
            // The KeyPress code is the character's UTF-16 value, so "@" logs KeyPress64.
            EXPECT_TRUE(
                window.events.contains(QStringLiteral("KeyPress%1").arg(c.text[0].unicode())))
                << qPrintable(window.events.join(u' '));
            EXPECT_EQ(window.Text1->text(),
                      lockIn == KeyWindow::LockIn::Nowhere
                          ? QStringLiteral("a") + c.text + QStringLiteral("bc")
                          : QStringLiteral("abc"));
        }
    }
    window.lockIn = KeyWindow::LockIn::Nowhere;
    window.Text1->setLocked(false);
}

// Alt, and Alt with Shift, make the keys of menus and of the window manager: a key pressed with
// them comes as a KeyDown, gives no KeyPress and types nothing.
TEST_F(TextBoxTest, KeysPressedWithAltTypeNothing) {
    struct AltCase {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const std::vector<AltCase> cases = {
        {"alt+n", Qt::Key_N, Qt::AltModifier, QStringLiteral("n")},
        {"alt+shift+n", Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("N")},
        {"alt+1", Qt::Key_1, Qt::AltModifier, QStringLiteral("1")},
        {"alt+blank", Qt::Key_Space, Qt::AltModifier, QStringLiteral(" ")},
        {"alt+meta+n", Qt::Key_N, Qt::AltModifier | Qt::MetaModifier, QStringLiteral("n")},
    };
    for (const AltCase& c : cases) {
        SCOPED_TRACE(c.what);
        window.Text1->setText(QStringLiteral("abc"));
        window.Text1->setSelStart(3);
        window.events.clear();
        QTest::sendKeyEvent(QTest::Click, window.Text1->widget(), c.key, c.text, c.modifiers);
        QStringList others = window.events; // the modifier keys come as KeyDown too
        // removeAll returns how many entries it removed, which must be at least one. Whatever is
        // left must be empty: no KeyPress and no Change.
        EXPECT_GT(others.removeAll(QStringLiteral("KeyDown")), 0);
        EXPECT_TRUE(others.isEmpty()) << qPrintable(others.join(u' '));
        EXPECT_EQ(window.Text1->text(), QStringLiteral("abc"));
    }
}

TEST_F(TextBoxTest, LockedBoxMovesItsCaretAndLetsTextBeSelectedAndCopied) {
    window.Text1->setText(QStringLiteral("untitled.htm"));
    window.Text1->setLocked(true);
    // In "untitled.htm", position 8 is before "h". Right moves the caret to 9, and two Shift+Right
    // select "ht" at 9 and 10.
    window.Text1->setSelStart(8);
    ASSERT_TRUE(press(Qt::Key_Right));
    EXPECT_EQ(window.Text1->selStart(), 9);
    ASSERT_TRUE(press(Qt::Key_Right, Qt::ShiftModifier));
    ASSERT_TRUE(press(Qt::Key_Right, Qt::ShiftModifier));
    EXPECT_EQ(window.Text1->selText(), QStringLiteral("ht"));
    ASSERT_TRUE(press(Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ht"));
    // Selected leftwards, the caret that handlers read is still the start of the selection.
    ASSERT_TRUE(press(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_LE(window.Text1->selStart(), 9);
    // Typing, pasting, Backspace and undo are all refused by the lock, so the text comes back
    // unchanged.
    ASSERT_TRUE(support::typeText(window, QStringLiteral("Text1"), QStringLiteral("zz")));
    ASSERT_TRUE(press(Qt::Key_V, Qt::ControlModifier));
    ASSERT_TRUE(press(Qt::Key_Backspace));
    ASSERT_TRUE(press(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(window.Text1->text(), QStringLiteral("untitled.htm"));
    // Code still sets the text, and raises Change.
    window.events.clear();
    window.Text1->setText(QStringLiteral("index.htm"));
    EXPECT_EQ(window.Text1->text(), QStringLiteral("index.htm"));
    EXPECT_EQ(window.events, QStringList{QStringLiteral("Change@0")});
}

TEST_F(TextBoxTest, LockedBoxOffersNoEditsInItsContextMenu) {
    // The same box is tried locked, then unlocked, to show that the lock alone decides which edit
    // entries appear.
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "unlocked");
        window.Text1->setText(QStringLiteral("abc"));
        window.Text1->setSelLength(2);
        window.Text1->setLocked(locked);
        QWidget* box = window.Text1->widget();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &event);
        QMenu* menu = nullptr;
        // The menu is looked up as a child of the box and polled until it is visible.
        ASSERT_TRUE(support::waitFor([&] {
            menu = box->findChild<QMenu*>();
            return menu != nullptr && menu->isVisible();
        }));
        // The entries that can be chosen, without their shortcut marks and key names.
        QStringList offered;
        for (QAction* action : menu->actions()) {
            if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
                offered.append(action->text().remove(QLatin1Char('&')).section(u'\t', 0, 0));
            }
        }
        EXPECT_EQ(offered.contains(QStringLiteral("Paste")), !locked);
        EXPECT_EQ(offered.contains(QStringLiteral("Cut")), !locked);
        EXPECT_EQ(offered.contains(QStringLiteral("Delete")), !locked);
        EXPECT_TRUE(offered.contains(QStringLiteral("Copy")));
        // The menu is closed and the loop waits until it is gone, so the next round finds its own
        // menu and not this one.
        menu->close();
        ASSERT_TRUE(support::waitFor([&] { return box->findChild<QMenu*>() == nullptr; }));
    }
}

// Where the editor draws its caret: behind a preedit that it shows.
int caretX(const forms::TextBox& box) {
    // Only the x of the caret rectangle is used; the preedit tests compare it before and after.
    return box.widget()->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

// A letter made with a dead key or Compose, or any text an input method commits, is typed as
// keys type it: each character raises KeyDown with the key that types it and KeyPress with its
// code, before it goes in.
TEST_F(TextBoxTest, EachCharacterAnInputMethodCommitsRaisesTheEventsOfATypedKey) {
    struct CommitCase {
        const char* what;
        int caret;
        int selection;
        QString committed;
        QList<int> keys;
        QStringList events;
        QString text;
    };
    const std::vector<CommitCase> cases = {
        {"acute a",
         3,
         0,
         QStringLiteral("\u00e1"),
         {Qt::Key_Aacute},
         {"KeyDown", "KeyPress225", "Change@4"},
         QStringLiteral("abc\u00e1")},
        {"capital",
         0,
         0,
         QStringLiteral("\u00c9"),
         {Qt::Key_Eacute},
         {"KeyDown", "KeyPress201", "Change@1"},
         QStringLiteral("\u00c9abc")},
        {"y with diaeresis keeps its own key",
         3,
         0,
         QStringLiteral("\u00ff"),
         {Qt::Key_ydiaeresis},
         {"KeyDown", "KeyPress255", "Change@4"},
         QStringLiteral("abc\u00ff")},
        {"a digit of another script",
         3,
         0,
         QStringLiteral("\u0663"),
         {Qt::Key_3},
         {"KeyDown", "KeyPress1635", "Change@4"},
         QStringLiteral("abc\u0663")},
        {"two, one after the other",
         1,
         0,
         QStringLiteral("\u00f1\u00e9"),
         {Qt::Key_Ntilde, Qt::Key_Eacute},
         {"KeyDown", "KeyPress241", "Change@2", "KeyDown", "KeyPress233", "Change@3"},
         QStringLiteral("a\u00f1\u00e9bc")},
        {"a surrogate pair is one character",
         3,
         0,
         QStringLiteral("\U0001F600"),
         {0x1F600},
         {"KeyDown", "KeyPress128512", "Change@5"},
         QStringLiteral("abc\U0001F600")},
        {"over a selection",
         1,
         1,
         QStringLiteral("\u00fc"),
         {Qt::Key_Udiaeresis},
         {"KeyDown", "KeyPress252", "Change@2"},
         QStringLiteral("a\u00fcc")},
    };
    for (const CommitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // select resets the text to "abc" and clears both logs, so keysDown holds only the keys of
        // this commit.
        select(c.caret, c.selection);
        ASSERT_TRUE(commit(c.committed));
        EXPECT_EQ(window.keysDown, c.keys);
        EXPECT_EQ(window.events, c.events);
        EXPECT_EQ(window.Text1->text(), c.text);
    }
}

TEST_F(TextBoxTest, LockedBoxAndAHandlerThatLocksItRefuseACommittedCharacter) {
    struct LockCase {
        const char* what;
        bool locked;
        KeyWindow::LockIn lockIn;
    };
    const std::vector<LockCase> cases = {
        {"locked box", true, KeyWindow::LockIn::Nowhere},
        {"key down", false, KeyWindow::LockIn::KeyDown},
        {"key press", false, KeyWindow::LockIn::KeyPress},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.what);
        window.Text1->setLocked(false);
        select(1, 1);
        window.Text1->setLocked(c.locked);
        window.lockIn = c.lockIn;
        ASSERT_TRUE(commit(QStringLiteral("\u00e1")));
        // KeyDown and KeyPress are still raised for the refused character, but no Change follows,
        // and the selected "b" is kept.
        EXPECT_EQ(window.events, QStringList({"KeyDown", "KeyPress225"}));
        EXPECT_EQ(window.Text1->text(), QStringLiteral("abc"));
        EXPECT_EQ(window.Text1->selText(), QStringLiteral("b"));
    }
    window.lockIn = KeyWindow::LockIn::Nowhere;
    window.Text1->setLocked(false);
}

// Each character is judged where the ones before it left the caret, and what the input method
// replaces goes with the first character let in.
TEST_F(TextBoxTest, EachCommittedCharacterIsJudgedOnItsOwn) {
    // Locks the box for an "x" alone, as a window's guard decides for each key.
    QObject::connect(window.Text1, &forms::TextBox::KeyPress, &window,
                     [this](int keyAscii) { window.Text1->setLocked(keyAscii == 'x'); });
    select(3, 0);
    // "a" goes in at 3 (Change@4), "x" is refused with no Change, and "b" follows at 4 (Change@5),
    // giving "abcab".
    ASSERT_TRUE(commit(QStringLiteral("axb")));
    EXPECT_EQ(window.Text1->text(), QStringLiteral("abcab"));
    EXPECT_EQ(window.events, QStringList({"KeyDown", "KeyPress97", "Change@4", "KeyDown",
                                          "KeyPress120", "KeyDown", "KeyPress98", "Change@5"}));

    // "x" refused, "\u00e9" replaces the "c" in front of the caret.
    select(3, 0);
    QInputMethodEvent replacing;
    replacing.setCommitString(QStringLiteral("x\u00e9"), -1, 1);
    QCoreApplication::sendEvent(window.Text1->widget(), &replacing);
    EXPECT_EQ(window.Text1->text(), QStringLiteral("ab\u00e9"));
    EXPECT_EQ(window.events,
              QStringList({"KeyDown", "KeyPress120", "KeyDown", "KeyPress233", "Change@3"}));
}

// Whether the editor shows a preedit: a caret set anew by code takes it away, and moves.
bool showsPreedit(forms::TextBox& box) {
    // Setting the caret to its own value is still a caret set anew, which takes any preedit away.
    // This call therefore changes the box, and a shown preedit is detected as the caret moving.
    const int caret = caretX(box);
    box.setSelStart(box.selStart());
    return caretX(box) != caret;
}

// The preedit that an input method shows until it commits (a dead key's accent) is no typing: it
// raises nothing and changes no text. It shows where a typed character would go without taking
// anything out, so neither in a locked box nor over a selection, which stays; the commit takes
// it away, also when the character is refused.
TEST_F(TextBoxTest, PreeditRaisesNothingAndShowsOnlyWhereItRemovesNothing) {
    struct PreeditCase {
        const char* what;
        bool locked;
        KeyWindow::LockIn lockIn;
        int selection;
        bool shown;
        QString text;
    };
    const std::vector<PreeditCase> cases = {
        {"unlocked", false, KeyWindow::LockIn::Nowhere, 0, true, QStringLiteral("ab\u00e1c")},
        {"over a selection", false, KeyWindow::LockIn::Nowhere, 1, false,
         QStringLiteral("ab\u00e1")},
        {"locked", true, KeyWindow::LockIn::Nowhere, 0, false, QStringLiteral("abc")},
        {"locked by the commit", false, KeyWindow::LockIn::KeyPress, 0, true,
         QStringLiteral("abc")},
    };
    for (const PreeditCase& c : cases) {
        SCOPED_TRACE(c.what);
        window.Text1->setLocked(false);
        // Caret 2 in "abc"; with a selection of 1, the "c" is selected.
        select(2, c.selection);
        window.Text1->setLocked(c.locked);
        window.lockIn = c.lockIn;
        const int caret = caretX(*window.Text1);
        ASSERT_TRUE(commit({}, QStringLiteral("\u00b4")));
        EXPECT_TRUE(window.events.isEmpty()) << qPrintable(window.events.join(u' '));
        EXPECT_EQ(window.Text1->text(), QStringLiteral("abc"));
        EXPECT_EQ(window.Text1->selLength(), c.selection);
        // The caret moves right only when the preedit is shown. In the case locked by the commit,
        // the box is still unlocked while the preedit shows.
        EXPECT_EQ(caretX(*window.Text1) > caret, c.shown);
        ASSERT_TRUE(commit(QStringLiteral("\u00e1")));
        EXPECT_EQ(window.Text1->text(), c.text);
        // After the commit no preedit is left in any case, including the refused ones.
        EXPECT_FALSE(showsPreedit(*window.Text1));
    }
    window.lockIn = KeyWindow::LockIn::Nowhere;
    window.Text1->setLocked(false);
}

// In a multi-line box too; a line break committed is typed as Enter types it, CR LF.
TEST(MultiLineTextBoxTest, CommittedCharactersAreJudgedAndABreakIsOneCrLf) {
    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    KeyWindow window{runtime, true};
    window.show();
    const QString box = QStringLiteral("Text1");
    window.Text1->setText(QStringLiteral("ab\r\ncd"));
    // "ab\r\ncd" is 6 UTF-16 units long, so caret 6 is its end.
    window.Text1->setSelStart(6);
    window.events.clear();
    ASSERT_TRUE(support::sendInputMethodText(window, box, {}, QStringLiteral("\u00b4")));
    EXPECT_TRUE(window.events.isEmpty());
    ASSERT_TRUE(support::sendInputMethodText(window, box, QStringLiteral("\u00e9\r\nf")));
    EXPECT_EQ(window.Text1->text(), QStringLiteral("ab\r\ncd\u00e9\r\nf"));
    EXPECT_EQ(window.keysDown, QList<int>({Qt::Key_Eacute, Qt::Key_Return, Qt::Key_F}));
    EXPECT_EQ(window.events,
              QStringList({"KeyDown", "KeyPress233", "Change@7", "KeyDown", "KeyPress13",
                           "Change@9", "KeyDown", "KeyPress102", "Change@10"}));
    window.Text1->setLocked(true);
    ASSERT_TRUE(support::sendInputMethodText(window, box, QStringLiteral("\u00e1")));
    EXPECT_EQ(window.Text1->text(), QStringLiteral("ab\r\ncd\u00e9\r\nf"));
}

} // namespace
