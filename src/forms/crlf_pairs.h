#pragma once

#include <vector>

#include <QStringView>

namespace forms {

// Where a multi-line box's text holds CR LF: two characters of the text that the editor shows as
// one line break, so that text and editor positions differ by the number of pairs before them.
// Every other character, each lone CR or LF among them, is one character in both. Lookups take
// logarithmic time; an edit rescans only the characters it inserted.
class CrLfPairs final {
public:
    // Finds every pair of the text.
    void reset(QStringView text);
    // The text's characters [from, to) were replaced by `inserted` characters, giving text.
    void replace(QStringView text, qsizetype from, qsizetype to, qsizetype inserted);

    // The editor position of a text position; between CR and LF it is the one after the break.
    int toDisplay(qsizetype textPosition) const;
    // The text position of an editor position.
    qsizetype toText(int displayPosition) const;

private:
    // Appends the pairs whose CR lies in [from, to) of the text.
    void scan(QStringView text, qsizetype from, qsizetype to, std::vector<qsizetype>& into) const;

    std::vector<qsizetype> crs_; // the text position of each pair's CR, ascending
};

} // namespace forms
