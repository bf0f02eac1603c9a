/*
 * Tests the wizard's start-up through WizardRun. Loading the welcome window alone must leave the
 * record exactly at the values built by defaults(), with no window shown, and showing it must
 * change only SplashShown to 1. Starting the app must log every other window's load before the
 * welcome window's, then show the splash modally over it. Closing the splash must leave the
 * welcome window active with no modal level open, and entering the wizard must hide it and show
 * step one modally.
 */
#include <gtest/gtest.h>

#include "forms/runtime.h"
#include "state/wizard_state.h"
#include "support/form_driver.h"
#include "wizard/form1.h"
#include "wizard/form10.h"
#include "wizard_run.h"

namespace {

// The record as the load handlers leave it: every other field stays empty.
state::WizardState defaults() {
    state::WizardState s;
    s.ColorCode = QString();
    // Page and saved colours start at 192 in each channel, the grey the step tests call Grey.
    s.PageRed = 192;
    s.PageGreen = 192;
    s.PageBlue = 192;
    s.SavedRed = 192;
    s.SavedGreen = 192;
    s.SavedBlue = 192;
    s.HeadingSize = 24;
    s.BackgroundChoice = 1;
    s.CurrentStep = 1;
    s.HeadingChoice = 1;
    s.RuleChoice = 2;
    s.AlignChoice = 2;
    s.LinkChoice = 1;
    s.ImageChoice = 2;
    s.MediaChoice = 2;
    s.AuthorChoice = 2;
    // Zero here because load alone does not show the splash; the first test checks that show()
    // raises it to 1.
    s.SplashShown = 0;
    return s;
}

TEST(StartUpTest, LoadingTheWelcomeWindowLeavesExactlyTheDefaultsWithTheSplashNotYetShown) {
    WizardRun run;
    run.app.window<wizard::Form1>().load();
    // describe and differences compare the records field by field, so an empty list means they
    // agree on every field.
    EXPECT_EQ(differences(describe(defaults()), describe(run.app.state())), QStringList());
    EXPECT_TRUE(run.visibleWindows().isEmpty());

    run.app.window<wizard::Form1>().show();
    state::WizardState shown = defaults();
    // Showing the welcome window is the only thing that changes the record here, and it changes
    // just this field.
    shown.SplashShown = 1;
    EXPECT_EQ(differences(describe(shown), describe(run.app.state())), QStringList());
}

TEST(StartUpTest, PreloadsEveryWindowInOrderThenShowsTheSplashOverTheWelcomeWindow) {
    WizardRun run;
    run.app.start();
    // A window's load is logged once its load handler has run, so the welcome window, whose
    // handler preloads the others, comes after them.
    EXPECT_EQ(run.events,
              QStringList({"Form2.Load", "Form3.Load", "Form4.Load", "Form5.Load", "Form55.Load",
                           "Form6.Load", "Form7.Load", "Form8.Load", "Form9.Load", "htmlsave.Load",
                           "Form1.Load", "Form10.Load"}));
    EXPECT_EQ(run.visibleWindows(), QStringList({"Form1", "Form10"}));
    // The splash is both top modal and active, so the welcome window is visible but sits under it.
    EXPECT_EQ(run.app.runtime().topModalForm(), &run.app.window<wizard::Form10>());
    EXPECT_EQ(run.app.runtime().activeForm(), &run.app.window<wizard::Form10>());
}

TEST(StartUpTest, AfterTheSplashTheWelcomeWindowIsActiveAndNotModal) {
    WizardRun run;
    ASSERT_TRUE(run.startAndCloseSplash());
    EXPECT_EQ(run.visibleWindows(), QStringList({"Form1"}));
    EXPECT_EQ(run.app.runtime().activeForm(), &run.app.window<wizard::Form1>());
    // Zero levels means closing the splash also ended its modal level.
    EXPECT_EQ(run.app.runtime().openLevelCount(), 0);
    EXPECT_EQ(run.app.state().SplashShown, 1);
}

TEST(StartUpTest, YesHidesTheWelcomeWindowAndShowsStepOneModally) {
    WizardRun run;
    ASSERT_TRUE(run.enterWizard());
    EXPECT_EQ(run.visibleWindows(), QStringList({"Form2"}));
    EXPECT_EQ(run.app.runtime().topModalForm(), &run.app.window<wizard::Form2>());
    EXPECT_EQ(run.app.state().CurrentStep, 1);
    // The welcome window is hidden, not unloaded.
    EXPECT_TRUE(run.app.window<wizard::Form1>().isLoaded());
}

} // namespace
