#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "app/wizard_app.h"
#include "forms/runtime.h"
#include "support/form_driver.h"
#include "wizard/form1.h"
#include "wizard/form10.h"
#include "wizard/form2.h"

namespace {

// The program as it runs for a person: its own quit action, Qt's event loop, and each way out
// of it taken with the mouse or the close box. The event loop must return; should it not, a
// timer ends it with another exit code.
TEST(ProgramEndTest, EveryWayOutLeavesTheEventLoop) {
    struct Case {
        const char* what;
        std::function<void(app::WizardApp&)> leave;
    };
    const std::vector<Case> cases = {
        {"\"Quit\" on the welcome window",
         [](app::WizardApp& app) {
             EXPECT_TRUE(support::click(app.window<wizard::Form1>(), QStringLiteral("Command2")));
         }},
        {"the welcome window's close box",
         [](app::WizardApp& app) {
             EXPECT_TRUE(support::pressCloseBox(app.window<wizard::Form1>()));
         }},
        {"a step window's close box",
         [](app::WizardApp& app) {
             EXPECT_TRUE(support::click(app.window<wizard::Form1>(), QStringLiteral("Command1")));
             EXPECT_TRUE(support::pressCloseBox(app.window<wizard::Form2>()));
         }},
    };
    constexpr int Stuck = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app::WizardApp app;
        app.start();
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(support::click(app.window<wizard::Form10>(), QStringLiteral("Picture1")));
            c.leave(app);
        });
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(Stuck); });
        stuck.start(5000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(app.runtime().hasEnded());
    }
}

} // namespace
