// Arbitrary texts set by code into a multi-line text box, then edits of its editor: characters
// removed and others inserted at any place, as typing and pasting make them. What the box
// promises and is checked here:
// - a text set by code reads back unchanged, each CR LF, lone CR, lone LF (and each other
//   character the editor breaks at: U+2029, U+FDD0, U+FDD1) shown as one line break, and the
//   caret is at 0;
// - after an edit the box reads back as the old text with that edit: the shown characters
//   removed are the text's characters there (a CR LF is one), each new line break inserted is
//   CR LF, and every other character keeps its value. The box takes an edit as the change from
//   the shown text before to the shown text after, keeping their common start and end: a line
//   break replaced by a line break, or a letter by the same letter, stays as it was. So the
//   text must be the old text with one of the smallest edits that give the shown text after.
//   (Removing what stands between a lone CR and a lone LF leaves CR LF, which then shows as
//   one break: the text is still exactly the edit.)
// - the editor shows one line more than the text has line breaks.

#include <cstdint>
#include <memory>
#include <vector>

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "forms/definition.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "fuzz_text.h"
#include "offscreen_application.h"

namespace {

struct Window {
    Window() {
        forms::ControlDef box{
            0, QStringLiteral("Text1"), forms::ControlClass::TextBox, {}, 120, 120, 4000, 2000};
        box.settings.multiLine = true;
        box.settings.scrollBars = forms::ScrollBars::Vertical;
        form =
            std::make_unique<forms::Form>(runtime, forms::FormDef{QStringLiteral("Lines"),
                                                                  QStringLiteral("Lines"),
                                                                  600,
                                                                  600,
                                                                  6000,
                                                                  4500,
                                                                  {},
                                                                  {},
                                                                  {},
                                                                  forms::WindowStyle::FixedSingle,
                                                                  forms::Appearance::ThreeD,
                                                                  {box}});
        form->show();
        text1 = qobject_cast<forms::TextBox*>(form->control(QStringLiteral("Text1")));
    }

    forms::Runtime runtime;
    std::unique_ptr<forms::Form> form;
    forms::TextBox* text1 = nullptr;
};

Window* window = nullptr;

// Qt's text document keeps some memory for every text it has held (a bare QPlainTextEdit as
// much as the box), so a fresh window every so many inputs keeps a long run within its memory.
constexpr int InputsPerWindow = 20000;
int inputsInWindow = 0;

bool isBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar(0x2029) || c == QChar(0xFDD0) ||
           c == QChar(0xFDD1);
}

// The text's characters as the editor shows them: [start, end) of the text for each.
struct Shown {
    qsizetype start;
    qsizetype end;
};

std::vector<Shown> shownCharacters(const QString& text) {
    std::vector<Shown> shown;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const bool pair =
            text[index] == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n';
        shown.push_back({index, pair ? index + 2 : index + 1});
        index += pair ? 1 : 0;
    }
    return shown;
}

qsizetype textPosition(const std::vector<Shown>& shown, qsizetype textSize, int display) {
    return display < qsizetype(shown.size()) ? shown[display].start : textSize;
}

// What an inserted piece becomes in the text: each line break (a CR LF is one) is CR LF.
QString typedText(const QString& inserted) {
    QString text;
    for (qsizetype index = 0; index < inserted.size(); ++index) {
        if (inserted[index] == u'\r' && index + 1 < inserted.size() &&
            inserted[index + 1] == u'\n') {
            ++index;
        }
        text += isBreak(inserted[index]) ? QStringLiteral("\r\n") : QString(inserted[index]);
    }
    return text;
}

// The text as the editor shows it: each line break (a CR LF is one) as "\n".
QString displayOf(const QString& text) {
    QString shown;
    for (const Shown& character : shownCharacters(text)) {
        shown += isBreak(text[character.start]) ? QChar(u'\n') : text[character.start];
    }
    return shown;
}

