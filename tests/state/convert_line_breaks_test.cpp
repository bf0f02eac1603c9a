/*
 * Tests ConvertLineBreaks on a WizardState's ContentText in two ways. A table of named cases
 * checks each result, and checks that a second run leaves it unchanged. An exhaustive pass
 * compares it with a step-by-step reference conversion on every text of up to six characters drawn
 * from "a", "\r" and "\n".
 */
#include <vector>

#include <gtest/gtest.h>

#include <QString>

#include "state/page_builder.h"
#include "state/value_printer.h"
#include "state/wizard_state.h"

namespace state {
namespace {

// One table row: name is shown by SCOPED_TRACE, content is put into ContentText, and converted is
// the expected value, with Value() standing for text never assigned.
struct LineBreakCase {
    const char* name;
    Value content;
    Value converted;
};

// The conversion as a person would do it by hand: replace the first carriage return at or after
// the search start in a rebuilt copy, and go on from inside the "<BR>" just put in.
QString convertOneAtATime(QString text) {
    // Texts shorter than two characters come back unchanged, which is why a lone "\r" stays "\r"
    // in the table above.
    if (text.size() < 2) {
        return text;
    }
    qsizetype searchStart = 0;
    // Resuming at found + 1 lands inside the inserted "<BR>", which holds no "\r", so nothing is
    // skipped or matched twice: "\r\r" becomes "<BR>\r" with searchStart 1, then "\r" is found at
    // 4, giving "<BR><BR>".
    for (qsizetype found = text.indexOf(u'\r'); found >= 0;
         found = text.indexOf(u'\r', searchStart)) {
        text = text.left(found) + "<BR>" + text.mid(found + 1);
        searchStart = found + 1;
    }
    return text;
}

TEST(ConvertLineBreaks, TurnsEachCarriageReturnIntoABreak) {
    const std::vector<LineBreakCase> cases = {
        {"never assigned", Value(), Value()},
        {"the empty text", QString(""), QString("")},
        {"one character", "a", "a"},
        {"a lone carriage return", "\r", "\r"},
        {"a lone line feed", "\n", "\n"},
        {"carriage return and line feed", "\r\n", "<BR>\n"},
        {"a typed line break", "Hello\r\nWorld", "Hello<BR>\nWorld"},
        {"two carriage returns in a row", "\r\r", "<BR><BR>"},
        {"a carriage return at the end", "ab\r", "ab<BR>"},
        {"line feeds only", "one\ntwo\n", "one\ntwo\n"},
        {"breaks already converted", "a<BR>\nb", "a<BR>\nb"},
    };
    for (const LineBreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        WizardState state;
        state.ContentText = c.content;
        ConvertLineBreaks(state);
        // Emptiness is compared apart from the text, so an empty result must match an empty
        // expectation and not only compare equal as text.
        EXPECT_EQ(state.ContentText.isEmpty(), c.converted.isEmpty());
        EXPECT_EQ(state.ContentText, c.converted.toText());

        // The second run must be a no-op, because every "\r" is already gone and "<BR>" holds
        // none.
        ConvertLineBreaks(state);
        EXPECT_EQ(state.ContentText, c.converted.toText()) << "a second run changed it";
    }
}

TEST(ConvertLineBreaks, MatchesTheOneAtATimeConversionOnEveryShortText) {
    const QString alphabet = "a\r\n";
    std::vector<QString> texts = {QString()};
    // Builds the texts one length at a time: begin..end indexes the texts of the previous length,
    // and each gets three one-character extensions, 1 + 3 + 9 + ... + 729 = 1093 texts in all.
    for (std::size_t begin = 0, length = 0; length < 6; ++length) {
        const std::size_t end = texts.size();
        for (std::size_t index = begin; index < end; ++index) {
            for (const QChar character : alphabet) {
                texts.push_back(texts[index] + character);
            }
        }
        begin = end;
    }
    for (const QString& text : texts) {
        WizardState state;
        state.ContentText = text;
        ConvertLineBreaks(state);
        EXPECT_EQ(state.ContentText.toText(), convertOneAtATime(text))
            << ::testing::PrintToString(Value(text));
    }
}

} // namespace
} // namespace state
