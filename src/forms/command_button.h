#pragma once

#include "forms/control.h"

class QPushButton;

namespace forms {

// A push button; never a default button, so Enter in a box presses nothing.
class CommandButton final : public Control {
    Q_OBJECT

public:
    CommandButton(Form& form, const ControlDef& definition, QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

Q_SIGNALS:
    void Click();

protected:
    QPalette::ColorRole backRole() const override { return QPalette::Button; }
    QPalette::ColorRole foreRole() const override { return QPalette::ButtonText; }

private:
    QPushButton* button() const;
    QString caption_;
};

} // namespace forms