// The old text with a smallest edit that turns its shown text into shownAfter: the one that
// gives the box's text if there is one, else the first.
QString smallestEditGiving(const QString& before, const QString& shownAfter, const QString& box) {
    const QString shownBefore = displayOf(before);
    const std::vector<Shown> shown = shownCharacters(before);
    qsizetype head = 0;
    while (head < shownBefore.size() && head < shownAfter.size() &&
           shownBefore[head] == shownAfter[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < shownBefore.size() - head && tail < shownAfter.size() - head &&
           shownBefore[shownBefore.size() - 1 - tail] == shownAfter[shownAfter.size() - 1 - tail]) {
        ++tail;
    }
    const qsizetype removed = shownBefore.size() - head - tail;
    const qsizetype added = shownAfter.size() - head - tail;
    QString first;
    for (qsizetype start = head; start >= 0; --start) {
        if (QStringView(shownBefore).sliced(start + removed) !=
            QStringView(shownAfter).sliced(start + added)) {
            continue;
        }
        const QString text = before.left(textPosition(shown, before.size(), int(start))) +
                             typedText(shownAfter.mid(start, added)) +
                             before.mid(textPosition(shown, before.size(), int(start + removed)));
        if (text == box) {
            return text;
        }
        if (first.isNull()) {
            first = text;
        }
    }
    return first;
}

int lineBreaks(const QString& text) {
    int breaks = 0;
    for (const Shown& character : shownCharacters(text)) {
        breaks += isBreak(text[character.start]);
    }
    return breaks;
}

QByteArray describe(const QString& before, int from, int to, const QString& inserted,
                    const QString& after) {
    return "before " + fuzz::unitsOf(before) + "\nremoved shown " + QByteArray::number(from) +
           ".." + QByteArray::number(to) + " inserted " + fuzz::unitsOf(inserted) + "\nafter " +
           fuzz::unitsOf(after);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreenApplication(argc, argv);
    window = new Window;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (++inputsInWindow > InputsPerWindow) {
        delete window;
        window = new Window;
        inputsInWindow = 1;
    }
    FuzzedDataProvider data(bytes, size);
    forms::TextBox& box = *window->text1;
    auto* editor = static_cast<QPlainTextEdit*>(box.widget());

    const QString text =
        fuzz::consumeFrom(data, u"ab\r\n\r\n\u2028\u2029\uFDD0\uFDD1\u00e9\t\U0001F600", 40);
    box.setText(text);
    if (box.text() != text) {
        fuzz::fail("a text set by code reads back unchanged", describe(text, 0, 0, {}, box.text()));
    }
    fuzz::check(editor->document()->blockCount() == lineBreaks(text) + 1,
                "each line break of a text set by code shows as one");
    fuzz::check(box.selStart() == 0 && box.selLength() == 0,
                "text set by code puts the caret at 0");

    QString expected = text;
    for (int round = 0; round < 4 && data.remaining_bytes() > 0; ++round) {
        const std::vector<Shown> shown = shownCharacters(expected);
        const int count = int(shown.size());
        int from = data.ConsumeIntegralInRange(0, count);
        int to = data.ConsumeIntegralInRange(0, count);
        if (from > to) {
            std::swap(from, to);
        }
        const QString inserted = fuzz::consumeFrom(data, u"xy \n\r\n\u2028\u00e9\t", 6);

        QTextCursor cursor(editor->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.insertText(inserted);

        const QString before = expected;
        const QString after = box.text();
        expected = smallestEditGiving(
            before, displayOf(before).left(from) + displayOf(inserted) + displayOf(before).mid(to),
            after);
        if (after != expected) {
            fuzz::fail("an edit changes exactly what it edits",
                       describe(before, from, to, inserted, after));
        }
        fuzz::check(editor->document()->blockCount() == lineBreaks(expected) + 1,
                    "each line break shows as one after an edit");
    }
    return 0;
}
