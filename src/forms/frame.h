#pragma once

#include "forms/control.h"

class QGroupBox;

namespace forms {

// A group box that holds other controls. Disabling it stops input to everything inside, while
// each control inside keeps (and reports) its own enabled flag. Option buttons inside one frame
// form one group.
class Frame final : public Control {
    Q_OBJECT

public:
    Frame(Form& form, const ControlDef& definition, QWidget* parent);

    QString caption() const;
    void setCaption(const QString& caption);
    QWidget* containerWidget() const override { return widget(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* box() const;
    QString caption_;
};

} // namespace forms
