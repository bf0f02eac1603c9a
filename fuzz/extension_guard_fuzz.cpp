// Arbitrary names, selections, clipboard texts and keys in the save window's name box, under the
// key bindings of every desktop. What the guard promises and is checked here, for a name that has
// an extension to guard (a "." at or in front of its last four characters):
// - with nothing selected, no key changes the name's last four characters;
// - with a selection, no key that removes a word, a line or the selection (those that
//   forms::removalByKey judges, a cut and a paste by the name they leave) changes them;
//   typing, Backspace and Delete over a selection follow the caret-only decisions of
//   extensionGuardLocks, so the run stops there;
// - the pure decisions agree: a Delete that neither extensionGuardLocks nor
//   extensionGuardRefusesRemoval stops, with nothing selected, removes nothing of the extension
//   (the character after the caret may be several: a letter with its accents), and
//   removalByKey gives a range inside the name.

#include <array>
#include <cstdint>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextLayout>

#include "forms/key_removal.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "fuzz_text.h"
#include "offscreen_application.h"
#include "save/htmlsave.h"
#include "state/extension_guard.h"
#include "state/wizard_state.h"
#include "support/key_schemes.h"

namespace {

struct Window {
    forms::Runtime runtime;
    state::WizardState wizard;
    save::htmlsave save{runtime, wizard,
                        [] { return QDateTime(QDate(2024, 5, 17), QTime(14, 30)); }};
};

Window* window = nullptr;

constexpr std::array Keys = {
    Qt::Key_A,      Qt::Key_Period, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
    Qt::Key_Left,   Qt::Key_Right,  Qt::Key_K,         Qt::Key_U,      Qt::Key_D,    Qt::Key_H,
    Qt::Key_W,      Qt::Key_V,      Qt::Key_X,         Qt::Key_Z,      Qt::Key_Y,    Qt::Key_Insert,
    Qt::Key_Return, Qt::Key_Space,  Qt::Key_Escape,    Qt::Key_Tab};

constexpr std::array Modifiers = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                  Qt::MetaModifier};

// Letters, the extension's characters, a combining accent, a surrogate pair and its halves.
constexpr char16_t NameAlphabet[] = u"ab.htm .\u00e9\u0301\U0001F600\u200D";

bool guarded(const QString& name) {
    const qsizetype boundary = name.size() - 4;
    return boundary >= 0 && name.left(boundary + 1).contains(u'.');
}

QKeyEvent keyEvent(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return QKeyEvent(QEvent::KeyPress, key, modifiers);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreenApplication(argc, argv);
    window = new Window;
    window->save.load();
    window->save.show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const auto scheme = support::allKeySchemes()[data.ConsumeIntegralInRange<std::size_t>(
        0, support::allKeySchemes().size() - 1)];
    const support::ScopedKeyScheme keys(scheme);
    forms::TextBox& box = *window->save.Text1;
    auto* editor = static_cast<QLineEdit*>(box.widget());
    editor->setFocus();

    const QString name = fuzz::consumeFrom(data, NameAlphabet, 16);
    const int start = data.ConsumeIntegralInRange(0, int(name.size()));
    const int length = data.ConsumeIntegralInRange(0, int(name.size()) - start);
    QApplication::clipboard()->setText(fuzz::consumeFrom(data, u"x.\r\n\u0301", 4));
    box.setText(name);
    box.setSelStart(start);
    box.setSelLength(length);

    for (int step = 0; step < 6 && data.remaining_bytes() > 0; ++step) {
        const QString before = box.text();
        const int cursor = editor->cursorPosition();
        const bool selected = editor->hasSelectedText();
        const int anchor = !selected
                               ? cursor
                               : (editor->selectionStart() == cursor ? editor->selectionEnd()
                                                                     : editor->selectionStart());

        Qt::KeyboardModifiers modifiers;
        for (const Qt::KeyboardModifier modifier : Modifiers) {
            if (data.ConsumeBool()) {
                modifiers |= modifier;
            }
        }
        const bool typeCharacter = data.ConsumeIntegralInRange(0, 3) == 0;
        const QChar typed = QStringView(NameAlphabet)[data.ConsumeIntegralInRange<qsizetype>(
            0, QStringView(NameAlphabet).size() - 1)];
        const Qt::Key key = Keys[data.ConsumeIntegralInRange<std::size_t>(0, Keys.size() - 1)];

        // The pure decisions for this key.
        const QKeyEvent event = keyEvent(key, modifiers);
        const std::optional<forms::KeyRemoval> removal =
            typeCharacter ? std::nullopt : forms::removalByKey(event, {before, cursor, anchor});
        const std::optional<forms::TextRange> range =
            removal ? std::optional<forms::TextRange>(removal->range) : std::nullopt;
        if (range) {
            fuzz::check(0 <= range->start && range->start <= range->end &&
                            range->end <= before.size(),
                        "a removed range lies inside the name");
        }
        const int boundary = int(before.size()) - 4;
        const bool refused = removal && removal->kind == forms::KeyRemoval::Kind::Deletion &&
                             state::extensionGuardRefusesRemoval(before, range->start, range->end);
        if (!typeCharacter && key == Qt::Key_Delete && modifiers == Qt::NoModifier && !selected &&
            !refused && !state::extensionGuardLocks(before, cursor, state::GuardMoment::KeyDown) &&
            guarded(before)) {
            const int next = QTextLayout(before).nextCursorPosition(cursor);
            if (next > boundary && next > cursor) {
                fuzz::fail("a Delete let through removes nothing of the extension",
                           fuzz::unitsOf(before) + " caret " + QByteArray::number(cursor));
            }
        }

        if (typeCharacter) {
            const Qt::Key typedKey =
                typed.unicode() < 0x100 ? Qt::Key(typed.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, editor, typedKey, QString(typed), Qt::NoModifier);
        } else {
            QTest::keyClick(editor, key, modifiers);
        }
        const QString after = box.text();
        if (!guarded(before)) {
            continue;
        }
        // Typing, Backspace and Delete over a selection: the caret-only decisions hold.
        const bool caretOnly = selected && !range;
        if (caretOnly) {
            return 0;
        }
        if (!after.endsWith(before.right(4))) {
            fuzz::fail("no key changes the guarded extension",
                       "before " + fuzz::unitsOf(before) + "\nafter " + fuzz::unitsOf(after) +
                           "\ncaret " + QByteArray::number(cursor) + " anchor " +
                           QByteArray::number(anchor) + " key " + QByteArray::number(key, 16) +
                           " modifiers " + QByteArray::number(int(modifiers), 16) + " typed " +
                           QByteArray::number(typeCharacter) + " scheme " +
                           support::nameOf(scheme));
        }
    }
    return 0;
}
