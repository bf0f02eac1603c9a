/*
 * Wraps a QCheckBox, created as a WholeAreaButton, as a forms control. The full caption is kept
 * with its mnemonics while the widget shows it without them. The starting tick comes from the
 * definition, and a user click raises Click only when mayRaise allows it.
 */
#include "forms/check_box.h"

#include <QCheckBox>

#include "forms/whole_area_button.h"

namespace forms {

CheckBox::CheckBox(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new WholeAreaButton<QCheckBox>(parent))
    , caption_(definition.caption) {
    QCheckBox* c = box();
    c->setText(withoutMnemonics(caption_));
    c->setChecked(definition.settings.value);
    // QCheckBox::clicked fires on user clicks but not on setChecked, so neither the constructor
    // nor setValue raises Click.
    connect(c, &QCheckBox::clicked, this, [this] {
        if (mayRaise()) {
            Q_EMIT Click();
        }
    });
}

QCheckBox* CheckBox::box() const {
    return static_cast<QCheckBox*>(widget());
}

void CheckBox::setCaption(const QString& caption) {
    caption_ = caption;
    box()->setText(withoutMnemonics(caption));
}

bool CheckBox::value() const {
    return box()->isChecked();
}

void CheckBox::setValue(bool ticked) {
    box()->setChecked(ticked);
}

} // namespace forms
