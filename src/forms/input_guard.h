#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QtGlobal>

class QKeyEvent;
class QWidget;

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

    // Whether the user's last input was a key: the last key press or mouse press was a key
    // press, and the pointer still stands where it stood at that key. False before any.
    bool lastInputByKey() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyPressed(const QWidget& receiver, const QKeyEvent& event);

    const Runtime* runtime_;
    bool lastPressByKey_ = false;
    QPoint pointerAtKey_;
    // The key press noted last and the widget it reached, to know that press again when Qt
    // hands it on to the widget's parent. The address is only compared, never followed.
    quintptr keyPress_ = 0;
    quint64 keyPressTime_ = 0;
    QPointer<const QWidget> keyReceiver_;
};

} // namespace forms
