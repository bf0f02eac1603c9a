#include <gtest/gtest.h>

#include <QApplication>

#include "x_session.h"

// The D-Bus library that Qt's X11 platform uses keeps buffers for the life of the process, which
// LeakSanitizer's check at exit would count as leaks (read only in the sanitizer builds).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The desktop tests' own main, in place of the suites' offscreen one: the test process starts
// its X server and window manager before the application connects to them, and stops them
// after it. Listing the tests needs neither.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    desktop::XSession session;
    const bool real = session.start();
    desktop::setSession(&session);
    // Without an X server the tests skip, saying why; they still need an application object.
    qputenv("QT_QPA_PLATFORM", real ? "xcb" : "offscreen");
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    desktop::setSession(nullptr);
    return result;
}
