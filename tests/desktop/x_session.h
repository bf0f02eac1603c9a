#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <qwindowdefs.h>

struct xcb_connection_t;

// Real windows for the tests that the offscreen platform cannot answer: an X server of the
// test process's own (Xvfb on a display that no other server holds, so parallel tests never
// meet) with a window manager on it (openbox or metacity), a look at what the window system
// records of a window, and keys typed and clicks made as a keyboard and a mouse make them.
namespace desktop {

class XSession final {
public:
    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the server and sets DISPLAY to it, then the window manager, a program on PATH
    // ("openbox", "metacity"). False, with the reason in failure(), when there is no server; a
    // missing window manager leaves the server up.
    bool start(const QString& windowManager);
    bool running() const { return server_.state() == QProcess::Running; }
    bool hasWindowManager() const { return windowManager_.state() == QProcess::Running; }
    const QString& windowManager() const { return windowManagerName_; }
    const QString& failure() const { return failure_; }

private:
    bool startServer(const QString& display);
    bool startWindowManager();
    void stop();

    QProcess server_;
    QProcess windowManager_;
    QString windowManagerName_;
    QString failure_;
};

// Waits for what the X server and the window manager do: on a loaded machine they may take
// seconds to map, place or focus a window, far longer than anything of the program takes.
bool waitFor(const std::function<bool()>& condition);

// The session that the test process runs in, for its tests to ask.
const XSession& session();
void setSession(const XSession* session);

// The ICCCM states that a window manager writes into WM_STATE.
enum class WmState { None = -1, Withdrawn = 0, Normal = 1, Iconic = 3 };

// What the X server holds about windows, read through a connection of its own, as another
// client (a window manager, a taskbar) sees them.
class WindowSystem final {
public:
    WindowSystem();
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // The window that WM_TRANSIENT_FOR names, or none.
    std::optional<WId> transientFor(WId window) const;
    WmState wmState(WId window) const;
    // The window that the window manager last made active (_NET_ACTIVE_WINDOW), or none.
    std::optional<WId> activeWindow() const;
    // Asks the window manager to minimise the window (WM_CHANGE_STATE), as a taskbar does.
    void minimise(WId window) const;
    // Where the window's client area stands on the screen.
    QPoint clientPosition(WId window) const;
    // The middle of the close box that the window manager draws on the window's title bar, or
    // none while the manager has not framed the window.
    std::optional<QPoint> closeBoxOf(WId window) const;

private:
    unsigned atom(const char* name) const;

    xcb_connection_t* connection_;
};

// Presses keys on the server's keyboard, one after another, as xdotool names them ("alt+F4",
// "Tab", "dead_acute"): they go to the window that has the focus. False, with a failure added,
// when xdotool is missing or fails.
bool pressKeys(const QStringList& keys);

// Moves the server's pointer to a place on the screen, as a person moves the mouse, and returns
// once it stands there. False, with a failure added, when xdotool is missing or fails.
bool movePointer(const QPoint& place);
// Moves the pointer there and clicks the left button: the click goes to whatever the place
// shows, a window manager's frame too.
bool clickAt(const QPoint& place);

// Presses the left button at the first place, moves the pointer through the others with the
// button held and releases it at the last one, as a person drags the mouse; each place is
// reached before the next move. False, with a failure added, when xdotool is missing or fails.
bool dragPointer(const QList<QPoint>& places);

// Gives the server's keyboard a layout ("es", "us") for as long as the object lives, then the
// layout it had. ok() is false when setxkbmap is missing or refuses the layout.
class KeyboardLayout final {
public:
    explicit KeyboardLayout(const QString& layout);
    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

} // namespace desktop
