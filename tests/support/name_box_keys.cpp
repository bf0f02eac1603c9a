/*
 * Drives the name box through two kinds of table. expectGuardCases sets each case's text and
 * selection, delivers typed text, dead-key text or one key through the form driver, and checks the
 * text and lock that follow. expectRemovalCases presses every binding of each removing standard
 * key under every keyboard scheme, first in an unguarded PlainLineEdit to learn the ordinary
 * outcome and then in the name box. The box must either match that outcome or, for a refused case,
 * leave the text as it was.
 */
#include "support/name_box_keys.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "forms/text_box.h"
#include "support/form_driver.h"
#include "support/key_schemes.h"

namespace support {
namespace {

const QString NameBox = QStringLiteral("Text1");

bool isDeleteKeyAlone(QKeyCombination key) {
    // The keypad modifier is masked out, so Delete on the numeric keypad also counts as the plain
    // key; Shift+Delete is not alone and stays in the loop.
    return key.key() == Qt::Key_Delete && (key.keyboardModifiers() & ~Qt::KeypadModifier) == 0;
}

void select(forms::TextBox& box, const QString& text, int start, int length) {
    box.setText(text);
    box.setSelStart(start);
    box.setSelLength(length);
}

} // namespace

QString PlainLineEdit::afterKey(const QString& text, int start, int length, QKeyCombination key) {
    setText(text);
    // With zero length only the caret is placed at start; otherwise the selection covers start to
    // start+length.
    setCursorPosition(start);
    if (length > 0) {
        setSelection(start, length);
    }
    QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    // The handler is called directly rather than through the event queue, so no window or focus is
    // needed and the result is ready on return.
    keyPressEvent(&event);
    return this->text();
}

void expectGuardCases(const forms::Form& window, forms::TextBox& box,
                      const std::vector<GuardCase>& cases) {
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(
            qPrintable(QStringLiteral("\"%1\" at %2+%3, %4%5")
                           .arg(c.text)
                           .arg(c.start)
                           .arg(c.length)
                           .arg(c.typed.isEmpty() ? QString::number(c.key) : c.typed,
                                c.typing == Typing::DeadKeys ? QStringLiteral(" with dead keys")
                                                             : QString())));
        select(box, c.text, c.start, c.length);
        // Dead-key typing applies only to typed text; a case with a key ignores its typing field.
        if (!c.typed.isEmpty() && c.typing == Typing::DeadKeys) {
            // An ASSERT here returns from the whole function, so a failed delivery ends the
            // remaining cases.
            ASSERT_TRUE(typeWithDeadKeys(window, NameBox, c.typed));
        } else if (!c.typed.isEmpty()) {
            ASSERT_TRUE(typeText(window, NameBox, c.typed));
        } else {
            ASSERT_TRUE(pressKey(window, NameBox, c.key));
        }
        EXPECT_EQ(box.text(), c.expected);
        EXPECT_EQ(box.locked(), c.locked);
    }
}

std::set<std::pair<int, QString>> expectRemovalCases(const forms::Form& window, forms::TextBox& box,
                                                     const std::vector<RemovalCase>& cases) {
    std::set<std::pair<int, QString>> tried;
    PlainLineEdit plain; // made before any scheme changes, like the name box
    for (const KeyScheme scheme : allKeySchemes()) {
        // Installed for this scheme and removed at the end of each pass, so every binding below is
        // this scheme's.
        const ScopedKeyScheme keys(scheme);
        for (const RemovalCase& c : cases) {
            for (const QKeySequence& binding : QKeySequence::keyBindings(c.key)) {
                // Only the first combination of each binding is pressed.
                const QKeyCombination key = binding[0];
                if (isDeleteKeyAlone(key)) {
                    continue;
                }
                SCOPED_TRACE(qPrintable(QStringLiteral("%1: %2 on \"%3\" at %4+%5")
                                            .arg(QLatin1String(nameOf(scheme)), binding.toString())
                                            .arg(c.text)
                                            .arg(c.start)
                                            .arg(c.length)));
                // Reset before each editor so a paste inserts the same text in both; a cut in the
                // plain editor would otherwise change what the name box pastes.
                QGuiApplication::clipboard()->setText(c.clipboard);
                const QString unguarded = plain.afterKey(c.text, c.start, c.length, key);
                EXPECT_NE(unguarded, c.text) << "the key removes something";
                QGuiApplication::clipboard()->setText(c.clipboard);
                select(box, c.text, c.start, c.length);
                EXPECT_TRUE(pressKey(window, NameBox, key.key(), key.keyboardModifiers()));
                EXPECT_EQ(box.text(), c.refused ? c.text : unguarded);
                // Keyed by standard key and binding text, so a binding shared by several schemes
                // is recorded once.
                tried.insert({int(c.key), binding.toString()});
            }
        }
    }
    return tried;
}

} // namespace support
