#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QTest>

#include "save_window_fixture.h"
#include "support/form_driver.h"
#include "support/key_schemes.h"
#include "support/name_box_keys.h"

namespace save {
namespace {

using NameBoxGuardTest = SaveWindowFixture;

TEST_F(NameBoxGuardTest, KeysEditOnlyInFrontOfTheExtension) {
    const QString untitled = QStringLiteral("untitled.htm");
    const std::vector<support::GuardCase> cases = {
        {untitled, 8, 0, "2", {}, "untitled2.htm", true},
        {untitled, 9, 0, "2", {}, untitled, true},
        {untitled, 12, 0, "2", {}, untitled, true},
        {untitled, 0, 0, "my", {}, "myuntitled.htm", false},
        {untitled, 8, 0, {}, Qt::Key_Backspace, "untitle.htm", true},
        {untitled, 9, 0, {}, Qt::Key_Backspace, untitled, true},
        {untitled, 8, 0, {}, Qt::Key_Delete, untitled, true},
        {untitled, 7, 0, {}, Qt::Key_Delete, "untitle.htm", true},
        // Only the start of a selection counts.
        {untitled, 5, 5, {}, Qt::Key_Delete, "untittm", false},
        {untitled, 9, 3, "x", {}, untitled, true},
        {untitled, 0, 12, "x", {}, "x", false},
        // With no "." left in front of the boundary the box stays editable.
        {"x", 1, 0, "y", {}, "xy", false},
        {"", 0, 0, "a", {}, "a", false},
        {"README", 6, 0, "x", {}, "READMEx", false},
        {"README", 6, 0, {}, Qt::Key_Backspace, "READM", false},
        {".htm", 0, 0, "a", {}, "a.htm", true},
        {".htm", 1, 0, "a", {}, ".htm", true},
    };
    support::expectGuardCases(save, *save.Text1, cases);
}

// A letter made with a dead key reaches the box from the input method, not as a key: it is
// judged like a typed one, so a name is typed in front of the extension and never into it.
TEST_F(NameBoxGuardTest, LettersFromDeadKeysEditOnlyInFrontOfTheExtension) {
    const QString untitled = QStringLiteral("untitled.htm");
    const auto deadKeys = support::Typing::DeadKeys;
    const std::vector<support::GuardCase> cases = {
        {".htm", 0, 0, "p\u00e1gina", {}, "p\u00e1gina.htm", true, deadKeys},
        {untitled, 8, 0, "\u00e9", {}, "untitled\u00e9.htm", true, deadKeys},
        {untitled, 12, 0, "\u00e9", {}, untitled, true, deadKeys},
        {untitled, 9, 0, "\u00f1", {}, untitled, true, deadKeys},
        {untitled, 9, 3, "\u00e9", {}, untitled, true, deadKeys},
        {untitled, 0, 8, "\u00e9t\u00e9", {}, "\u00e9t\u00e9.htm", true, deadKeys},
        {"README", 6, 0, "\u00e9", {}, "README\u00e9", false, deadKeys},
    };
    support::expectGuardCases(save, *save.Text1, cases);
}

// An input method may replace or delete characters around the caret as it corrects what it
// typed: that is judged like a key's removal, so it never reaches into the extension.
TEST_F(NameBoxGuardTest, InputMethodReplacementsNeverReachTheExtension) {
    const QString untitled = QStringLiteral("untitled.htm");
    struct ReplacementCase {
        int caret;
        QString committed;
        int from; // from the caret
        int length;
        QString expected;
    };
    const std::vector<ReplacementCase> cases = {
        {8, {}, -1, 1, QStringLiteral("untitle.htm")},
        {8, {}, 0, 2, untitled},
        {8, QStringLiteral("\u00e9"), -1, 1, QStringLiteral("untitle\u00e9.htm")},
        {8, QStringLiteral("\u00e9"), 0, 1, untitled},
        {5, QStringLiteral("\u00e9"), 0, 5, untitled},
    };
    for (const ReplacementCase& c : cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("\"%1\" at %2, replacing %3+%4")
                                    .arg(c.committed)
                                    .arg(c.caret)
                                    .arg(c.from)
                                    .arg(c.length)));
        save.Text1->setText(untitled);
        save.Text1->setSelStart(c.caret);
        QInputMethodEvent event;
        event.setCommitString(c.committed, c.from, c.length);
        QCoreApplication::sendEvent(support::focusControl(*save.Text1), &event);
        EXPECT_EQ(save.Text1->text(), c.expected);
    }
}

