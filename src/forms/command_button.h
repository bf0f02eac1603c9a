#pragma once

#include "forms/control.h"

class QPushButton;

namespace forms {

// A push button; never a default button, so Enter in a box presses nothing, while Enter on the
// focused button presses it as Space does.
class CommandButton final : public Control {
    Q_OBJECT

public:
    CommandButton(Form& form, const ControlDef& definition, QWidget* parent);

    QString caption() const;
    void setCaption(const QString& caption);

Q_SIGNALS:
    void Click();

protected:
    QPalette::ColorRole backRole() const override { return QPalette::Button; }
    QPalette::ColorRole foreRole() const override { return QPalette::ButtonText; }

private:
    // The button keeps the caption as given; it shows it wrapped and with its ampersands doubled.
    QPushButton* button() const;
};

} // namespace forms
