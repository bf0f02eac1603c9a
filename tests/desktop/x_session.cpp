#include "x_session.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QTest>
#include <QThread>

#include <xcb/xcb.h>

#include "support/form_driver.h"

namespace desktop {
namespace {

const XSession* current = nullptr;

constexpr int StartTimeoutMs = 10000;

// The root window of the connection's first screen.
xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Reads a property's first 32-bit value, if the window has the property.
std::optional<std::uint32_t> firstValue(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t property) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<std::uint32_t> value;
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        std::uint32_t first = 0;
        std::memcpy(&first, xcb_get_property_value(reply), sizeof first);
        value = first;
    }
    std::free(reply);
    return value;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A window that the window manager is to manage: once it has, with WM_STATE, the manager has
// finished its start, key bindings included (a manager names its check window on the root
// before it grabs its keys).
class ProbeWindow final {
public:
    ProbeWindow()
        : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            return;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection_, window_);
        xcb_flush(connection_);
    }
    ~ProbeWindow() {
        if (window_ != XCB_WINDOW_NONE) {
            xcb_destroy_window(connection_, window_);
            xcb_flush(connection_);
        }
        xcb_disconnect(connection_);
    }
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;

    bool managed() const {
        return window_ != XCB_WINDOW_NONE &&
               firstValue(connection_, window_, internAtom(connection_, "WM_STATE")).has_value();
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
};

// The server's keyboard takes the keymap of the device that typed last, and the first key that
// xdotool types comes from a device of its own. A window manager that learns of that change lets
// go of its key bindings and takes them again, and a key pressed meanwhile goes to the window
// instead (Alt+F4 reaching the splash). Typed now, before the manager starts, the change is over
// before anybody listens.
void typeFirstKey() {
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift")});
}

} // namespace

bool waitFor(const std::function<bool()>& condition) {
    constexpr int WindowSystemTimeoutMs = 30000;
    return support::waitFor(condition, WindowSystemTimeoutMs);
}

const XSession& session() {
    static const XSession none;
    return current != nullptr ? *current : none;
}

void setSession(const XSession* session) {
    current = session;
}

XSession::~XSession() {
    stop();
}

bool XSession::start(const QString& windowManager) {
    windowManagerName_ = windowManager;
    // Each process tries displays from a place of its own. A server that finds its display taken
    // ends at once; with -displayfd and no number of its own, a server would pick a free one
    // itself, but servers starting together then unlink each other's sockets.
    const qint64 first = 100 + QCoreApplication::applicationPid() % 800;
    for (qint64 display = first; display < first + 40; ++display) {
        if (startServer(QString::number(display))) {
            qputenv("DISPLAY", ":" + QByteArray::number(display));
            typeFirstKey();
            startWindowManager();
            return true;
        }
        if (!failure_.isEmpty()) {
            return false;
        }
    }
    failure_ = QStringLiteral("Xvfb found no free display");
    return false;
}

// Starts Xvfb on the display; false, with failure() empty, when the display is taken.
bool XSession::startServer(const QString& display) {
    // -displayfd: the server writes its display's number to our pipe once it takes clients.
    // -noreset: a server resets as its last client leaves, refusing clients meanwhile, and the
    // look for the window manager connects and leaves again and again.
    server_.setProgram(QStringLiteral("Xvfb"));
    server_.setArguments({QLatin1Char(':') + display, QStringLiteral("-displayfd"),
                          QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-noreset")});
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start();
    if (!server_.waitForStarted(StartTimeoutMs)) {
        failure_ = QStringLiteral("Xvfb cannot be started: ") + server_.errorString();
        return false;
    }
    QByteArray written;
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!written.endsWith('\n') && !deadline.hasExpired() && running()) {
        server_.waitForReadyRead(100);
        written += server_.readAllStandardOutput();
    }
    if (written.endsWith('\n')) {
        return true;
    }
    if (running()) {
        failure_ = QStringLiteral("Xvfb did not start on display :") + display;
    }
    stop();
    return false;
}

bool XSession::startWindowManager() {
    // Neither needs a session: no session manager, no settings service, no accessibility bus.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    windowManager_.setProcessEnvironment(environment);
    windowManager_.setProgram(windowManagerName_);
    windowManager_.setArguments({QStringLiteral("--sm-disable")});
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.setStandardErrorFile(QProcess::nullDevice());
    windowManager_.start();
    if (!windowManager_.waitForStarted(StartTimeoutMs)) {
        return false;
    }
    const ProbeWindow probe;
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!probe.managed()) {
        if (deadline.hasExpired() || !hasWindowManager()) {
            windowManager_.kill();
            windowManager_.waitForFinished();
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

void XSession::stop() {
    for (QProcess* process : {&windowManager_, &server_}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000)) {
                process->kill();
                process->waitForFinished();
            }
        }
    }
}

WindowSystem::WindowSystem()
    : connection_(xcb_connect(nullptr, nullptr)) {}

WindowSystem::~WindowSystem() {
    xcb_disconnect(connection_);
}

