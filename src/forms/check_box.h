#pragma once

#include "forms/control.h"

class QCheckBox;

namespace forms {

// A box the user ticks and clears, with a click anywhere in its rectangle or the Space key; Click
// is raised each time the user does either.
class CheckBox final : public Control {
    Q_OBJECT

public:
    CheckBox(Form& form, const ControlDef& definition, QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool value() const;
    // Sets the tick from code, raising nothing.
    void setValue(bool ticked);

Q_SIGNALS:
    void Click();

protected:
    QPalette::ColorRole backRole() const override { return QPalette::Window; }
    QPalette::ColorRole foreRole() const override { return QPalette::WindowText; }

private:
    QCheckBox* box() const;
    QString caption_;
};

} // namespace forms
