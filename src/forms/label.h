#pragma once

#include "forms/click_tracker.h"
#include "forms/control.h"

class QLabel;

namespace forms {

// A caption in plain text, wrapped within its box, transparent or opaque.
class Label final : public Control {
    Q_OBJECT

public:
    Label(Form& form, const ControlDef& definition, QWidget* parent);

    QString caption() const;
    void setCaption(const QString& caption);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    // The size last set, in points, or the size of the font the label started with.
    double fontSize() const;
    void setFontSize(double points);
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);

Q_SIGNALS:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QPalette::ColorRole backRole() const override { return QPalette::Window; }
    QPalette::ColorRole foreRole() const override { return QPalette::WindowText; }

private:
    QLabel* label() const;

    Alignment alignment_;
    double fontSize_ = 0;
    bool transparent_ = false;
    ClickTracker clicks_;
};

} // namespace forms
