#include <gtest/gtest.h>

#include "forms/runtime.h"
#include "support/form_driver.h"
#include "wizard/form1.h"
#include "wizard/step_window.h"
#include "wizard_run.h"

namespace {

// The welcome window's close-all list as the log shows it: the splash has closed already, and
// the welcome window itself goes once its unload handler, which runs the list, has returned.
const QStringList quitUnloads = {"Form2.Unload",  "Form3.Unload",    "Form4.Unload", "Form5.Unload",
                                 "Form55.Unload", "Form6.Unload",    "Form7.Unload", "Form8.Unload",
                                 "Form9.Unload",  "htmlsave.Unload", "Form1.Unload"};

// Every window gone, none loaded again, and the program ended once the handler returned.
void expectEnded(WizardRun& run, const QStringList& unloads) {
    EXPECT_EQ(run.events, unloads);
    EXPECT_TRUE(run.visibleWindows().isEmpty());
    EXPECT_TRUE(support::waitFor([&] { return run.probe.quits() == 1; }));
    EXPECT_TRUE(run.app.runtime().hasEnded());
}

TEST(CloseAllTest, QuitUnloadsTheCloseAllListInOrderAndEndsTheProgram) {
    WizardRun run;
    ASSERT_TRUE(run.startAndCloseSplash());
    run.events.clear();
    ASSERT_TRUE(support::click(run.app.window<wizard::Form1>(), QStringLiteral("Command2")));
    expectEnded(run, quitUnloads);
}

TEST(CloseAllTest, TheWelcomeWindowsCloseBoxDoesWhatQuitDoes) {
    WizardRun run;
    ASSERT_TRUE(run.startAndCloseSplash());
    run.events.clear();
    ASSERT_TRUE(support::pressCloseBox(run.app.window<wizard::Form1>()));
    expectEnded(run, quitUnloads);
}

TEST(CloseAllTest, TheCloseBoxOfEveryStepWindowEndsTheProgramAsQuitDoes) {
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        WizardRun run;
        ASSERT_TRUE(run.walkTo(step));
        const QString closed = run.step(step).name() + QStringLiteral(".Unload");
        run.events.clear();
        ASSERT_TRUE(support::pressCloseBox(run.step(step)));
        // The closed window's own unload is under way while the list runs, so it goes last.
        QStringList unloads = quitUnloads;
        unloads.removeOne(closed);
        unloads.append(closed);
        expectEnded(run, unloads);
    }
}

} // namespace
