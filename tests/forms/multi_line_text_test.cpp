#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include "forms/line_break_text.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "logging_form.h"
#include "support/form_driver.h"

namespace {

class MultiLineTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        forms::ControlDef box{
            0, QStringLiteral("Text1"), forms::ControlClass::TextBox, {}, 120, 120, 4000, 2000};
        box.settings.multiLine = true;
        box.settings.scrollBars = forms::ScrollBars::Vertical;
        window = std::make_unique<LoggingForm>(
            runtime, LoggingForm::definition(QStringLiteral("Lines"), {box}), log);
        window->show();
        text1 = support::findControl<forms::TextBox>(*window, QStringLiteral("Text1"));
        QObject::connect(text1, &forms::TextBox::Change, window.get(), [this] { ++changes; });
    }
    int shownLines() const {
        return static_cast<QPlainTextEdit*>(text1->widget())->document()->blockCount();
    }

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
    std::unique_ptr<LoggingForm> window;
    forms::TextBox* text1 = nullptr;
    int changes = 0;
};

TEST_F(MultiLineTextTest, EnterTypesCarriageReturnAndLineFeed) {
    text1->setText(QString());
    ASSERT_TRUE(support::typeText(*window, QStringLiteral("Text1"), QStringLiteral("ab")));
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Text1"), Qt::Key_Return));
    ASSERT_TRUE(support::typeText(*window, QStringLiteral("Text1"), QStringLiteral("c")));
    EXPECT_EQ(text1->text(), QStringLiteral("ab\r\nc"));
    EXPECT_EQ(text1->selStart(), 5);
    EXPECT_EQ(shownLines(), 2);
}

TEST_F(MultiLineTextTest, TextSetByCodeReadsBackUnchangedAndEachBreakShowsAsOneLine) {
    const std::vector<QString> texts = {
        QStringLiteral("one\ntwo"),   QStringLiteral("one\rtwo"),
        QStringLiteral("one\r\ntwo"), QStringLiteral("a\n\rb\r\r\nc\n"),
        QStringLiteral("\r\n\r\n"),   QStringLiteral("no breaks\u00a0at all"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        changes = 0;
        text1->setText(text);
        EXPECT_EQ(text1->text(), text);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(text1->selStart(), 0);
        EXPECT_EQ(shownLines(), forms::LineBreakText::toDisplay(text).count(u'\n') + 1);
    }
}

TEST_F(MultiLineTextTest, UserEditInTheMiddleKeepsTheOtherBreaksAsTheyWere) {
    text1->setText(QStringLiteral("one\ntwo\rthree\r\nfour"));
    text1->setSelStart(5); // between "t" and "wo"
    changes = 0;
    ASSERT_TRUE(support::typeText(*window, QStringLiteral("Text1"), QStringLiteral("X")));
    EXPECT_EQ(text1->text(), QStringLiteral("one\ntXwo\rthree\r\nfour"));
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Text1"), Qt::Key_Return));
    EXPECT_EQ(text1->text(), QStringLiteral("one\ntX\r\nwo\rthree\r\nfour"));
    // Backspace after "wo\r" joins "wo" and "three", taking only that lone CR.
    text1->setSelStart(11);
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Text1"), Qt::Key_Backspace));
    EXPECT_EQ(text1->text(), QStringLiteral("one\ntX\r\nwothree\r\nfour"));
    EXPECT_EQ(changes, 3);
}

TEST(LineBreakTextTest, PositionsMapBetweenTextAndDisplay) {
    const QString text = QStringLiteral("a\r\nb\rc\nd");
    EXPECT_EQ(forms::LineBreakText::toDisplay(text), QStringLiteral("a\nb\nc\nd"));
    const std::vector<std::pair<int, int>> pairs = {{0, 0}, {1, 1}, {2, 3}, {3, 4},
                                                    {4, 5}, {5, 6}, {7, 8}};
    for (const auto& [shown, inText] : pairs) {
        EXPECT_EQ(forms::LineBreakText::toTextPosition(text, shown), inText) << shown;
        EXPECT_EQ(forms::LineBreakText::toDisplayPosition(text, inText), shown) << inText;
    }
}

TEST(LineBreakTextTest, DeletedBreakIsTheOneWhereTheEditorSaysTheChangeBegan) {
    // "a", CR LF, CR, "b": the editor shows two equal breaks; removing the first keeps the CR.
    const QString text = QStringLiteral("a\r\n\rb");
    const auto edit =
        forms::LineBreakText::difference(QStringLiteral("a\n\nb"), QStringLiteral("a\nb"), 1);
    EXPECT_EQ(forms::LineBreakText::apply(text, edit), QStringLiteral("a\rb"));
}

} // namespace