// A character typed with AltGr (Ctrl+Alt on Windows: "@" is AltGr+Q on a German keyboard) or
// with Meta (Ctrl+Meta+V too, which is no paste) is typed like any other: in front of the
// extension, never into it.
TEST_F(NameBoxGuardTest, CharactersTypedWithAltGrOrMetaKeepOutOfTheExtension) {
    const QString untitled = QStringLiteral("untitled.htm");
    struct TypedCase {
        int caret;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString typed;
        QString expected;
    };
    const Qt::KeyboardModifiers altGr = Qt::ControlModifier | Qt::AltModifier;
    const std::vector<TypedCase> cases = {
        {8, Qt::Key_Q, altGr, QStringLiteral("@"), QStringLiteral("untitled@.htm")},
        {9, Qt::Key_Q, altGr, QStringLiteral("@"), untitled},
        {12, Qt::Key_E, altGr, QStringLiteral("\u20ac"), untitled},
        {10, Qt::Key_A, Qt::MetaModifier, QStringLiteral("a"), untitled},
        {11, Qt::Key_V, Qt::ControlModifier | Qt::MetaModifier, QStringLiteral("v"), untitled},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 at %2").arg(c.typed).arg(c.caret)));
        save.Text1->setText(untitled);
        save.Text1->setSelStart(c.caret);
        QTest::sendKeyEvent(QTest::Click, save.Text1->widget(), c.key, c.typed, c.modifiers);
        EXPECT_EQ(save.Text1->text(), c.expected);
    }
}

// Every binding of every removing standard key, under the key bindings of each desktop: a key
// whose removal would reach into the extension is refused wherever the caret stands, a cut or a
// paste that would leave the name without it too; any other acts as in a plain line editor.
TEST_F(NameBoxGuardTest, KeysThatRemoveAWordALineOrASelectionNeverReachTheExtension) {
    const QString untitled = QStringLiteral("untitled.htm");
    const std::vector<support::RemovalCase> cases = {
        {QKeySequence::DeleteEndOfLine, untitled, 8, 0, true},
        {QKeySequence::DeleteEndOfLine, untitled, 0, 0, true},
        {QKeySequence::DeleteCompleteLine, untitled, 3, 0, true},
        {QKeySequence::DeleteEndOfWord, QStringLiteral("x.abcdef"), 3, 0, true},
        // Qt 6.4 grows a selection to the word's end before deleting; later versions delete only
        // the selection. Either way the key is judged by the most it may remove.
        {QKeySequence::DeleteEndOfWord, QStringLiteral("x.abcdef"), 2, 1, true},
        {QKeySequence::DeleteEndOfWord, QStringLiteral("my page.htm"), 0, 0, false},
        {QKeySequence::DeleteEndOfWord, untitled, 2, 4, false},
        {QKeySequence::DeleteStartOfWord, untitled, 8, 0, false},
        {QKeySequence::DeleteStartOfWord, untitled, 5, 6, true},
        {QKeySequence::Delete, untitled, 8, 0, true},
        {QKeySequence::Delete, untitled, 7, 0, false},
        // A cut or a paste is judged by the name it leaves: accepted while that still ends in
        // the same four characters.
        {QKeySequence::Cut, untitled, 5, 5, true},
        {QKeySequence::Cut, untitled, 0, 8, false},
        {QKeySequence::Cut, untitled, 0, 12, true},
        {QKeySequence::Cut, QStringLiteral("a.b.htm"), 2, 2, false},
        {QKeySequence::Paste, untitled, 5, 5, true},
        {QKeySequence::Paste, untitled, 0, 4, false},
        {QKeySequence::Paste, untitled, 0, 12, true},
        {QKeySequence::Paste, untitled, 0, 12, false, QStringLiteral("keep.htm")},
        {QKeySequence::Paste, untitled, 5, 5, false, QStringLiteral("LED.h")},
    };
    const auto tried = support::expectRemovalCases(save, *save.Text1, cases);
    // The keys found getting past the guard on X11 are among those tried.
    for (const auto& [key, binding] :
         {std::pair{QKeySequence::DeleteEndOfLine, QStringLiteral("Ctrl+K")},
          std::pair{QKeySequence::DeleteCompleteLine, QStringLiteral("Ctrl+U")},
          std::pair{QKeySequence::DeleteEndOfWord, QStringLiteral("Ctrl+Del")},
          std::pair{QKeySequence::Delete, QStringLiteral("Ctrl+D")}}) {
        EXPECT_TRUE(tried.count({int(key), binding})) << qPrintable(binding);
    }
}

