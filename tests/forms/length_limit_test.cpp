#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "forms/runtime.h"
#include "forms/text_box.h"
#include "logging_form.h"
#include "support/form_driver.h"

namespace {

using forms::ControlClass;

// "💩", one character in two UTF-16 units, which is how the limit counts.
const QString Pile = QString::fromUtf8("\xF0\x9F\x92\xA9");

// The ways a person puts text into a box: the whole text at once, as a paste does, or one
// character after another, as keys do; at the caret, or where a drop lands.
struct Way {
    const char* name;
    bool oneCharacterAtATime;
    bool atCaret;
    std::function<void(forms::TextBox&, const QString&)> insert;
};

void pasteByKey(forms::TextBox& box, const QString& text, Qt::Key key,
                Qt::KeyboardModifiers modifiers) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(support::focusControl(box), key, modifiers);
}

void pasteFromContextMenu(forms::TextBox& box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QWidget* editor = support::focusControl(box);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            editor->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor, &event);
    QMenu* menu = nullptr;
    ASSERT_TRUE(support::waitFor([&] {
        menu = editor->findChild<QMenu*>();
        return menu != nullptr && menu->isVisible();
    }));
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::ranges::find_if(actions, [](const QAction* action) {
        return action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste"));
    });
    ASSERT_NE(paste, actions.end());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(*paste).center());
    ASSERT_TRUE(support::waitFor([&] { return editor->findChild<QMenu*>() == nullptr; }));
}

// Dragged over the box and dropped behind its text, as the window system delivers a drop.
void drop(forms::TextBox& box, const QString& text) {
    QWidget* editor = support::focusControl(box);
    QMimeData data;
    data.setText(text);
    const QPoint end(editor->width() - 3, editor->height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QDropEvent dropped(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &dropped);
}

// Each character by a key that carries it as its text, a surrogate pair whole.
void typeKeys(forms::TextBox& box, const QString& text) {
    QWidget* editor = support::focusControl(box);
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text.at(at).isHighSurrogate() ? 2 : 1;
        const QString character = text.mid(at, length);
        at += length;
        QTest::sendKeyEvent(QTest::Press, editor, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, editor, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

// What an input method commits in one event.
void commit(forms::TextBox& box, const QString& text) {
    ASSERT_TRUE(support::sendInputMethodText(box.form(), box.name(), text));
}

const std::vector<Way> ways = {
    {"Ctrl+V", false, true,
     [](forms::TextBox& box, const QString& text) {
         pasteByKey(box, text, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Shift+Insert", false, true,
     [](forms::TextBox& box, const QString& text) {
         pasteByKey(box, text, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"context menu", false, true, pasteFromContextMenu},
    {"drop", false, false, drop},
    {"keys", true, true, typeKeys},
    {"input method", true, true, commit},
};

// A box that takes five units, as the URL constructor's port box does.
class LengthLimitTest : public ::testing::Test {
protected:
    void SetUp() override {
        forms::ControlDef row{
            0, QStringLiteral("Text1"), ControlClass::TextBox, {}, 120, 120, 3000, 315, QString()};
        row.settings.maxLength = 5;
        window = std::make_unique<LoggingForm>(
            runtime, LoggingForm::definition(QStringLiteral("Limits"), {row}), log);
        window->show();
        box = support::findControl<forms::TextBox>(*window, QStringLiteral("Text1"));
        QObject::connect(box, &forms::TextBox::Change, window.get(), [this] { ++changes; });
    }

    // The text as the user left it, the caret at `caret` and `selected` units selected, and no
    // Change counted yet.
    void start(const QString& text, int caret, int selected = 0) {
        box->setText(text);
        box->setSelStart(caret);
        box->setSelLength(selected);
        changes = 0;
    }

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
    std::unique_ptr<LoggingForm> window;
    forms::TextBox* box = nullptr;
    int changes = 0;
};

qsizetype charactersIn(QStringView text) {
    return text.toUcs4().size();
}

// However it comes in, a character goes in whole or not at all, and what is cut at the limit is
// cut between whole characters; where nothing goes in, the text, caret and selection stay and
// no Change comes.
TEST_F(LengthLimitTest, ACharacterGoesInWholeOrNotAtAll) {
    struct Case {
        QString text;
        int caret;
        int selected;
        QString inserted;
        QString after;
        int caretAfter;
    };
    const std::vector<Case> cases = {
        {"12345", 5, 0, "x", "12345", 5}, // as a full box always refused a key
        {"1234", 4, 0, Pile, "1234", 4},        {"123", 3, 0, Pile, "123" + Pile, 5},
        {"123", 3, 0, "a" + Pile, "123a", 4},   {"12345", 4, 1, Pile, "12345", 4},
        {"12345", 3, 2, "a" + Pile, "123a", 4}, {"", 0, 0, "abcdefg", "abcde", 5},
        {"", 0, 0, "abcd" + Pile, "abcd", 4},
    };
    for (const Way& way : ways) {
        for (const Case& c : cases) {
            if (!way.atCaret && (c.caret < c.text.size() || c.selected > 0)) {
                continue; // a drop puts the caret where it lands, here behind the text
            }
            SCOPED_TRACE(testing::Message() << way.name << ": " << qPrintable(c.inserted)
                                            << " into " << qPrintable(c.text) << " at " << c.caret);
            start(c.text, c.caret, c.selected);
            way.insert(*box, c.inserted);
            EXPECT_EQ(box->text(), c.after);
            EXPECT_EQ(box->selStart(), c.caretAfter);
            EXPECT_EQ(box->selLength(), c.after == c.text ? c.selected : 0);
            const bool changed = c.after != c.text;
            const qsizetype typed = charactersIn(QStringView(c.after).sliced(c.caret)) -
                                    charactersIn(QStringView(c.text).sliced(c.caret + c.selected));
            EXPECT_EQ(changes, !changed ? 0 : way.oneCharacterAtATime ? typed : 1);
        }
    }
}

// A character in the middle that does not fit is refused as one at the end is.
TEST_F(LengthLimitTest, ACharacterThatDoesNotFitInTheMiddleIsRefused) {
    for (const Way& way : ways) {
        if (!way.atCaret) {
            continue;
        }
        SCOPED_TRACE(way.name);
        start(QStringLiteral("1234"), 2);
        way.insert(*box, Pile);
        EXPECT_EQ(box->text(), QStringLiteral("1234"));
        EXPECT_EQ(changes, 0);
        start(QStringLiteral("123"), 1);
        way.insert(*box, Pile);
        EXPECT_EQ(box->text(), "1" + Pile + "23");
    }
}

// A refused character leaves the undo steps as they were: Ctrl+Z still takes back the typing
// before it.
TEST_F(LengthLimitTest, ARefusedCharacterLeavesTheUndoStepsAsTheyWere) {
    start(QString(), 0);
    typeKeys(*box, QStringLiteral("1234"));
    pasteByKey(*box, Pile, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(box->text(), QStringLiteral("1234"));
    QTest::keyClick(support::focusControl(*box), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString());
}

// Text set by code is cut at the limit between whole characters too, and raises Change once.
TEST_F(LengthLimitTest, TextSetByCodeIsCutBetweenWholeCharacters) {
    start(QString(), 0);
    box->setText("1234" + Pile);
    EXPECT_EQ(box->text(), QStringLiteral("1234"));
    box->setText("123" + Pile + "4");
    EXPECT_EQ(box->text(), "123" + Pile);
    box->setText(QStringLiteral("abcdefg"));
    EXPECT_EQ(box->text(), QStringLiteral("abcde"));
    EXPECT_EQ(changes, 3);
}

} // namespace
