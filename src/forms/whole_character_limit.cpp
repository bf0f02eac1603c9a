#include "forms/whole_character_limit.h"

#include <QLineEdit>

namespace forms {

WholeCharacterLimit::WholeCharacterLimit(QLineEdit& line)
    : QValidator(&line)
    , line_(&line) {
    // Every change of text or selection is reported by one of these, an undo that brings back a
    // selection by the text's.
    connect(line_, &QLineEdit::textChanged, this, &WholeCharacterLimit::noteLengthBefore);
    connect(line_, &QLineEdit::selectionChanged, this, &WholeCharacterLimit::noteLengthBefore);
    noteLengthBefore();
}

void WholeCharacterLimit::noteLengthBefore() {
    lengthBefore_ = line_->text().size() - line_->selectionLength();
}

QValidator::State WholeCharacterLimit::validate(QString& text, int& pos) const {
    if (!splitBefore(text, pos)) {
        return Acceptable;
    }
    text.remove(pos - 1, 1);
    --pos;
    // Nothing else went in when the text is no longer than what the edit kept of it (an input
    // method's commit may have taken characters around the caret as well): refused whole.
    return text.size() > lengthBefore_ ? Acceptable : Invalid;
}

// The limit cut a surrogate pair: its first half stands just before the caret, at the limit,
// without its second.
bool WholeCharacterLimit::splitBefore(const QString& text, int pos) const {
    return text.size() == line_->maxLength() && pos > 0 && pos <= text.size() &&
           text.at(pos - 1).isHighSurrogate() &&
           (pos == text.size() || !text.at(pos).isLowSurrogate());
}

qsizetype WholeCharacterLimit::fittingLength(QStringView text, qsizetype room) {
    if (text.size() <= room) {
        return text.size();
    }
    if (room <= 0) {
        return 0;
    }
    return text[room - 1].isHighSurrogate() && text[room].isLowSurrogate() ? room - 1 : room;
}

} // namespace forms
