#pragma once

#include <QPixmap>

#include "forms/click_tracker.h"
#include "forms/control.h"

class QFrame;

namespace forms {

// A box with a border (or none) and a background colour that shows a picture unscaled from
// its top left corner, clipped to the box, and holds other controls.
class PictureBox final : public Control {
    Q_OBJECT

public:
    PictureBox(Form& form, const ControlDef& definition, QWidget* parent);

    QString picture() const { return picturePath_; }
    // A Qt resource or file path; the empty path clears the picture.
    void setPicture(const QString& path);
    void setPicture(const QPixmap& pixmap);
    QWidget* containerWidget() const override { return client_; }
    void applyGeometry() override;

Q_SIGNALS:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* frame() const;

    QWidget* client_;
    QString picturePath_;
    ClickTracker clicks_;
};

} // namespace forms
