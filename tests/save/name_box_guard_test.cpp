#include <vector>

#include <gtest/gtest.h>

#include <QKeySequence>

#include "save_window_fixture.h"
#include "support/form_driver.h"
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

// Every binding of every removing standard key, under the key bindings of each desktop: a key
// whose removal would reach into the extension is refused wherever the caret stands; one that
// removes only in front of it acts as it does in a plain line editor.
TEST_F(NameBoxGuardTest, KeysThatRemoveAWordALineOrASelectionNeverReachTheExtension) {
    const QString untitled = QStringLiteral("untitled.htm");
    const std::vector<support::RemovalCase> cases = {
        {QKeySequence::DeleteEndOfLine, untitled, 8, 0, true},
        {QKeySequence::DeleteEndOfLine, untitled, 0, 0, true},
        {QKeySequence::DeleteCompleteLine, untitled, 3, 0, true},
        {QKeySequence::DeleteEndOfWord, QStringLiteral("x.abcdef"), 3, 0, true},
        {QKeySequence::DeleteEndOfWord, QStringLiteral("my page.htm"), 0, 0, false},
        {QKeySequence::DeleteEndOfWord, untitled, 2, 4, false},
        {QKeySequence::DeleteStartOfWord, untitled, 8, 0, false},
        {QKeySequence::DeleteStartOfWord, untitled, 5, 6, true},
        {QKeySequence::Delete, untitled, 8, 0, true},
        {QKeySequence::Delete, untitled, 7, 0, false},
        {QKeySequence::Cut, untitled, 5, 5, true},
        {QKeySequence::Cut, untitled, 0, 8, false},
        {QKeySequence::Paste, untitled, 5, 5, true},
        {QKeySequence::Paste, untitled, 0, 4, false},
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
