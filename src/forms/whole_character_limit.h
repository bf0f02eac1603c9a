#pragma once

#include <QStringView>
#include <QValidator>

class QLineEdit;

namespace forms {

// Keeps a one-line box's length limit from splitting a character. The line editor cuts what is
// typed, pasted, dropped or committed by an input method at the limit, counted in UTF-16 units,
// and so may keep the first half of a surrogate pair; it then asks its validator about the text,
// the caret just behind what went in. A half there goes and the rest of the insertion stays;
// when nothing else of it is left, the edit is refused, and the editor undoes it whole: text,
// selection and undo steps stay as they were and no change is reported. Where a half went, the
// editor, which takes the validator's text as new, starts its undo steps afresh.
class WholeCharacterLimit final : public QValidator {
    Q_OBJECT

public:
    // Judges the edits of the line editor, whose child it becomes.
    explicit WholeCharacterLimit(QLineEdit& line);

    State validate(QString& text, int& pos) const override;

    // How many units of the text fit into room units without splitting a character.
    static qsizetype fittingLength(QStringView text, qsizetype room);

private:
    bool splitBefore(const QString& text, int pos) const;
    void noteLengthBefore();

    QLineEdit* line_;
    // The length that the text keeps of itself when the next insertion comes: all of it but
    // the selection, which the insertion replaces. The editor reports its changes after asking
    // the validator, so during an edit this still tells the length from before it.
    qsizetype lengthBefore_ = 0;
};

} // namespace forms
