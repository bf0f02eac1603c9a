#pragma once

#include "forms/control.h"

class QRadioButton;

namespace forms {

// One option of the group formed by the option buttons of its container. Click is raised when
// it becomes the selected option by a click or the arrow keys, never when the selected option
// is clicked again, and never when code sets the value. A click anywhere in its rectangle counts,
// beside the caption too. The group's one tab stop is its selected option.
class OptionButton final : public Control {
    Q_OBJECT

public:
    OptionButton(Form& form, const ControlDef& definition, QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool value() const;
    void setValue(bool selected);

Q_SIGNALS:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QPalette::ColorRole backRole() const override { return QPalette::Window; }
    QPalette::ColorRole foreRole() const override { return QPalette::WindowText; }

private:
    QRadioButton* radio() const;
    void makeChosenTheTabStop() const;

    QString caption_;
    bool tabStop_;
    bool settingValue_ = false;
};

} // namespace forms
