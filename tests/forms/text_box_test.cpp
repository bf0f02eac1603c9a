#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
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
    enum class LockIn { Nowhere, KeyDown, KeyPress };

    explicit KeyWindow(forms::Runtime& runtime)
        : forms::Form(runtime, definition()) {}

    QStringList events;
    LockIn lockIn = LockIn::Nowhere;

    forms::Ref<forms::TextBox> Text1{this, "Text1"};

private:
    static forms::FormDef definition() {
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
        return form;
    }

    void connectEvents() override {
        connect(Text1, &forms::TextBox::Change, this, &KeyWindow::Text1_Change);
        connect(Text1, &forms::TextBox::KeyDown, this, &KeyWindow::Text1_KeyDown);
        connect(Text1, &forms::TextBox::KeyPress, this, &KeyWindow::Text1_KeyPress);
    }

    void Text1_Change() { events.append(QStringLiteral("Change@%1").arg(Text1->selStart())); }
    void Text1_KeyDown(int, Qt::KeyboardModifiers) {
        events.append(QStringLiteral("KeyDown"));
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
        QApplication::clipboard()->setText(QStringLiteral("XY"));
    }
    bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return support::pressKey(window, QStringLiteral("Text1"), key, modifiers);
    }

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    KeyWindow window{runtime};
};

TEST_F(TextBoxTest, TextSetByCodeRaisesChangeOnceWithTheCaretAtTheStart) {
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
    QWidget* editor = window.Text1->widget();
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto lockIn : {KeyWindow::LockIn::Nowhere, KeyWindow::LockIn::KeyPress}) {
            window.Text1->setLocked(false);
            window.Text1->setText(QStringLiteral("abc"));
            window.Text1->setSelStart(1);
            window.lockIn = lockIn;
            window.events.clear();
            QTest::sendKeyEvent(QTest::Click, editor, c.key, c.text, c.modifiers);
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
        EXPECT_GT(others.removeAll(QStringLiteral("KeyDown")), 0);
        EXPECT_TRUE(others.isEmpty()) << qPrintable(others.join(u' '));
        EXPECT_EQ(window.Text1->text(), QStringLiteral("abc"));
    }
}

TEST_F(TextBoxTest, LockedBoxMovesItsCaretAndLetsTextBeSelectedAndCopied) {
    window.Text1->setText(QStringLiteral("untitled.htm"));
    window.Text1->setLocked(true);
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
        menu->close();
        ASSERT_TRUE(support::waitFor([&] { return box->findChild<QMenu*>() == nullptr; }));
    }
}

} // namespace
