#include "forms/command_button.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QStringList>
#include <QStyle>

namespace forms {
namespace {

// Joins the words of a caption into lines no wider than `room`, breaking only at blanks; a
// word wider than the room stands on a line of its own.
QString wrapAtBlanks(const QString& caption, const QFontMetrics& metrics, int room) {
    if (metrics.horizontalAdvance(caption) <= room) {
        return caption;
    }
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

// A push button whose caption, where it is wider than the button, wraps onto more lines,
// centred.
class CaptionButton final : public QPushButton {
public:
    explicit CaptionButton(QWidget* parent)
        : QPushButton(parent) {}

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption) {
        caption_ = caption;
        relayout();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        relayout();
    }
    void changeEvent(QEvent* event) override {
        QPushButton::changeEvent(event);
        if (event->type() == QEvent::FontChange) {
            relayout();
        }
    }
    // Enter presses the focused button, once for each press as Space does, although no button
    // is a default button (Qt's push button takes Enter only as one).
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            QPushButton::keyPressEvent(event);
            return;
        }
        event->accept();
        if (!event->isAutoRepeat()) {
            click();
        }
    }

private:
    void relayout() {
        const int margins = 2 * (style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) +
                                 style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
        setText(
            Control::withoutMnemonics(wrapAtBlanks(caption_, fontMetrics(), width() - margins)));
    }

    QString caption_;
};

} // namespace

CommandButton::CommandButton(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new CaptionButton(parent)) {
    QPushButton* b = button();
    b->setAutoDefault(false);
    b->setDefault(false);
    static_cast<CaptionButton*>(b)->setCaption(definition.caption);
    connect(b, &QPushButton::clicked, this, [this] {
        if (mayRaise()) {
            Q_EMIT Click();
        }
    });
}

QPushButton* CommandButton::button() const {
    return static_cast<QPushButton*>(widget());
}

QString CommandButton::caption() const {
    return static_cast<const CaptionButton*>(button())->caption();
}

void CommandButton::setCaption(const QString& caption) {
    static_cast<CaptionButton*>(button())->setCaption(caption);
}

} // namespace forms
