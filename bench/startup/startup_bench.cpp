// Start-up on a real X server: the time from a process's start until the X server maps its first
// window, for the wizard (its welcome window) against a bare Qt program that shows one fixed
// window, side by side in one run, runs alternating. It watches the root window for MapNotify,
// so it needs an X server without a window manager, such as Xvfb:
//     Xvfb :12 & DISPLAY=:12 build/bench/startup/startup_bench [runs]

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

// The next event, or nullptr once the timeout has passed without one.
Reply<xcb_generic_event_t> waitForEvent(xcb_connection_t* x, Clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            return Reply<xcb_generic_event_t>(event);
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return nullptr;
        }
        pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

std::string windowName(xcb_connection_t* x, xcb_window_t window) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(x, cookie, nullptr));
    if (!reply) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

// Starts the program and returns the milliseconds until its first window was mapped (or -1).
double timeToFirstMap(xcb_connection_t* x, const char* program, std::string& name) {
    const auto begin = Clock::now();
    pid_t child = 0;
    char* argv[] = {const_cast<char*>(program), nullptr};
    if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        return -1;
    }
    double elapsed = -1;
    const auto deadline = begin + std::chrono::seconds(10);
    while (auto event = waitForEvent(x, deadline)) {
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
            continue;
        }
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (map->override_redirect) {
            continue;
        }
        elapsed = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        name = windowName(x, map->window);
        break;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Let the server finish with the program's windows before the next run starts.
    while (waitForEvent(x, Clock::now() + std::chrono::milliseconds(100))) {
    }
    return elapsed;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X server (set DISPLAY)\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<double> wizard;
    std::vector<double> bare;
    std::string wizardName;
    std::string bareName;
    // One unmeasured run each fills the file system's caches.
    timeToFirstMap(x, KALMORA_WIZARD, wizardName);
    timeToFirstMap(x, BARE_WINDOW, bareName);
    for (int run = 0; run < runs; ++run) {
        wizard.push_back(timeToFirstMap(x, KALMORA_WIZARD, wizardName));
        bare.push_back(timeToFirstMap(x, BARE_WINDOW, bareName));
    }
    const double w = median(wizard);
    const double b = median(bare);
    std::printf("first window mapped, median of %d runs: wizard %.1f ms (\"%s\"), bare window "
                "%.1f ms (\"%s\"), ratio %.2f\n",
                runs, w, wizardName.c_str(), b, bareName.c_str(), w / b);
    xcb_disconnect(x);
    return 0;
}