unsigned WindowSystem::atom(const char* name) const {
    return internAtom(connection_, name);
}

std::optional<WId> WindowSystem::transientFor(WId window) const {
    const std::optional<std::uint32_t> owner =
        firstValue(connection_, static_cast<xcb_window_t>(window), XCB_ATOM_WM_TRANSIENT_FOR);
    return owner ? std::optional<WId>(*owner) : std::nullopt;
}

WmState WindowSystem::wmState(WId window) const {
    const std::optional<std::uint32_t> state =
        firstValue(connection_, static_cast<xcb_window_t>(window), atom("WM_STATE"));
    return state ? static_cast<WmState>(*state) : WmState::None;
}

std::optional<WId> WindowSystem::activeWindow() const {
    const std::optional<std::uint32_t> active =
        firstValue(connection_, rootOf(connection_), atom("_NET_ACTIVE_WINDOW"));
    return active && *active != XCB_WINDOW_NONE ? std::optional<WId>(*active) : std::nullopt;
}

void WindowSystem::minimise(WId window) const {
    constexpr std::uint32_t IconicState = 3;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = atom("WM_CHANGE_STATE");
    message.data.data32[0] = IconicState;
    xcb_send_event(connection_, 0, rootOf(connection_),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

QPoint WindowSystem::clientPosition(WId window) const {
    const xcb_translate_coordinates_cookie_t cookie = xcb_translate_coordinates(
        connection_, static_cast<xcb_window_t>(window), rootOf(connection_), 0, 0);
    xcb_translate_coordinates_reply_t* reply =
        xcb_translate_coordinates_reply(connection_, cookie, nullptr);
    const QPoint position = reply != nullptr ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
    std::free(reply);
    return position;
}

// The window manager writes the width of the frame's sides into _NET_FRAME_EXTENTS (left, right,
// top, bottom), the title bar's height as the top. Both managers end the title bar with a close
// box about as wide as the bar is high: its middle stands half a bar's height in from the client
// area's right edge and above its top edge (checked on screenshots of openbox's and metacity's
// frames).
std::optional<QPoint> WindowSystem::closeBoxOf(WId window) const {
    const auto id = static_cast<xcb_window_t>(window);
    constexpr std::uint32_t Sides = 4;
    constexpr int Top = 2;
    const xcb_get_property_cookie_t extentsCookie = xcb_get_property(
        connection_, 0, id, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, Sides);
    xcb_get_property_reply_t* extents = xcb_get_property_reply(connection_, extentsCookie, nullptr);
    std::uint32_t sides[Sides] = {};
    const bool framed = extents != nullptr && extents->format == 32 &&
                        xcb_get_property_value_length(extents) == static_cast<int>(sizeof sides);
    if (framed) {
        std::memcpy(sides, xcb_get_property_value(extents), sizeof sides);
    }
    std::free(extents);
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), nullptr);
    const int width = geometry != nullptr ? geometry->width : 0;
    std::free(geometry);
    const int bar = static_cast<int>(sides[Top]);
    if (!framed || bar == 0 || width == 0) {
        return std::nullopt;
    }
    const QPoint client = clientPosition(window);
    return QPoint(client.x() + width - bar / 2, client.y() - bar / 2);
}

namespace {

// Runs a tool of the X server's, with a failure added when it is missing or fails. The program
// goes on handling events meanwhile, as it does while a person types: Qt's compose input method
// hands on a composed letter at once, ahead of the keys still waiting in the program's queue.
bool runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setProgram(program);
    tool.setArguments(arguments);
    tool.start();
    const bool ran =
        tool.waitForStarted(StartTimeoutMs) &&
        QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, StartTimeoutMs) &&
        tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!ran) {
        ADD_FAILURE() << qPrintable(program) << ' ' << qPrintable(arguments.join(u' ')) << ": "
                      << qPrintable(tool.errorString()) << ' '
                      << tool.readAllStandardError().toStdString();
    }
    return ran;
}

} // namespace

bool pressKeys(const QStringList& keys) {
    return runTool(
        QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + keys);
}

// Waits until the server has the pointer there (xdotool's own --sync waits for a move, and never
// returns when the pointer stands there already).
bool movePointer(const QPoint& place) {
    return runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(place.x()),
                    QString::number(place.y())}) &&
           waitFor([&] { return QCursor::pos() == place; });
}

bool clickAt(const QPoint& place) {
    return movePointer(place) &&
           runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
}

bool dragPointer(const QList<QPoint>& places) {
    if (places.isEmpty() || !movePointer(places.front()) ||
        !runTool(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")})) {
        return false;
    }
    bool moved = true;
    for (const QPoint& place : places) {
        moved = moved && movePointer(place);
    }
    // The button goes up in any case, so that a failed move leaves no button held.
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")}) &&
           moved;
}

KeyboardLayout::KeyboardLayout(const QString& layout)
    : ok_(runTool(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout})) {}

KeyboardLayout::~KeyboardLayout() {
    if (ok_) {
        runTool(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")});
    }
}

} // namespace desktop
