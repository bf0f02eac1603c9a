/*
 * Drives a new WizardRun to the completion window, Form9, and checks how the program ends from
 * there and what its address labels hold. Each test builds its own run, so no state passes from
 * one test to the next.
 */
#include <gtest/gtest.h>

#include "forms/label.h"
#include "forms/runtime.h"
#include "support/form_driver.h"
#include "wizard/form9.h"
#include "wizard_run.h"

namespace {

TEST(CompletionTest, DoneEndsTheProgramAtOnce) {
    WizardRun run;
    ASSERT_TRUE(run.reachCompletion());
    // Command1 must end the program synchronously: the quit count and the runtime's ended flag are
    // read straight after the click, with no waiting.
    ASSERT_TRUE(support::click(run.app.window<wizard::Form9>(), QStringLiteral("Command1")));
    EXPECT_EQ(run.probe.quits(), 1);
    EXPECT_TRUE(run.app.runtime().hasEnded());
    EXPECT_TRUE(run.visibleWindows().isEmpty());
}

TEST(CompletionTest, TheCloseBoxEndsTheProgramOnceTheWaitingHandlersHaveReturned) {
    WizardRun run;
    ASSERT_TRUE(run.reachCompletion());
    // Form9 unloads and every window hides at once, but the quit is counted later, so the last
    // check polls with waitFor instead of reading the count directly.
    ASSERT_TRUE(support::pressCloseBox(run.app.window<wizard::Form9>()));
    EXPECT_FALSE(run.app.window<wizard::Form9>().isLoaded());
    EXPECT_TRUE(run.visibleWindows().isEmpty());
    EXPECT_TRUE(support::waitFor([&] { return run.probe.quits() == 1; }));
}

TEST(CompletionTest, TheDownloadAddressesAreTwoHttpAndOneFtpAddressOnTheExampleDomain) {
    WizardRun run;
    ASSERT_TRUE(run.reachCompletion());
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
