#pragma once

#include <QObject>

namespace forms {

class Runtime;

// An application-wide event filter that keeps input away from the windows below the top modal
// level and from every window while a message box is open, and notes whether the user's last
// input was a key or the mouse. It sees events from the window system and those that tests send
// straight to a widget alike.
class InputGuard final : public QObject {
    Q_OBJECT

public:
    explicit InputGuard(const Runtime& runtime);
    ~InputGuard() override;

    // Whether the last key press or mouse press was a key press; false before any.
    bool lastInputByKey() const { return lastInputByKey_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Runtime* runtime_;
    bool lastInputByKey_ = false;
};

} // namespace forms
