#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QString>

#include "x_session.h"

// The D-Bus library that Qt's X11 platform uses keeps buffers for the life of the process, which
// LeakSanitizer's check at exit would count as leaks (read only in the sanitizer builds).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

// The window manager that `--window-manager=NAME` names, openbox unless told.
QString windowManagerOf(int argc, char* argv[]) {
    const QByteArray option = "--window-manager=";
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith(option)) {
            return QString::fromLocal8Bit(argument.mid(option.size()));
        }
    }
    return QStringLiteral("openbox");
}

} // namespace

// The desktop tests' own main, in place of the suites' offscreen one: the test process starts
// its X server and window manager before the application connects to them, and stops them
// after it. Listing the tests needs neither.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    desktop::XSession session;
    const bool real = session.start(windowManagerOf(argc, argv));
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
