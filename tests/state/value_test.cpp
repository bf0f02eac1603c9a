/*
 * Tests Value, the field type of the wizard record, which is either empty, a number or a text.
 * Comparisons run from a table through compare, which picks the number or the text overload of ==
 * by the comparand's variant alternative. Other tests check the read accessors, joining into text,
 * and assignment from numbers, literals and QStringBuilder expressions.
 */
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <QString>

#include "state/value.h"
#include "state/value_printer.h"

namespace state {
namespace {

using Comparand = std::variant<double, QString>;

// rule is printed on failure; several rows share the same rule.
struct ComparisonCase {
    const char* rule;
    Value value;
    Comparand comparedWith;
    bool equal;
};

// Calls the double or the QString overload of ==, so each row exercises the comparison its
// comparand type selects.
bool compare(const Value& value, const Comparand& comparand) {
    if (const double* number = std::get_if<double>(&comparand)) {
        return value == *number;
    }
    return value == std::get<QString>(comparand);
}

// Text for the failure message; std::to_string prints a double with six decimals.
std::string describe(const Comparand& comparand) {
    if (const double* number = std::get_if<double>(&comparand)) {
        return std::to_string(*number);
    }
    return '"' + std::get<QString>(comparand).toStdString() + '"';
}

TEST(Value, ComparesAsTheFieldRulesSay) {
    // Empty equals both the empty text and 0, while the empty text is no number and 0 is no text.
    // A number and a text never compare equal, even when they read the same.
    const std::vector<ComparisonCase> cases = {
        {"empty equals the empty text", Value(), QString(), true},
        {"empty equals the empty text", Value(), QString(""), true},
        {"empty equals no other text", Value(), QString("0"), false},
        {"empty equals no other text", Value(), QString(" "), false},
        {"empty counts as 0", Value(), 0.0, true},
        {"empty equals no other number", Value(), 1.0, false},
        {"a number equals itself", Value(24), 24.0, true},
        {"a fractional number equals itself", Value(13.5), 13.5, true},
        {"a number equals no other number", Value(1), 0.0, false},
        {"the number 0 is no text", Value(0), QString(), false},
        {"a number never equals a text", Value(1), QString("1"), false},
        {"a text never equals a number", Value("1"), 1.0, false},
        {"a text equals itself", Value("left"), QString("left"), true},
        {"texts compare exactly", Value("left"), QString("Left"), false},
        {"texts are not trimmed", Value(" left"), QString("left"), false},
        {"the empty text equals the empty text", Value(QString("")), QString(), true},
        {"the empty text is no number", Value(QString("")), 0.0, false},
    };
    for (const ComparisonCase& c : cases) {
        // PrintToString picks up the PrintTo for Value from value_printer.h.
        EXPECT_EQ(compare(c.value, c.comparedWith), c.equal)
            << c.rule << ": " << ::testing::PrintToString(c.value) << " against "
            << describe(c.comparedWith);
    }
}

// The expected result of each accessor for one Value; text and asNumber are what toText and
// toNumber should give.
struct ReadingCase {
    const char* rule;
    Value value;
    bool empty;
    bool number;
    bool emptyText;
    QString text;
    double asNumber;
};

TEST(Value, ReadsAsTheFieldRulesSay) {
    // Only empty reads as both the empty text and 0; numbers read as their digits, so 13.5 gives
    // "13.5".
    const std::vector<ReadingCase> cases = {
        {"nothing assigned is empty, reads as the empty text and 0", Value(), true, false, true,
         QString(), 0.0},
        {"the empty text is not empty and no number", Value(QString("")), false, false, true,
         QString(), 0.0},
        {"a text reads as itself and is no number", Value("center"), false, false, false, "center",
         0.0},
        {"a whole number", Value(192), false, true, false, "192", 192.0},
        {"a font size in points", Value(13.5), false, true, false, "13.5", 13.5},
        {"the number 0 is not the empty text", Value(0), false, true, false, "0", 0.0},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(c.value.isEmpty(), c.empty);
        EXPECT_EQ(c.value.isNumber(), c.number);
        // isText is not stored per row; it must hold exactly when the value is neither empty nor a
        // number.
        EXPECT_EQ(c.value.isText(), !c.empty && !c.number);
        EXPECT_EQ(c.value.isEmptyText(), c.emptyText);
        EXPECT_EQ(c.value.toText(), c.text);
        EXPECT_EQ(c.value.toNumber(), c.asNumber);
    }
}

TEST(Value, EmptyAddsNothingToAJoinAndGivesAControlTheEmptyText) {
    const Value nothing;
    const Value emptyText = QString("");
    // Joining either empty or the empty text into markup adds nothing.
    EXPECT_EQ(QString("<H1>" + nothing.toText() + "</H1>"), "<H1></H1>");
    EXPECT_EQ(QString("<H1>" + emptyText.toText() + "</H1>"), "<H1></H1>");
    EXPECT_TRUE(nothing.toText().isEmpty());
}

TEST(Value, TakesPlainAssignmentsAndComparisons) {
    Value field;
    field = 1;
    EXPECT_TRUE(field == 1);
    EXPECT_TRUE(1 == field);
    EXPECT_TRUE(field != 0);
    field = 24.0;
    EXPECT_EQ(field.toInt(), 24);
    field = "left";
    EXPECT_TRUE(field == "left");
    // A text value is unequal to the empty text.
    EXPECT_TRUE(field != QString());
    const QString code = "#C0C0C0";
    // A QStringBuilder expression built with % assigns as a text.
    field = "<BODY BGCOLOR=\"" % code % "\">";
    EXPECT_EQ(field, QString("<BODY BGCOLOR=\"#C0C0C0\">"));
    field = 14.5;
    // toInt rounds rather than truncates: 14.5 gives 15.
    EXPECT_EQ(field.toInt(), 15);
}

} // namespace
} // namespace state
