#include "forms/option_button.h"

#include <vector>

#include <QEvent>
#include <QRadioButton>

#include "forms/whole_area_button.h"

namespace forms {

OptionButton::OptionButton(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new WholeAreaButton<QRadioButton>(parent))
    , caption_(definition.caption)
    , tabStop_(definition.settings.tabStop) {
    QRadioButton* r = radio();
    r->setText(withoutMnemonics(caption_));
    r->setChecked(definition.settings.value);
    connect(r, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked) {
            return;
        }
        makeChosenTheTabStop();
        if (!settingValue_ && mayRaise()) {
            Q_EMIT Click();
        }
    });
    r->installEventFilter(this);
    makeChosenTheTabStop();
}

QRadioButton* OptionButton::radio() const {
    return static_cast<QRadioButton*>(widget());
}

void OptionButton::setCaption(const QString& caption) {
    caption_ = caption;
    radio()->setText(withoutMnemonics(caption));
}

bool OptionButton::value() const {
    return radio()->isChecked();
}

void OptionButton::setValue(bool selected) {
    settingValue_ = true;
    radio()->setChecked(selected);
    settingValue_ = false;
}

bool OptionButton::eventFilter(QObject* watched, QEvent* event) {
    // Qt makes an option that takes the focus its group's tab stop, chosen or not (a press
    // dragged off it, code giving it the focus); the stop goes back to the chosen one. A
    // button being destroyed is no radio button any more and is left alone.
    if (event->type() == QEvent::FocusOut && qobject_cast<QRadioButton*>(watched) == widget()) {
        makeChosenTheTabStop();
    }
    return false;
}

// The options of one container form a group whose one tab stop is its chosen option, so that
// Tab lands on it; the arrow keys move within the group. While none is chosen, every option
// that may be a stop is one.
void OptionButton::makeChosenTheTabStop() const {
    std::vector<const OptionButton*> group;
    bool anyChosen = false;
    for (const QObject* sibling : radio()->parentWidget()->children()) {
        const auto* option =
            sibling->findChild<const OptionButton*>(QString(), Qt::FindDirectChildrenOnly);
        if (option != nullptr && option->tabStop_) {
            group.push_back(option);
            anyChosen = anyChosen || option->value();
        }
    }
    for (const OptionButton* option : group) {
        const bool stop = option->value() || !anyChosen;
        option->radio()->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace forms
