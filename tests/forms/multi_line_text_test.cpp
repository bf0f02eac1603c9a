/*
 * Tests a multi-line TextBox whose text keeps CR LF, lone CR and lone LF breaks exactly as set,
 * while its QPlainTextEdit editor shows each break as one line. Typing Enter inserts CR LF, and a
 * key changes only what it edits. LineBreakText::toDisplay and CrLfPairs map between the text and
 * what is shown, and the tests use them to derive expected carets and line counts. Further tests
 * check Change counts and that setting equal text leaves the document's revision alone. They also
 * check that setting new text rewrites only the lines that differ, and that a box without scroll
 * bars holds only the lines in view until the user reaches in.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "forms/crlf_pairs.h"
#include "forms/line_break_text.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "logging_form.h"
#include "support/form_driver.h"

namespace {

class MultiLineTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The box is 4000 x 2000 twips with vertical scroll bars. The window is shown before the
        // control is looked up, and each Change raised by the box adds one to changes.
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
    QTextDocument* document() const {
        // This cast relies on a multi-line TextBox's widget being a QPlainTextEdit. Its block
        // count is the number of lines the editor shows.
        return static_cast<QPlainTextEdit*>(text1->widget())->document();
    }
    int shownLines() const { return document()->blockCount(); }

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
    // selStart counts text positions, not shown ones. The text reads a, b, CR, LF, c, so the caret
    // after c is at 5, although the editor shows it at 4.
    EXPECT_EQ(text1->text(), QStringLiteral("ab\r\nc"));
    EXPECT_EQ(text1->selStart(), 5);
    EXPECT_EQ(shownLines(), 2);
}

// A letter pressed with Alt, or with Alt and Shift, types nothing; one typed with AltGr (Ctrl+Alt
// on Windows) types its character.
TEST_F(MultiLineTextTest, AltWithALetterTypesNothing) {
    text1->setText(QString());
    ASSERT_TRUE(support::typeText(*window, QStringLiteral("Text1"), QStringLiteral("Line two")));
    QWidget* editor = text1->widget();
    // Alt+N and Alt+Shift+N must leave the text alone. Ctrl+Alt+Q carrying "@" stands for an AltGr
    // combination and types its character.
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_N, QStringLiteral("n"), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_N, QStringLiteral("N"),
                        Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(text1->text(), QStringLiteral("Line two"));
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_Q, QStringLiteral("@"),
                        Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(text1->text(), QStringLiteral("Line two@"));
}

TEST_F(MultiLineTextTest, TextSetByCodeReadsBackUnchangedAndEachBreakShowsAsOneLine) {
    // The samples are: each kind of break alone; LF followed by CR, which makes two breaks; CR
    // followed by CR LF; text made only of breaks; and text with no breaks but a no-break space.
    const std::vector<QString> texts = {
        QStringLiteral("one\ntwo"),   QStringLiteral("one\rtwo"),
        QStringLiteral("one\r\ntwo"), QStringLiteral("a\n\rb\r\r\nc\n"),
        QStringLiteral("\r\n\r\n"),   QStringLiteral("no breaks\u00a0at all"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        changes = 0;
        // Each setText raises Change exactly once and moves the caret to 0.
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
    // Enter inserts CR LF at the caret, which sits at text position 6, after "one\ntX".
    EXPECT_EQ(text1->text(), QStringLiteral("one\ntX\r\nwo\rthree\r\nfour"));
    // Backspace after "wo\r" joins "wo" and "three", taking only that lone CR.
    text1->setSelStart(11);
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Text1"), Qt::Key_Backspace));
    EXPECT_EQ(text1->text(), QStringLiteral("one\ntX\r\nwothree\r\nfour"));
    // The three edits (typing, Enter and Backspace) raise one Change each.
    EXPECT_EQ(changes, 3);
}

// Characters of the text that the editor shows as one at the position: 2 for CR LF.
int widthAt(const QString& text, qsizetype i) {
    // For example, in "a\r\nb" position 1 gives 2, but position 2, the LF, gives 1.
    return text.mid(i, 2) == QStringLiteral("\r\n") ? 2 : 1;
}

// What a person's key does at a caret position of a text, as the text must read afterwards.
struct KeyEdit {
    const char* what;
    Qt::Key key;
    // Builds the text that should result from pressing key with the caret at the given text
    // position.
    std::function<QString(const QString& text, int caret)> expected;
};

TEST_F(MultiLineTextTest, KeysChangeOnlyWhatTheyEditAndKeepEveryOtherCharacter) {
    // Two 3000-character lines make some lines far longer than the box is wide.
    const QString longLine = QString(3000, QLatin1Char('w'));
    const std::vector<QString> texts = {
        QStringLiteral("one\r\ntwo\rthree\nfour\r\n"),
        QStringLiteral("\n\r\r\n\n\r"),
        QString::fromUtf16(u"line\u2028separator\u2029paragraph\uFDD0frame\uFDD1end"),
        QStringLiteral("nul") + QChar(0) + QStringLiteral("in\r\nthe") + QChar(0),
        QStringLiteral("short\r\n") + longLine + QStringLiteral("\r") + longLine,
        QString::fromUtf16(u"\u2028\u2029\uFDD0\r\n"),
    };
    const std::vector<KeyEdit> edits = {
        {"letter", Qt::Key_X,
         [](const QString& t, int at) -> QString { return t.left(at) + u'x' + t.mid(at); }},
        {"enter", Qt::Key_Return,
         [](const QString& t, int at) -> QString {
             return t.left(at) + QStringLiteral("\r\n") + t.mid(at);
         }},
        {"backspace", Qt::Key_Backspace,
         [](const QString& t, int at) -> QString {
             if (at == 0) {
                 return t;
             }
             // Backspace right after a CR LF removes both characters. Backspace at position 0
             // removes nothing.
             const int width = at >= 2 && t.mid(at - 2, 2) == QStringLiteral("\r\n") ? 2 : 1;
             return t.left(at - width) + t.mid(at);
         }},
        {"delete", Qt::Key_Delete,
         [](const QString& t, int at) -> QString {
             // Delete at the end removes nothing. Delete at the CR of a CR LF removes both
             // characters.
             return at == t.size() ? t : t.left(at) + t.mid(at + widthAt(t, at));
         }},
    };
    for (const QString& text : texts) {
        // Carets are picked as shown positions (start, middle and end) and mapped to the text
        // through toText, so a caret never falls between a CR and its LF.
        const int shown = forms::LineBreakText::toDisplay(text).size();
        forms::CrLfPairs pairs;
        pairs.reset(text);
        for (const int place : {0, shown / 2, shown}) {
            const int caret = static_cast<int>(pairs.toText(place));
            for (const KeyEdit& edit : edits) {
                SCOPED_TRACE(QStringLiteral("%1 at %2 of \"%3\"")
                                 .arg(QLatin1String(edit.what))
                                 .arg(caret)
                                 .arg(text.left(40).toHtmlEscaped())
                                 .toStdString());
                // Each edit starts from the same text and caret, so no edit depends on the one
                // before.
                text1->setText(text);
                text1->setSelStart(caret);
                ASSERT_EQ(text1->selStart(), caret);
                changes = 0;
                ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Text1"), edit.key));
                const QString expected = edit.expected(text, caret);
                EXPECT_EQ(text1->text(), expected);
                // A key that leaves the text unchanged, such as Backspace at 0 or Delete at the
                // end, must raise no Change.
                EXPECT_EQ(changes, expected == text ? 0 : 1);
                // The editor still shows each break of the text as one line.
                EXPECT_EQ(shownLines(), forms::LineBreakText::toDisplay(expected).count(u'\n') + 1);
            }
        }
    }
}

TEST_F(MultiLineTextTest, DeletingBetweenALoneCarriageReturnAndALoneLineFeedLeavesOneBreak) {
    text1->setText(QStringLiteral("a\rX\nb"));
    text1->setSelStart(3); // after "X"
    // Removing X brings the lone CR next to the lone LF, so they become one CR LF break and the
    // editor shows two lines.
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Text1"), Qt::Key_Backspace));
    EXPECT_EQ(text1->text(), QStringLiteral("a\r\nb"));
    EXPECT_EQ(shownLines(), 2);
    // The caret is now after the LF (text position 3), so "c" goes in before "b".
    ASSERT_TRUE(support::typeText(*window, QStringLiteral("Text1"), QStringLiteral("c")));
    EXPECT_EQ(text1->text(), QStringLiteral("a\r\ncb"));
}

TEST_F(MultiLineTextTest, SettingTheTextItHoldsRaisesChangeAndLeavesTheDocumentAlone) {
    const QString text = QStringLiteral("first\r\nsecond\rthird");
    text1->setText(text);
    // A selection of 3 starting at 9 is set up, so the test can show that setting equal text
    // resets it.
    text1->setSelStart(9);
    text1->setSelLength(3);
    const int revision = document()->revision();
    changes = 0;
    int caretAtChange = -1;
    QObject::connect(text1, &forms::TextBox::Change, window.get(),
                     [&] { caretAtChange = text1->selStart(); });
    // Both calls set content equal to what the box holds. Each still raises Change, with the caret
    // already at 0 and the selection cleared, but the editor's document is not edited at all.
    text1->setText(QString(text)); // an equal text in another string
    text1->setText(text1->text());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(caretAtChange, 0);
    EXPECT_EQ(text1->selLength(), 0);
    EXPECT_EQ(document()->revision(), revision);
    EXPECT_EQ(text1->text(), text);
}

TEST_F(MultiLineTextTest, TextSetByCodeRewritesOnlyTheLinesThatDiffer) {
    QString text;
    for (int line = 0; line < 2000; ++line) {
        // 2000 lines, each ending in CR LF, so the editor shows 2001 blocks, the last one empty.
        text += QStringLiteral("line %1\r\n").arg(line);
    }
    text1->setText(text);
    const QTextBlock firstBlock = document()->firstBlock();
    QString changed = text;
    changed.replace(QStringLiteral("line 1000\r\n"), QStringLiteral("line one thousand\r"));
    text1->setText(changed);
    EXPECT_EQ(text1->text(), changed);
    EXPECT_EQ(document()->firstBlock(), firstBlock); // the blocks before the edit were kept
    EXPECT_EQ(document()->findBlockByNumber(1000).text(), QStringLiteral("line one thousand"));
    EXPECT_EQ(shownLines(), 2001);
    EXPECT_EQ(text1->selStart(), 0);
}

// A box without scroll bars, like the preview's, shows only the lines in its view until the user
// reaches into it; what code and handlers read is always the whole text.
TEST(MultiLineBoxWithoutScrollBarsTest, HoldsTheLinesInViewUntilTheUserReachesIn) {
    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
    forms::ControlDef box{
        0, QStringLiteral("Text1"), forms::ControlClass::TextBox, {}, 120, 120, 4215, 1815};
    box.settings.multiLine = true;
    // The box is locked and has no scroll-bar setting.
    box.settings.locked = true;
    LoggingForm window(runtime, LoggingForm::definition(QStringLiteral("Preview"), {box}), log);
    window.show();
    auto* text1 = support::findControl<forms::TextBox>(window, QStringLiteral("Text1"));
    auto* editor = static_cast<QPlainTextEdit*>(text1->widget());
    QString text;
    for (int line = 0; line < 5000; ++line) {
        text += QStringLiteral("line %1\r\n").arg(line);
    }
    // 5000 lines plus a 100000-character last line make 5001 lines in all.
    text += QString(100000, QLatin1Char('x'));

    text1->setText(text);
    EXPECT_EQ(text1->text(), text);
    // Fewer than 100 blocks are loaded, yet text() returns the whole text.
    EXPECT_LT(editor->document()->blockCount(), 100);
    EXPECT_TRUE(editor->toPlainText().startsWith(QStringLiteral("line 0\nline 1\n")));

    // Code moving the caret past the lines in view brings the whole text in.
    text1->setSelStart(text.size() - 1);
    EXPECT_EQ(editor->document()->blockCount(), 5001);
    EXPECT_EQ(text1->selStart(), text.size() - 1);

    // Text set by code while the box is away from the user holds the lines in view again; the
    // user's focus brings the rest, and Ctrl+A copies all of it.
    text1->setText(text);
    EXPECT_LT(editor->document()->blockCount(), 100);
    editor->setFocus();
    // The remaining lines arrive after the editor gets focus, so the test polls until all 5001
    // blocks are there.
    ASSERT_TRUE(support::waitFor([&] { return editor->document()->blockCount() == 5001; }));
    ASSERT_TRUE(support::pressKey(window, QStringLiteral("Text1"), Qt::Key_A, Qt::ControlModifier));
    EXPECT_EQ(text1->selLength(), text.size());
    EXPECT_EQ(text1->selText(), text);
    EXPECT_EQ(text1->text(), text);
}

TEST(LineBreakTextTest, PositionsMapBetweenTextAndDisplay) {
    // "a\r\nb\rc\nd" shows as "a\nb\nc\nd". The pairs below map shown positions to text positions,
    // for example shown 2 (b) to text 3, and the end, 7, to 8.
    const QString text = QStringLiteral("a\r\nb\rc\nd");
    EXPECT_EQ(forms::LineBreakText::toDisplay(text), QStringLiteral("a\nb\nc\nd"));
    forms::CrLfPairs pairs;
    pairs.reset(text);
    const std::vector<std::pair<int, int>> positions = {{0, 0}, {1, 1}, {2, 3}, {3, 4},
                                                        {4, 5}, {5, 6}, {7, 8}};
    for (const auto& [shown, inText] : positions) {
        EXPECT_EQ(pairs.toText(shown), inText) << shown;
        EXPECT_EQ(pairs.toDisplay(inText), shown) << inText;
    }
    // Between CR and LF is the place after the break.
    EXPECT_EQ(pairs.toDisplay(2), 2);
}

TEST_F(MultiLineTextTest, DeletedBreakIsTheOneWhereTheEditorSaysTheChangeBegan) {
    // "a", CR LF, CR, "b": the editor shows two equal breaks; removing the first keeps the CR.
    text1->setText(QStringLiteral("a\r\n\rb"));
    // Position 3 is right after the CR LF pair.
    text1->setSelStart(3);
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Text1"), Qt::Key_Backspace));
    EXPECT_EQ(text1->text(), QStringLiteral("a\rb"));
}

} // namespace
