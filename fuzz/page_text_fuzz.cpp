// Arbitrary texts in the page's fields, then ConvertLineBreaks and BuildPage with a fixed moment.
// What the page promises and is checked here:
// - the user's texts go in unchanged: the page equals the page built with a marker character in
//   place of each text, every marker replaced by its text;
// - that skeleton's lines end with CR LF, except the last, "</HTML>";
// - BuildPage reads no other field of the record and changes none but PageText;
// - ConvertLineBreaks replaces each CR by "<BR>" (keeping every LF) in a text of two or more
//   characters, leaves anything else as it is, and a second run changes nothing.

#include <array>
#include <cstdint>

#include <QDateTime>
#include <QString>

#include "fuzz_text.h"
#include "state/page_builder.h"
#include "state/wizard_state.h"

namespace {

using state::Value;
using state::WizardState;

const QDateTime Moment(QDate(2024, 3, 9), QTime(14, 5, 7));

// The fields whose texts the page holds, in the order of their markers.
constexpr std::array<Value WizardState::*, 13> TextFields = {
    &WizardState::BodyTag,     &WizardState::HeadingText, &WizardState::HeadingImage,
    &WizardState::ContentText, &WizardState::AlignWord,   &WizardState::LinkText,
    &WizardState::LinkUrl,     &WizardState::ImageSource, &WizardState::MediaSource,
    &WizardState::MediaWidth,  &WizardState::MediaHeight, &WizardState::AuthorName,
    &WizardState::AuthorEmail};

// The fields that choose the page's sections.
constexpr std::array<Value WizardState::*, 3> Switches = {
    &WizardState::HeadingIsText, &WizardState::HeadingCentered, &WizardState::RuleWanted};

// Private-use characters, which neither the page's skeleton nor the date and time hold.
constexpr char16_t FirstMarker = 0xE000;

bool sameValue(const Value& a, const Value& b) {
    return a.isEmpty() == b.isEmpty() && a.isNumber() == b.isNumber() && a.isText() == b.isText() &&
           a.toText() == b.toText();
}

Value consumeSwitch(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return Value();
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return QStringLiteral("1");
    default:
        return QString();
    }
}

// A field as a handler may leave it: never assigned, a number, or a text (maybe empty).
Value consumeField(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return Value();
    case 1:
        return QString();
    case 2:
        return data.ConsumeIntegralInRange(-1000, 1000) / 4.0;
    case 3:
        return fuzz::consumeFrom(data, u"ab <>\"&\r\n\t", 40);
    default:
        return fuzz::consumeUnits(data, 200);
    }
}

void checkLineEnds(const QString& skeleton) {
    fuzz::check(skeleton.startsWith(u"<HTML>\r\n<HEAD>\r\n"), "the page starts with <HTML>");
    fuzz::check(skeleton.endsWith(u"\r\n</BODY>\r\n</HTML>"), "the last line is </HTML>");
    for (qsizetype index = 0; index < skeleton.size(); ++index) {
        if (skeleton[index] == u'\r') {
            fuzz::check(index + 1 < skeleton.size() && skeleton[index + 1] == u'\n',
                        "every CR of the skeleton begins a CR LF");
        } else if (skeleton[index] == u'\n') {
            fuzz::check(index > 0 && skeleton[index - 1] == u'\r',
                        "every LF of the skeleton ends a CR LF");
        }
    }
}

void checkConvertLineBreaks(const Value& before, const Value& after) {
    const bool converts = before.isText() && before.toText().size() >= 2;
    if (!converts) {
        fuzz::check(sameValue(before, after), "ConvertLineBreaks leaves a short or non-text alone");
        return;
    }
    QString expected = before.toText();
    expected.replace(u'\r', QStringLiteral("<BR>"));
    if (!after.isText() || after.toText() != expected) {
        fuzz::fail("ConvertLineBreaks makes each CR <BR> and nothing else",
                   fuzz::unitsOf(before.toText()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    WizardState state;
    for (Value WizardState::*field : Switches) {
        state.*field = consumeSwitch(data);
    }
    for (Value WizardState::*field : TextFields) {
        state.*field = consumeField(data);
    }
    // Fields the page does not use, which must not reach it.
    state.PageRed = 255;
    state.ColorCode = QStringLiteral("#FF0000");
    state.FilePath = fuzz::consumeUnits(data, 20);
    state.ImportText = fuzz::consumeUnits(data, 20);
    state.PageText = QStringLiteral("old page");
    state.StepUrl[1] = QStringLiteral("http://x/");

    const Value content = state.ContentText;
    state::ConvertLineBreaks(state);
    checkConvertLineBreaks(content, state.ContentText);
    const Value converted = state.ContentText;
    state::ConvertLineBreaks(state);
    fuzz::check(sameValue(converted, state.ContentText),
                "a second ConvertLineBreaks changes nothing");

    const WizardState before = state;
    state::BuildPage(state, Moment);
    for (Value WizardState::*field : TextFields) {
        fuzz::check(sameValue(before.*field, state.*field), "BuildPage changes no text field");
    }
    for (Value WizardState::*field : Switches) {
        fuzz::check(sameValue(before.*field, state.*field), "BuildPage changes no switch");
    }
    fuzz::check(state.FilePath == before.FilePath && state.ImportText == before.ImportText &&
                    state.ColorCode == before.ColorCode && state.PageRed == 255 &&
                    state.StepUrl[1] == QStringLiteral("http://x/"),
                "BuildPage changes no other field");

    // The same page with a marker for each non-empty text, from a record holding nothing else.
    WizardState marked;
    for (Value WizardState::*field : Switches) {
        marked.*field = state.*field;
    }
    std::array<QString, TextFields.size()> texts;
    for (std::size_t index = 0; index < TextFields.size(); ++index) {
        const Value& value = state.*TextFields[index];
        texts[index] = value.toText();
        marked.*TextFields[index] =
            value.isEmptyText() ? value : Value(QString(QChar(char16_t(FirstMarker + index))));
    }
    state::BuildPage(marked, Moment);
    const QString skeleton = marked.PageText;
    checkLineEnds(skeleton);

    QString filled;
    filled.reserve(state.PageText.size());
    for (const QChar c : skeleton) {
        const auto index = std::size_t(c.unicode() - FirstMarker);
        if (c.unicode() >= FirstMarker && index < texts.size()) {
            filled += texts[index];
        } else {
            filled += c;
        }
    }
    if (filled != state.PageText) {
        fuzz::fail("the page is its skeleton with the user's texts unchanged",
                   state.PageText.toUtf8());
    }
    return 0;
}
