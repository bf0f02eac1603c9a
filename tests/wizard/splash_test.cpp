#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <QTest>

#include "app/wizard_app.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "support/form_driver.h"
#include "wizard/form1.h"
#include "wizard/form10.h"
#include "wizard_run.h"

namespace {

// A key pressed where the splash has the focus: on the window itself, as it has no control that
// takes the focus.
bool pressKeyOn(const forms::Form& splash, Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : splash.window(), key);
    return true;
}

struct SplashClick {
    const char* where;
    std::function<bool(const forms::Form& splash)> click;
    bool closes;
};

// The splash is 234 x 250 pixels: the frame from 8,8 to 225,237 holds the 201-pixel picture at
// 8,16 of the frame, and the version label lies over the picture at 36,132, 133 x 17.
const std::vector<SplashClick> splashClicks = {
    {"the middle of the picture",
     [](const forms::Form& s) { return support::click(s, QStringLiteral("Picture1")); }, true},
    {"the picture's corner",
     [](const forms::Form& s) {
         return support::clickAt(s, QStringLiteral("Picture1"), {5, 5});
     },
     true},
    {"the margin below the frame",
     [](const forms::Form& s) {
         return support::clickWindow(s, {117, 243});
     },
     true},
    {"the margin left of the frame",
     [](const forms::Form& s) {
         return support::clickWindow(s, {4, 120});
     },
     true},
    {"the version label",
     [](const forms::Form& s) { return support::click(s, QStringLiteral("Label1")); }, false},
    {"the frame's edge",
     [](const forms::Form& s) {
         return support::clickAt(s, QStringLiteral("Frame1"), {3, 100});
     },
     false},
    // What Alt+F4 or the desktop's close key sends to any window, a borderless one too.
    {"the desktop's close key", [](const forms::Form& s) { return support::pressCloseBox(s); },
     true},
    // The splash has no keys of its own.
    {"Escape", [](const forms::Form& s) { return pressKeyOn(s, Qt::Key_Escape); }, false},
    {"Enter", [](const forms::Form& s) { return pressKeyOn(s, Qt::Key_Return); }, false},
    {"Space", [](const forms::Form& s) { return pressKeyOn(s, Qt::Key_Space); }, false},
};

TEST(SplashTest, ClosesOnItsPictureMarginAndCloseKeyButNotOnTheLabelTheFrameEdgeOrOtherKeys) {
    for (const SplashClick& c : splashClicks) {
        SCOPED_TRACE(c.where);
        WizardRun run;
        run.app.start();
        ASSERT_TRUE(run.app.window<wizard::Form10>().isVisible());
        ASSERT_TRUE(c.click(run.app.window<wizard::Form10>()));
        EXPECT_EQ(run.app.window<wizard::Form10>().isLoaded(), !c.closes);
        if (c.closes) {
            EXPECT_EQ(run.visibleWindows(), QStringList({"Form1"}));
            EXPECT_EQ(run.app.runtime().activeForm(), &run.app.window<wizard::Form1>());
        } else {
            EXPECT_EQ(run.visibleWindows(), QStringList({"Form1", "Form10"}));
            EXPECT_EQ(run.app.runtime().activeForm(), &run.app.window<wizard::Form10>());
        }
    }
}

TEST(SplashTest, ShowsOncePerRunNotAgainWhenTheWelcomeWindowIsActiveAgain) {
    WizardRun run;
    ASSERT_TRUE(run.startAndCloseSplash());
    // Any window shown modally over the welcome window and closed again, as the registration
    // notice will be, makes the welcome window active once more.
    forms::FormDef noticeDefinition{.name = "Notice",
                                    .caption = "Notice",
                                    .left = 1500,
                                    .top = 1500,
                                    .width = 3000,
                                    .height = 2000};
    forms::Form notice(run.app.runtime(), noticeDefinition);
    run.events.clear();
    for (int time = 0; time < 2; ++time) {
        notice.showModal();
        notice.unload();
        EXPECT_EQ(run.app.runtime().activeForm(), &run.app.window<wizard::Form1>());
    }
    EXPECT_FALSE(run.app.window<wizard::Form10>().isLoaded());
    EXPECT_FALSE(run.events.contains(QStringLiteral("Form10.Load")));
    EXPECT_EQ(run.app.state().SplashShown, 1);
}

} // namespace
