#pragma once

#include <QObject>

namespace forms {

class Runtime;

// An application-wide event filter that keeps input away from the windows below the top modal
// level and from every window while a message box is open. It sees events from the window
// system and those that tests send straight to a widget alike.
class InputGuard final : public QObject {
    Q_OBJECT

public:
    explicit InputGuard(const Runtime& runtime);
    ~InputGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Runtime* runtime_;
};

} // namespace forms
