#pragma once

#include <variant>

#include <QString>
#include <QStringBuilder>

namespace state {

// One field of the wizard's record that may hold nothing yet, a number or a text.
//
// A field nothing has assigned is empty. Empty reads as the empty text and as the number 0
// wherever it is read: it equals QString() and 0 (and nothing else), adds nothing to a text and
// shows as the empty text in a control. A field holding the empty text is not empty: it equals
// QString() but is no number. Texts and numbers never compare equal to each other, so a field
// holding the text "1" is not 1.
class Value final {
public:
    // The constructors are implicit on purpose, so that handlers assign plain numbers and texts:
    // state.RuleWanted = 1; state.AlignWord = "left"; state.LinkText = Text2->text();
    Value() = default;
    Value(int number)
        : content_(double(number)) {}
    Value(double number)
        : content_(number) {}
    Value(const QString& text)
        : content_(text) {}
    Value(const char* utf8Text)
        : content_(QString::fromUtf8(utf8Text)) {}
    template <typename A, typename B>
    Value(const QStringBuilder<A, B>& text)
        : content_(QString(text)) {}

    // True only while nothing has been assigned.
    bool isEmpty() const { return std::holds_alternative<std::monostate>(content_); }
    bool isNumber() const { return std::holds_alternative<double>(content_); }
    bool isText() const { return std::holds_alternative<QString>(content_); }
    // True when the field equals the empty text: empty, or holding a text of length 0.
    bool isEmptyText() const;

    // The number held; 0 when empty. A text is never a number and also gives 0.
    double toNumber() const;
    // toNumber() rounded to the nearest whole number, for choice numbers and colour components.
    int toInt() const;
    // The text for joins and controls: the text held, nothing when empty, the shortest decimal
    // form ("24", "13.5") of a number.
    QString toText() const;

    friend bool operator==(const Value& value, double number);
    friend bool operator==(const Value& value, const QString& text);

private:
    std::variant<std::monostate, double, QString> content_;
};

} // namespace state