// Ctrl+Backspace that no scheme binds (here with Shift and Meta) selects back to the previous
// word start and deletes that; at the start of the name there is nothing to select, and it
// deletes the next character instead: the extension's "." when the name is the extension alone.
TEST_F(NameBoxGuardTest, UnboundCtrlBackspaceAtTheStartNeverTakesTheExtension) {
    const QKeyCombination key(Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier,
                              Qt::Key_Backspace);
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral(".htm"), QStringLiteral(".htm")},
        {QStringLiteral("x.htm"), QStringLiteral(".htm")},
    };
    support::PlainLineEdit plain;
    for (const support::KeyScheme scheme : support::allKeySchemes()) {
        const support::ScopedKeyScheme keys(scheme);
        for (const auto& [name, expected] : cases) {
            SCOPED_TRACE(qPrintable(
                QStringLiteral("%1: \"%2\"").arg(QLatin1String(support::nameOf(scheme)), name)));
            ASSERT_EQ(plain.afterKey(name, 0, 0, key), name.mid(1)) << "the key deletes forward";
            save.Text1->setText(name);
            save.Text1->setSelStart(0);
            ASSERT_TRUE(support::pressKey(save, QStringLiteral("Text1"), key.key(),
                                          key.keyboardModifiers()));
            EXPECT_EQ(save.Text1->text(), expected);
        }
    }
}

// The Delete key removes the whole character after the caret, a letter with its accents too:
// in front of an extension that begins with an accent, it would take that accent with it.
TEST_F(NameBoxGuardTest, DeleteInFrontOfTheExtensionNeverTakesAnAccentOfIt) {
    const QString name = QStringLiteral("x.e\u0301htm"); // the extension is "\u0301htm"
    struct DeleteCase {
        int caret;
        QString expected;
    };
    const std::vector<DeleteCase> cases = {
        {2, name},
        {1, QStringLiteral("xe\u0301htm")},
        {3, name},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.caret);
        save.Text1->setText(name);
        save.Text1->setSelStart(c.caret);
        ASSERT_TRUE(support::pressKey(save, QStringLiteral("Text1"), Qt::Key_Delete));
        EXPECT_EQ(save.Text1->text(), c.expected);
    }
}

TEST_F(NameBoxGuardTest, EmptyNameAfterTheMessageStaysEditable) {
    ASSERT_TRUE(support::pressKey(save, QStringLiteral("Text1"), Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(support::pressKey(save, QStringLiteral("Text1"), Qt::Key_Delete));
    ASSERT_TRUE(support::click(save, QStringLiteral("Command1")));
    ASSERT_TRUE(support::pressOk(support::openMessageBox()));
    ASSERT_TRUE(support::typeText(save, QStringLiteral("Text1"), QStringLiteral("home")));
    EXPECT_EQ(save.Text1->text(), QStringLiteral("home"));
    EXPECT_FALSE(save.Text1->locked());
}

} // namespace
} // namespace save
