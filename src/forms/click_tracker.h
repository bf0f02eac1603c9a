#pragma once

class QEvent;
class QWidget;

namespace forms {

// Recognises a click on a widget the way a person makes one: the left button pressed and
// released over the widget itself (not over a child that handles its own clicks). Mouse events
// are taken, so they never reach the container below.
class ClickTracker final {
public:
    // True when the event completes a click; sets consumed when the event must go no further.
    bool handle(QWidget& surface, QEvent& event, bool& consumed);

private:
    bool pressed_ = false;
};

} // namespace forms
