/*
 * Tests how the forms runtime stacks modal levels. A showModal call activates its window and
 * returns at once instead of blocking. A window on screen that opens a modal window becomes its
 * owner. Hiding or unloading a modal window ends its level. A continuation passed to showModal
 * runs when its level ends. Windows below the top level ignore input. Each test creates
 * LoggingForm windows that share the fixture's runtime and log, drives them through the support
 * helpers, and checks the log order, the active form and the level counts.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QRect>
#include <QWidget>

#include "forms/command_button.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "logging_form.h"
#include "support/form_driver.h"

namespace {

class ModalLevelsTest : public ::testing::Test {
protected:
    // Converts the definition's twip rectangle to pixels, so a test can show that a modal window
    // keeps the place its definition gives it.
    static QRect placeOf(const forms::Form& form) {
        const forms::FormDef& d = form.definition();
        return {forms::twipsToPixels(d.left), forms::twipsToPixels(d.top),
                forms::twipsToPixels(d.width), forms::twipsToPixels(d.height)};
    }

    // Every window uses the fixture's runtime and log, and has the standard Command1 and Text1
    // controls.
    std::unique_ptr<LoggingForm> makeForm(const QString& name) {
        return std::make_unique<LoggingForm>(runtime, LoggingForm::definition(name), log);
    }
    // Runs the action each time the window's Command1 is clicked (connected at every load).
    void onCommand1(LoggingForm& form, std::function<void()> action) {
        // This replaces any onLoad hook set earlier, so a test cannot use it together with its own
        // load hook. The lambda captures form by reference, so the form must outlive every load.
        form.onLoad = [&form, action] {
            QObject::connect(
                support::findControl<forms::CommandButton>(form, QStringLiteral("Command1")),
                &forms::CommandButton::Click, &form, action);
        };
    }

    // Forms created inside a test are destroyed before these members, so the runtime outlives
    // every window. The probe is built after the runtime it refers to.
    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
};

TEST_F(ModalLevelsTest, ShowModalActivatesTheWindowInsideTheCallAndReturnsAtOnce) {
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    a->show();
    b->showModal();
    // By the time showModal has returned, B's activation is already the last log entry, so the
    // activation happened inside the call. Only one modal level is open.
    EXPECT_EQ(log.last(), QStringLiteral("B.Activate"));
    EXPECT_EQ(runtime.activeForm(), b.get());
    EXPECT_EQ(runtime.openLevelCount(), 1);
}

// A window shown modally while the window that opened it (the active one) stays on screen is
// that window's dialog; one that takes the place of a window that hid first is a window of its
// own, and so is a dialog opened again with no window on screen. Its place stays as defined.
TEST_F(ModalLevelsTest, WindowShownModallyOverOneOnScreenIsItsDialog) {
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    auto c = makeForm(QStringLiteral("C"));
    a->show();
    b->showModal();
    EXPECT_EQ(support::ownerOf(*b), a.get());
    EXPECT_EQ(b->window()->windowType(), Qt::Dialog);
    EXPECT_EQ(b->window()->geometry(), placeOf(*b));

    // Hiding B ends its level, and hiding A leaves no window on screen, so nothing is left to own
    // C.
    b->hide();
    a->hide();
    c->showModal();
    EXPECT_EQ(support::ownerOf(*c), nullptr) << "C takes the place of A";
    EXPECT_EQ(c->window()->windowType(), Qt::Window);

    // C is on screen and active now, so B, shown modally again, becomes C's dialog.
    b->showModal();
    EXPECT_EQ(support::ownerOf(*b), c.get());
    b->hide();
    c->hide();
    b->showModal();
    EXPECT_EQ(support::ownerOf(*b), nullptr) << "no window on screen";
    EXPECT_EQ(b->window()->windowType(), Qt::Window);
    EXPECT_EQ(b->window()->geometry(), placeOf(*b));
    EXPECT_EQ(b->window()->windowTitle(), QStringLiteral("B"));
}

// The user minimised the window beneath a modal window: when the modal window goes, the window
// beneath is on screen again before its Form_Activate runs.
TEST_F(ModalLevelsTest, MinimisedWindowIsRestoredBeforeItIsActiveAgain) {
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    a->show();
    b->showModal();
    // A is minimised while B's level is open. The hook is set afterwards, so it records only the
    // reactivation that B's hide causes.
    a->window()->setWindowState(Qt::WindowMinimized);
    // This starts true so that the check fails if Form_Activate never runs.
    bool minimisedWhenActive = true;
    a->onActivate = [&] { minimisedWhenActive = a->window()->isMinimized(); };
    b->hide();
    EXPECT_EQ(runtime.activeForm(), a.get());
    EXPECT_FALSE(minimisedWhenActive);
    EXPECT_FALSE(a->window()->isMinimized());
}

TEST_F(ModalLevelsTest, WalkingBackAndForthKeepsTheLevelsBounded) {
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    auto c = makeForm(QStringLiteral("C"));
    // A opens B. B hides itself and opens C, and C hides itself and opens B. Each hide ends the
    // current level before the next showModal, so the level count must stay at most 1 instead of
    // growing by one with each move.
    onCommand1(*a, [&] { b->showModal(); });
    onCommand1(*b, [&] {
        b->hide();
        c->showModal();
    });
    onCommand1(*c, [&] {
        c->hide();
        b->showModal();
    });
    a->show();
    ASSERT_TRUE(support::click(*a, QStringLiteral("Command1")));
    // This is the count after A's click has opened B's level.
    int most = runtime.levelCount();
    for (int move = 0; move < 200; ++move) {
        // Even moves click B and odd moves click C. The last move, 199, is odd, so it clicks C,
        // which reopens B; that is why B ends visible and C hidden.
        LoggingForm& current = move % 2 == 0 ? *b : *c;
        ASSERT_TRUE(support::click(current, QStringLiteral("Command1"))) << "move " << move;
        most = std::max(most, runtime.levelCount());
    }
    EXPECT_LE(most, 1);
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(c->isVisible());
}

TEST_F(ModalLevelsTest, ContinuationRunsAfterTheLevelEndsAndBeforeTheWindowBelowIsActive) {
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    a->show();
    b->showModal([&] { log.append(QStringLiteral("continuation")); });
    // Clearing here keeps only the entries that the unload produces.
    log.clear();
    b->unload();
    EXPECT_EQ(log, (QStringList{QStringLiteral("B.Unload"), QStringLiteral("continuation"),
                                QStringLiteral("A.Activate")}));
    EXPECT_EQ(runtime.activeForm(), a.get());
}

TEST_F(ModalLevelsTest, LevelWhoseWindowWentAwayEndsAfterTheLevelsAboveIt) {
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    auto c = makeForm(QStringLiteral("C"));
    a->show();
    b->showModal([&] { log.append(QStringLiteral("B level ended")); });
    c->showModal([&] { log.append(QStringLiteral("C level ended")); });
    log.clear();
    // B's level cannot end while C's level is open above it. When C unloads, both continuations
    // run from the top down, and A, not the hidden B, becomes active.
    b->hide(); // while C is open above it
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(runtime.topModalForm(), c.get());
    c->unload();
    EXPECT_EQ(log, (QStringList{QStringLiteral("C.Unload"), QStringLiteral("C level ended"),
                                QStringLiteral("B level ended"), QStringLiteral("A.Activate")}));
    EXPECT_FALSE(log.contains(QStringLiteral("B.Activate")));
    EXPECT_EQ(runtime.levelCount(), 0);
}

TEST_F(ModalLevelsTest, WindowHiddenWhileALevelAboveItIsOpenDoesNotBecomeActive) {
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    auto c = makeForm(QStringLiteral("C"));
    a->show();
    b->showModal();
    c->showModal();
    a->hide();
    b->hide();
    log.clear();
    // A and B are both hidden, so when C's level ends no window is left to activate and nothing is
    // logged.
    c->hide();
    EXPECT_TRUE(log.isEmpty()) << qPrintable(log.join(u' '));
    EXPECT_EQ(runtime.activeForm(), nullptr);
}

TEST_F(ModalLevelsTest, ContinuationMayOpenTheNextLevel) {
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    auto c = makeForm(QStringLiteral("C"));
    a->show();
    // The continuation opens C in the moment B's level ends. C's level replaces B's, so the count
    // stays 1 and A is never activated.
    b->showModal([&] { c->showModal(); });
    log.clear();
    b->hide();
    EXPECT_EQ(log, (QStringList{QStringLiteral("C.Load"), QStringLiteral("C.Activate")}));
    EXPECT_EQ(runtime.topModalForm(), c.get());
    EXPECT_EQ(runtime.levelCount(), 1);
}

TEST_F(ModalLevelsTest, WindowsBelowTheTopLevelTakeNoInput) {
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    int clicks = 0;
    onCommand1(*a, [&] { ++clicks; });
    a->show();
    b->showModal();
    log.clear();
    // Four kinds of input reach A: a button click, typing, a click on the window, and the close
    // box. The assertions check only that each helper ran. The checks after them show that none
    // had any effect.
    ASSERT_TRUE(support::click(*a, QStringLiteral("Command1")));
    ASSERT_TRUE(support::typeText(*a, QStringLiteral("Text1"), QStringLiteral("abc")));
    ASSERT_TRUE(support::clickWindow(*a, QPoint(280, 180)));
    ASSERT_TRUE(support::pressCloseBox(*a));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(support::findControl<forms::TextBox>(*a, QStringLiteral("Text1"))->text(),
              QStringLiteral("start"));
    EXPECT_TRUE(log.isEmpty()) << qPrintable(log.join(u' '));
    EXPECT_TRUE(a->isLoaded());
    // The top level itself takes input.
    ASSERT_TRUE(support::typeText(*b, QStringLiteral("Text1"), QStringLiteral("abc")));
    // The typed characters go in before "start", at the caret position they were typed at.
    EXPECT_EQ(support::findControl<forms::TextBox>(*b, QStringLiteral("Text1"))->text(),
              QStringLiteral("abcstart"));
    // Unloading B ends its level, so A's button takes the click again.
    b->unload();
    ASSERT_TRUE(support::click(*a, QStringLiteral("Command1")));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ModalLevelsTest, MessageBoxBlocksTheWindowsAndClosingItIsNoActivation) {
    auto a = makeForm(QStringLiteral("A"));
    int clicks = 0;
    onCommand1(*a, [&] {
        ++clicks;
        runtime.messageBox(QStringLiteral("You must enter a file name."),
                           QStringLiteral("No file"));
    });
    a->show();
    // The click opens the box. openMessageBox then finds it, and the test checks its text, title,
    // Warning icon and modality.
    ASSERT_TRUE(support::click(*a, QStringLiteral("Command1")));
    QMessageBox* box = support::openMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("You must enter a file name."));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("No file"));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_TRUE(box->isModal());
    // A second click while the box is open does not reach the handler, so the count stays at 1.
    ASSERT_TRUE(support::click(*a, QStringLiteral("Command1")));
    EXPECT_EQ(clicks, 1);
    log.clear();
    ASSERT_TRUE(support::pressOk(box));
    // The test waits until no box is open and only then checks the log. Closing the box must not
    // log an activation of A.
    EXPECT_TRUE(support::waitFor([] { return support::noMessageBoxOpen(); }));
    EXPECT_TRUE(log.isEmpty()) << qPrintable(log.join(u' '));
    ASSERT_TRUE(support::click(*a, QStringLiteral("Command1")));
    EXPECT_EQ(clicks, 2);
    // Closes the second box so that none stays open after the test.
    ASSERT_TRUE(support::pressOk(support::openMessageBox()));
}

TEST_F(ModalLevelsTest, ShownWindowBecomesActiveOnlyWhenComingFromAnotherWindow) {
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    a->show();
    // Showing an already active window again activates nothing. A.Activate is logged again only
    // after B has been active in between.
    a->show();
    EXPECT_EQ(log.count(QStringLiteral("A.Activate")), 1);
    b->show();
    a->show();
    EXPECT_EQ(log.count(QStringLiteral("A.Activate")), 2);
}

} // namespace
