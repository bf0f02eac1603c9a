/*
 * Tests the tour windows reached from the wizard: the notice opened over the welcome window, the
 * chain of products, menu and feature windows opened from the completion window, and the plain
 * form objects and registry rows behind the feature windows. The first two tests start a
 * WizardRun, drive it with the support helpers' clicks and close boxes, and check after each step
 * which windows are visible, which one is active and which window owns which. Each test repeats
 * its openings to show that closing a tour window leaves the program able to open it again.
 */
#include <array>
#include <typeinfo>

#include <gtest/gtest.h>

#include <QStringList>

#include "app/window_registry.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "state/wizard_state.h"
#include "support/form_driver.h"
#include "tour/form12.h"
#include "tour/form13.h"
#include "tour/form14.h"
#include "wizard/form1.h"
#include "wizard/form10.h"
#include "wizard/form9.h"
#include "wizard/wizard_run.h"

namespace {

// Takes the list by value and sorts that copy, so the checks below do not depend on the order in
// which the runtime lists visible windows.
QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

TEST(TourTest, HowToRegisterOpensTheNoticeAnyNumberOfTimesOverTheWelcomeWindow) {
    WizardRun run;
    ASSERT_TRUE(run.startAndCloseSplash());
    // Snapshot of the wizard state, compared with a fresh one after the loop to show that the
    // notice's openings and closes change none of it.
    const auto before = describe(run.app.state());
    auto& welcome = run.app.window<wizard::Form1>();
    auto& notice = run.app.window<tour::Form12>();
    for (int opening = 0; opening < 4; ++opening) {
        ASSERT_TRUE(support::click(welcome, QStringLiteral("Command3")));
        EXPECT_EQ(sorted(support::visibleWindowNames(run.app.runtime())),
                  QStringList({"Form1", "Form12"}));
        EXPECT_EQ(support::activeWindowName(run.app.runtime()), QStringLiteral("Form12"));
        EXPECT_EQ(support::ownerOf(notice), &welcome);
        // The welcome window takes no input while the notice is open.
        ASSERT_TRUE(support::click(welcome, QStringLiteral("Command1")));
        EXPECT_FALSE(run.app.window<wizard::Form2>().isVisible());
        // Even openings (0 and 2) close the notice by its button, odd ones (1 and 3) by its close
        // box, so each way is tried twice.
        if (opening % 2 == 0) {
            ASSERT_TRUE(support::click(notice, QStringLiteral("Command1")));
        } else {
            ASSERT_TRUE(support::pressCloseBox(notice));
        }
        EXPECT_FALSE(notice.isLoaded());
        EXPECT_EQ(support::activeWindowName(run.app.runtime()), QStringLiteral("Form1"));
        // Its activation shows no splash again.
        EXPECT_FALSE(run.app.window<wizard::Form10>().isLoaded());
    }
    EXPECT_EQ(differences(before, describe(run.app.state())), QStringList());
    EXPECT_EQ(run.probe.quits(), 0);
}

TEST(TourTest, OurProductsOpensTheProductsWindowAndThroughItTheTourAnyNumberOfTimes) {
    WizardRun run;
    ASSERT_TRUE(run.reachCompletion());
    auto& completion = run.app.window<wizard::Form9>();
    auto& products = run.app.window<tour::Form13>();
    auto& menu = run.app.window<tour::Form14>();
    forms::Form& customisedTags = run.app.window(QStringLiteral("Form32"));
    // Each pass opens the whole chain and closes it from the top down, so the next pass starts
    // again with only the completion window visible.
    for (int opening = 0; opening < 3; ++opening) {
        ASSERT_TRUE(support::click(completion, QStringLiteral("Command2")));
        EXPECT_EQ(support::activeWindowName(run.app.runtime()), QStringLiteral("Form13"));
        ASSERT_TRUE(support::click(products, QStringLiteral("Command1")));
        EXPECT_EQ(support::activeWindowName(run.app.runtime()), QStringLiteral("Form14"));
        ASSERT_TRUE(support::click(menu, QStringLiteral("Command15")));
        EXPECT_EQ(sorted(support::visibleWindowNames(run.app.runtime())),
                  QStringList({"Form13", "Form14", "Form32", "Form9"}));
        EXPECT_EQ(support::activeWindowName(run.app.runtime()), QStringLiteral("Form32"));
        EXPECT_EQ(support::ownerOf(completion), nullptr) << "it takes the save window's place";
        EXPECT_EQ(support::ownerOf(products), &completion);
        EXPECT_EQ(support::ownerOf(menu), &products);
        EXPECT_EQ(support::ownerOf(customisedTags), &menu);
        // Every close returns activity to the closed window's owner, matching the ownership
        // checked just above.
        ASSERT_TRUE(support::pressCloseBox(customisedTags));
        EXPECT_EQ(support::activeWindowName(run.app.runtime()), QStringLiteral("Form14"));
        ASSERT_TRUE(support::pressCloseBox(menu));
        EXPECT_EQ(support::activeWindowName(run.app.runtime()), QStringLiteral("Form13"));
        ASSERT_TRUE(support::pressCloseBox(products));
        EXPECT_EQ(support::activeWindowName(run.app.runtime()), QStringLiteral("Form9"));
        EXPECT_EQ(support::visibleWindowNames(run.app.runtime()), QStringList({"Form9"}));
    }
    EXPECT_EQ(run.probe.quits(), 0);
    EXPECT_EQ(run.probe.launches(), QStringList());
    // "Done" still ends the program.
    ASSERT_TRUE(support::click(completion, QStringLiteral("Command1")));
    EXPECT_EQ(run.probe.quits(), 1);
}

TEST(TourTest, TheFeatureWindowsAreGenericWindowsAndNoTourWindowIsInAList) {
    const app::WizardApp wizard;
    // Form15 through Form32 inclusive, 18 windows in all.
    for (int number = 15; number <= 32; ++number) {
        const QString name = QStringLiteral("Form%1").arg(number);
        const forms::Form& window = wizard.window(name);
        EXPECT_EQ(window.name(), name);
        EXPECT_EQ(typeid(window), typeid(forms::Form)) << qPrintable(name);
    }
    int tourRows = 0;
    for (const app::WindowRow& row : app::windowRegistry()) {
        // mid(4) drops the four letters of "Form", so "Form12" gives 12; a name with no number
        // after those letters gives 0 and falls outside the range.
        const int number = row.name.mid(4).toInt();
        if (row.name.startsWith(QLatin1String("Form")) && number >= 12 && number <= 32) {
            ++tourRows;
            EXPECT_EQ(row.preload + row.welcomeCloses + row.saveCloses, 0) << qPrintable(row.name);
        }
    }
    // The numbers 12 through 32 inclusive are 21, the count of matching rows this expects.
    EXPECT_EQ(tourRows, 21);
}

} // namespace
