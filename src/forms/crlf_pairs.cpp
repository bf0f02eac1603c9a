#include "forms/crlf_pairs.h"

#include <algorithm>

namespace forms {

void CrLfPairs::reset(QStringView text) {
    crs_.clear();
    scan(text, 0, text.size(), crs_);
}

// [from, to): the bounds of a range, in the order of every range in the layer.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void CrLfPairs::scan(QStringView text, qsizetype from, qsizetype to,
                     std::vector<qsizetype>& into) const {
    from = std::max<qsizetype>(from, 0);
    to = std::min(to, text.size() - 1); // a CR at the very end has no LF after it
    // A search for the CR alone is much faster than one for the pair.
    for (qsizetype at = from; at < to; ++at) {
        at = text.indexOf(u'\r', at);
        if (at < 0 || at >= to) {
            return;
        }
        if (text[at + 1] == u'\n') {
            into.push_back(at);
        }
    }
}

void CrLfPairs::replace(QStringView text, qsizetype from, qsizetype to, qsizetype inserted) {
    // A pair whose CR stands just before the edit may lose its LF or gain one.
    const auto first = std::lower_bound(crs_.begin(), crs_.end(), from - 1);
    const auto last = std::lower_bound(first, crs_.end(), to);
    std::vector<qsizetype> found;
    scan(text, from - 1, from + inserted, found);
    const qsizetype shift = inserted - (to - from);
    std::for_each(last, crs_.end(), [shift](qsizetype& cr) { cr += shift; });
    // Pairs after the edit keep their characters and only move; the found ones lie before them.
    const auto at = crs_.erase(first, last);
    crs_.insert(at, found.begin(), found.end());
}

int CrLfPairs::toDisplay(qsizetype textPosition) const {
    // Pairs whose LF lies before the position: their CR lies before position - 1.
    const auto before = std::lower_bound(crs_.begin(), crs_.end(), textPosition - 1);
    return static_cast<int>(textPosition - (before - crs_.begin()));
}

qsizetype CrLfPairs::toText(int displayPosition) const {
    // The k-th pair's break stands at display position crs_[k] - k, which rises with k.
    qsizetype low = 0;
    qsizetype high = static_cast<qsizetype>(crs_.size());
    while (low < high) {
        const qsizetype mid = low + (high - low) / 2;
        if (crs_[mid] - mid < displayPosition) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return displayPosition + low;
}

} // namespace forms
