/*
 * Checks that imported text has each lone line feed turned into CR LF, with CR LF pairs and lone
 * carriage returns left as they are. It also checks that text converted this way makes the same
 * page as typed text.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "dialogs/imported_text.h"
#include "state/page_builder.h"
#include "state/wizard_state.h"
#include "support/qt_printers.h"

namespace dialogs {
namespace {

// Each case is traced through on its own. For example, "\r\n\n\r" keeps its first pair, turns the
// lone LF into CR LF and keeps the trailing CR, giving "\r\n\r\n\r".
TEST(ImportedTextTest, LoneLineFeedsBecomeTypedLineBreaks) {
    struct Case {
        QString text;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"no breaks", "no breaks"},
        {"a\nb", "a\r\nb"},
        {"\n", "\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"a\r\nb", "a\r\nb"},
        {"a\rb", "a\rb"},
        {"a\r\rb\n", "a\r\rb\r\n"},
        {"\r\n\n\r", "\r\n\r\n\r"},
        {"a\n\r\nb", "a\r\n\r\nb"},
    };
    for (const Case& c : cases) {
        // A failure is labelled with the hex of the input's UTF-8 bytes, because the raw control
        // characters would not print readably.
        EXPECT_EQ(withTypedLineBreaks(c.text), c.expected) << qPrintable(c.text.toUtf8().toHex());
    }
}

// The same text imported with LF line ends and typed with CR LF makes the same page.
TEST(ImportedTextTest, ImportedLinesBreakOnThePageAsTypedOnesDo) {
    state::WizardState typed;
    typed.ContentText = QStringLiteral("first\r\nsecond");
    state::WizardState imported;
    imported.ContentText = importedText(QByteArray("first\nsecond"));
    // Both states go through the same page conversion, so any difference in the result can only
    // come from importedText.
    state::ConvertLineBreaks(typed);
    state::ConvertLineBreaks(imported);
    EXPECT_EQ(imported.ContentText.toText(), typed.ContentText.toText());
    EXPECT_TRUE(imported.ContentText.toText().contains(QStringLiteral("<BR>")));
}

} // namespace
} // namespace dialogs
