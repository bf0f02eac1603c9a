#include "forms/command_button.h"

#include <QPushButton>

namespace forms {

CommandButton::CommandButton(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new QPushButton(parent))
    , caption_(definition.caption) {
    QPushButton* b = button();
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setText(withoutMnemonics(caption_));
    connect(b, &QPushButton::clicked, this, [this] {
        if (mayRaise()) {
            Q_EMIT Click();
        }
    });
}

QPushButton* CommandButton::button() const {
    return static_cast<QPushButton*>(widget());
}

void CommandButton::setCaption(const QString& caption) {
    caption_ = caption;
    button()->setText(withoutMnemonics(caption));
}

} // namespace forms
