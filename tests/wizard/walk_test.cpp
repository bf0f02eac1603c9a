/*
 * Drives the wizard through WizardRun by clicking its real navigation buttons, then checks which
 * windows are visible, which form the runtime holds active, the step number kept in the shared
 * state, and the runtime's modal level counts. The tests cover a plain forward walk, a return to
 * an earlier step, and repeated round trips.
 */
#include <gtest/gtest.h>

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/option_button.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "save/htmlsave.h"
#include "state/wizard_state.h"
#include "support/form_driver.h"
#include "wizard/form3.h"
#include "wizard/form4.h"
#include "wizard_run.h"

namespace {

TEST(WalkTest, ForwardWithTheDefaultsShowsOneStepWindowAtATimeUpToTheSaveWindow) {
    WizardRun run;
    ASSERT_TRUE(run.enterWizard());
    // Steps 1 to 8 are the step windows; next(8) presses "Finish!", which leads to the save window
    // rather than to a ninth step.
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(run.visibleWindows(), QStringList({run.step(step).name()}));
        EXPECT_EQ(run.app.runtime().activeForm(), &run.step(step));
        EXPECT_EQ(run.app.state().CurrentStep, step);
        // One open level at each step means the shown step window replaced the one before it
        // rather than stacking over it.
        EXPECT_EQ(run.app.runtime().openLevelCount(), 1);
        ASSERT_TRUE(run.next(step));
    }
    EXPECT_EQ(run.visibleWindows(), QStringList({"htmlsave"}));
    EXPECT_EQ(run.app.runtime().activeForm(), &run.app.window<save::htmlsave>());
    // Every window stays loaded for the save to unload; nothing has ended.
    EXPECT_TRUE(run.app.window<wizard::Form1>().isLoaded());
    EXPECT_EQ(run.probe.quits(), 0);
}

TEST(WalkTest, BackToAStepShowsItsControlsAsTheyWereLeft) {
    WizardRun run;
    // walkTo(2) enters the wizard and presses Next on step 1, so Form3, the window of step 2, is
    // shown.
    ASSERT_TRUE(run.walkTo(2));
    ASSERT_TRUE(support::typeText(run.app.window<wizard::Form3>(), QStringLiteral("Text1"),
                                  QStringLiteral("Hi")));
    ASSERT_TRUE(WizardRun::choose(run.app.window<wizard::Form3>(), QStringLiteral("Check1")));
    ASSERT_TRUE(run.next(2));
    ASSERT_TRUE(WizardRun::choose(run.app.window<wizard::Form4>(), QStringLiteral("Option1")));
    // Step 3 is not step 5, so backButton gives Command1 on Form4.
    ASSERT_TRUE(run.back(3));

    // Step 3's answer was stored before step 2 was shown.
    EXPECT_EQ(run.app.state().RuleChoice, 1);
    EXPECT_EQ(run.app.state().RuleWanted, 1);
    EXPECT_EQ(run.visibleWindows(), QStringList({"Form3"}));
    EXPECT_EQ(run.app.window<wizard::Form3>().Text1->text(), QStringLiteral("Hi"));
    EXPECT_TRUE(run.app.window<wizard::Form3>().Check1->value());
    EXPECT_TRUE(run.app.window<wizard::Form3>().Option1->value());
    // Combo1 is not touched in this test, so its text is what it held when step 2 was first shown.
    EXPECT_EQ(support::findControl<forms::ComboBox>(run.app.window<wizard::Form3>(),
                                                    QStringLiteral("Combo1"))
                  ->text(),
              QStringLiteral("Very Large"));

    // Going forward again must show Form4 with the option chosen before going back.
    ASSERT_TRUE(run.next(2));
    EXPECT_TRUE(run.app.window<wizard::Form4>().Option1->value());
}

TEST(WalkTest, WalkingBackAndForthKeepsTheModalLevelsFlat) {
    WizardRun run;
    ASSERT_TRUE(run.enterWizard());
    // Each round goes Next from step 1 to step 8 and Back from step 8 to step 1, so 3 rounds make
    // 42 navigations.
    for (int walk = 0; walk < 3; ++walk) {
        for (int step = 1; step < 8; ++step) {
            ASSERT_TRUE(run.next(step));
        }
        for (int step = 8; step > 1; --step) {
            ASSERT_TRUE(run.back(step));
        }
    }
    EXPECT_EQ(run.visibleWindows(), QStringList({"Form2"}));
    EXPECT_EQ(run.app.runtime().levelCount(), 1);
    EXPECT_EQ(run.app.state().CurrentStep, 1);
}

} // namespace
