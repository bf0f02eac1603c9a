#include <gtest/gtest.h>

#include "forms/label.h"
#include "forms/runtime.h"
#include "support/form_driver.h"
#include "wizard/form1.h"
#include "wizard/form8.h"
#include "wizard/form9.h"
#include "wizard_run.h"

namespace {

// Walks to the save window and then does what its save does once the page is written: the
// close-all lists unload every window of the wizard, the completion window is shown modally
// anew, and the save's handler and the navigation handlers beneath it wait.
bool reachCompletion(WizardRun& run) {
    if (!run.walkTo(8) || !run.next(8)) {
        return false;
    }
    run.app.window<wizard::Form1>().unload();
    run.app.window<wizard::Form8>().unload();
    run.app.window<wizard::Form9>().showModal();
    return run.visibleWindows() == QStringList({"Form9"});
}

TEST(CompletionTest, DoneEndsTheProgramAtOnce) {
    WizardRun run;
    ASSERT_TRUE(reachCompletion(run));
    ASSERT_TRUE(support::click(run.app.window<wizard::Form9>(), QStringLiteral("Command1")));
    EXPECT_EQ(run.probe.quits(), 1);
    EXPECT_TRUE(run.app.runtime().hasEnded());
    EXPECT_TRUE(run.visibleWindows().isEmpty());
}

TEST(CompletionTest, TheCloseBoxEndsTheProgramOnceTheWaitingHandlersHaveReturned) {
    WizardRun run;
    ASSERT_TRUE(reachCompletion(run));
    ASSERT_TRUE(support::pressCloseBox(run.app.window<wizard::Form9>()));
    EXPECT_FALSE(run.app.window<wizard::Form9>().isLoaded());
    EXPECT_TRUE(run.visibleWindows().isEmpty());
    EXPECT_TRUE(support::waitFor([&] { return run.probe.quits() == 1; }));
}

TEST(CompletionTest, TheDownloadAddressesAreTwoHttpAndOneFtpAddressOnTheExampleDomain) {
    WizardRun run;
    ASSERT_TRUE(reachCompletion(run));
    const QStringList schemes = {"http://", "http://", "ftp://"};
    const QStringList labels = {"Label2", "Label3", "Label4"};
    for (int i = 0; i < 3; ++i) {
        auto* label =
            support::findControl<forms::Label>(run.app.window<wizard::Form9>(), labels[i]);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->caption().startsWith(schemes[i])) << qPrintable(label->caption());
        EXPECT_TRUE(label->caption().contains(QStringLiteral(".example/")));
        ASSERT_TRUE(support::click(run.app.window<wizard::Form9>(), labels[i]));
    }
    // The addresses are plain labels: clicking them does nothing.
    EXPECT_EQ(run.visibleWindows(), QStringList({"Form9"}));
    EXPECT_EQ(run.probe.launches(), QStringList());
}

} // namespace
