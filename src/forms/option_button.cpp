#include "forms/option_button.h"

#include <QRadioButton>

namespace forms {

OptionButton::OptionButton(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new QRadioButton(parent))
    , caption_(definition.caption) {
    QRadioButton* r = radio();
    r->setText(withoutMnemonics(caption_));
    r->setChecked(definition.settings.value);
    connect(r, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && !settingValue_ && mayRaise()) {
            Q_EMIT Click();
        }
    });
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

} // namespace forms
