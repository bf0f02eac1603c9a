#pragma once

#include <optional>

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace forms {

class Form;

// The top-level widget of a loaded window: its client area. It hands the close box and clicks
// on its own surface to its window.
class FormWindow final : public QWidget {
    Q_OBJECT

public:
    explicit FormWindow(Form& form);

    Form* form() const;
    // Cut loose from the window when it is unloaded; the widget is deleted later.
    void detach() { form_ = nullptr; }
    // Makes the hidden window a dialog of `owner`, or a window of its own with none: the window
    // system keeps a dialog above its owner, minimises and restores the two together and gives
    // it no taskbar entry. Place, size, caption and border stay as they are.
    void setOwner(const QWidget* owner);
    // Hidden and shown again, the window's client area stands where it stood.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<Form> form_;
    std::optional<QPoint> placeWhenHidden_;
    bool pressedOnSurface_ = false;
};

} // namespace forms
