#include <vector>

#include <gtest/gtest.h>

#include "save_window_fixture.h"
#include "support/form_driver.h"

namespace save {
namespace {

using NameBoxGuardTest = SaveWindowFixture;

// One key pressed in the save window's name box: either a typed character or a key.
struct GuardCase {
    QString text;
    int start;      // the caret, or the start of the selection
    int length = 0; // the selection's length
    QString typed = {};
    Qt::Key key = Qt::Key_unknown;
    QString expected = {};
    bool locked = false;
};

TEST_F(NameBoxGuardTest, KeysEditOnlyInFrontOfTheExtension) {
    const QString untitled = QStringLiteral("untitled.htm");
    const std::vector<GuardCase> cases = {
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
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("\"%1\" at %2+%3, %4")
                                    .arg(c.text)
                                    .arg(c.start)
                                    .arg(c.length)
                                    .arg(c.typed.isEmpty() ? QString::number(c.key) : c.typed)));
        save.Text1->setText(c.text);
        save.Text1->setSelStart(c.start);
        save.Text1->setSelLength(c.length);
        if (c.typed.isEmpty()) {
            ASSERT_TRUE(support::pressKey(save, QStringLiteral("Text1"), c.key));
        } else {
            ASSERT_TRUE(support::typeText(save, QStringLiteral("Text1"), c.typed));
        }
        EXPECT_EQ(save.Text1->text(), c.expected);
        EXPECT_EQ(save.Text1->locked(), c.locked);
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
