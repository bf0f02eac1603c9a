#pragma once

#include <QPixmap>

#include "forms/click_tracker.h"
#include "forms/control.h"

namespace forms {

// A picture, unscaled from the top left and clipped, with an optional one-pixel border.
class Image final : public Control {
    Q_OBJECT

public:
    Image(Form& form, const ControlDef& definition, QWidget* parent);

    QString picture() const { return picturePath_; }
    void setPicture(const QString& path);

Q_SIGNALS:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString picturePath_;
    ClickTracker clicks_;
};

} // namespace forms
