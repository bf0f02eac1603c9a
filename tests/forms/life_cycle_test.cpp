/*
 * Tests how forms load, show, hide and unload, and how the runtime ends. The fixture holds a
 * Runtime, a RuntimeProbe whose quits() counts the program's quits, and a log that the LoggingForm
 * instances fill with "Name.Event" entries. Each test drives forms through load, show, hide and
 * unload, the onLoad and onUnload hooks, the close box and button clicks, then checks the log,
 * isLoaded and isVisible, activeForm and hasEnded. The second namespace covers a Form subclass
 * that reaches a control through a Ref member and a form built in the borderless style.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "forms/command_button.h"
#include "forms/ref.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "logging_form.h"
#include "support/form_driver.h"

namespace {

class LifeCycleTest : public ::testing::Test {
protected:
    // Every form made here shares the fixture's runtime and log, so tests can check the order of
    // entries across several forms.
    std::unique_ptr<LoggingForm> makeForm(const QString& name) {
        return std::make_unique<LoggingForm>(runtime, LoggingForm::definition(name), log);
    }
    // The control is looked up on every call, because an unload destroys the controls and a later
    // load builds new ones.
    forms::TextBox* text1(const forms::Form& form) {
        return support::findControl<forms::TextBox>(form, QStringLiteral("Text1"));
    }

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
};

TEST_F(LifeCycleTest, LoadingALoadedWindowDoesNothing) {
    auto a = makeForm(QStringLiteral("A"));
    a->load();
    // The second load adds no second Load entry, and loading alone leaves the window hidden.
    a->load();
    EXPECT_EQ(log, QStringList{QStringLiteral("A.Load")});
    EXPECT_TRUE(a->isLoaded());
    EXPECT_FALSE(a->isVisible());
}

TEST_F(LifeCycleTest, ShowingAnUnloadedWindowLoadsItFirst) {
    auto a = makeForm(QStringLiteral("A"));
    a->show();
    // Showing an unloaded form runs Load and then Activate, in that order, and makes it the
    // runtime's active form.
    EXPECT_EQ(log, (QStringList{QStringLiteral("A.Load"), QStringLiteral("A.Activate")}));
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(runtime.activeForm(), a.get());
}

TEST_F(LifeCycleTest, WindowStandsWhereItsDefinitionSays) {
    auto a = makeForm(QStringLiteral("A"));
    a->show();
    // This geometry and title come from LoggingForm::definition; equal minimum and maximum sizes
    // mean the window cannot be resized.
    EXPECT_EQ(a->window()->geometry(), QRect(100, 100, 300, 200));
    EXPECT_EQ(a->window()->minimumSize(), a->window()->maximumSize());
    EXPECT_FALSE(a->window()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(a->window()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(a->window()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(a->window()->windowTitle(), QStringLiteral("A"));
}

TEST_F(LifeCycleTest, UnloadDestroysTheControlsAndTheNextLoadStartsFromTheDefinition) {
    auto keeper = makeForm(QStringLiteral("Keeper")); // keeps the program from ending
    keeper->load();
    auto a = makeForm(QStringLiteral("A"));
    a->show();
    ASSERT_TRUE(support::typeText(*a, QStringLiteral("Text1"), QStringLiteral("!")));
    // The QPointer becomes null once the old window is destroyed; waitFor allows for the
    // destruction coming after unload returns.
    QPointer<QWidget> oldWindow = a->window();
    a->unload();
    EXPECT_FALSE(a->isLoaded());
    EXPECT_TRUE(support::waitFor([&] { return oldWindow.isNull(); }));
    a->load();
    // "start" is the text the definition gives; the "!" typed before the unload is gone.
    EXPECT_EQ(text1(*a)->text(), QStringLiteral("start"));
    EXPECT_EQ(log.count(QStringLiteral("A.Load")), 2);
}

TEST_F(LifeCycleTest, HidingKeepsEveryValue) {
    auto a = makeForm(QStringLiteral("A"));
    a->show();
    ASSERT_TRUE(support::typeText(*a, QStringLiteral("Text1"), QStringLiteral("xyz")));
    a->hide();
    EXPECT_TRUE(a->isLoaded());
    a->show();
    // Typed text went in at the caret, before the definition's "start", and hiding kept it.
    EXPECT_EQ(text1(*a)->text(), QStringLiteral("xyzstart"));
    EXPECT_EQ(log.count(QStringLiteral("A.Load")), 1);
}

TEST_F(LifeCycleTest, CancelledUnloadFromTheCloseBoxKeepsTheWindowOpenAndUnchanged) {
    auto a = makeForm(QStringLiteral("A"));
    bool cancel = true;
    // The handler gets the cancel flag by reference; setting it to true keeps the form loaded.
    a->onUnload = [&](bool& c) { c = cancel; };
    a->show();
    ASSERT_TRUE(support::typeText(*a, QStringLiteral("Text1"), QStringLiteral("1")));
    ASSERT_TRUE(support::pressCloseBox(*a));
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(text1(*a)->text(), QStringLiteral("1start"));
    cancel = false;
    ASSERT_TRUE(support::pressCloseBox(*a));
    EXPECT_FALSE(a->isLoaded());
    // Unload ran for both presses, the cancelled one included.
    EXPECT_EQ(log.count(QStringLiteral("A.Unload")), 2);
}

TEST_F(LifeCycleTest, UnloadingFromTheWindowsOwnButtonIsSafe) {
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    // B stays loaded, so A's unload does not leave the program without a loaded window.
    b->load();
    a->show();
    QObject::connect(support::findControl<forms::CommandButton>(*a, QStringLiteral("Command1")),
                     &forms::CommandButton::Click, a.get(), [&] {
                         // The second unload, made inside the same click handler, must do nothing:
                         // one Unload is logged, and the window is destroyed only after the click
                         // has returned.
                         a->unload();
                         a->unload();
                     });
    QPointer<QWidget> window = a->window();
    ASSERT_TRUE(support::click(*a, QStringLiteral("Command1")));
    EXPECT_FALSE(a->isLoaded());
    EXPECT_EQ(log.count(QStringLiteral("A.Unload")), 1);
    EXPECT_TRUE(support::waitFor([&] { return window.isNull(); }));
}

TEST_F(LifeCycleTest, UnloadOfAWindowWhoseUnloadIsUnderWayDoesNothing) {
    // Two windows whose unload handlers unload each other, as close-all lists do.
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    // A's handler unloads B, whose handler unloads A again while A's unload is under way; each
    // inner call must do nothing, so each form logs one Unload.
    a->onUnload = [&](bool&) {
        b->unload();
        a->unload();
    };
    b->onUnload = [&](bool&) { a->unload(); };
    a->load();
    b->load();
    a->unload();
    // mid(2) skips the two Load entries.
    EXPECT_EQ(log.mid(2), (QStringList{QStringLiteral("A.Unload"), QStringLiteral("B.Unload")}));
    EXPECT_FALSE(a->isLoaded());
    EXPECT_FALSE(b->isLoaded());
    b->unload(); // not loaded: nothing
    // The log still holds only the two Loads and two Unloads.
    EXPECT_EQ(log.size(), 4);
}

TEST_F(LifeCycleTest, EndRunsNoFurtherHandlerAndClosesEveryWindow) {
    auto a = makeForm(QStringLiteral("A"));
    auto b = makeForm(QStringLiteral("B"));
    b->load();
    a->show();
    QObject::connect(support::findControl<forms::CommandButton>(*a, QStringLiteral("Command1")),
                     &forms::CommandButton::Click, a.get(), [&] {
                         // After end(), every later call in this handler must do nothing: it must
                         // log nothing, load no window and open no message box.
                         runtime.end();
                         b->unload();
                         b->show();
                         a->showModal();
                         runtime.messageBox(QStringLiteral("never"), QStringLiteral("never"));
                     });
    // The log is cleared so the check below sees only what the click caused.
    log.clear();
    ASSERT_TRUE(support::click(*a, QStringLiteral("Command1")));
    EXPECT_TRUE(runtime.hasEnded());
    EXPECT_EQ(probe.quits(), 1);
    EXPECT_TRUE(log.isEmpty()) << qPrintable(log.join(u' '));
    EXPECT_FALSE(a->isLoaded());
    EXPECT_FALSE(b->isLoaded());
    EXPECT_TRUE(support::noMessageBoxOpen());
}

TEST_F(LifeCycleTest, ProgramEndsOnceOnlyWindowsThatCloseWithItRemain) {
    auto a = makeForm(QStringLiteral("A"));
    auto picker = makeForm(QStringLiteral("Picker"));
    // Picker is marked to close with the program, so it does not keep the program running by
    // itself.
    picker->setClosesWithProgram(true);
    a->show();
    picker->show();
    a->unload();
    // Checked once the running code has returned, not inside the unload.
    EXPECT_FALSE(runtime.hasEnded());
    EXPECT_TRUE(support::waitFor([&] { return runtime.hasEnded(); }));
    EXPECT_EQ(probe.quits(), 1);
    EXPECT_FALSE(picker->isLoaded());
    // Picker was unloaded without its Unload handler running.
    EXPECT_EQ(log.count(QStringLiteral("Picker.Unload")), 0);
}

TEST_F(LifeCycleTest, ProgramGoesOnWhileAnOrdinaryWindowIsLoaded) {
    auto a = makeForm(QStringLiteral("A"));
    auto hidden = makeForm(QStringLiteral("Hidden"));
    hidden->load();
    a->show();
    a->unload();
    // Two rounds of event processing give any queued end a chance to run; the hidden form, still
    // loaded, must keep the program going.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(runtime.hasEnded());
    hidden->unload();
    EXPECT_TRUE(support::waitFor([&] { return runtime.hasEnded(); }));
}

TEST_F(LifeCycleTest, ControlsRaiseNoEventsWhileTheyAreBuilt) {
    // A window whose text box has a text: building it must not run Text1_Change.
    auto a = makeForm(QStringLiteral("A"));
    int changes = 0;
    a->onLoad = [&] {
        // The handler is connected during Load, after the controls exist, so only a Change raised
        // later is counted.
        QObject::connect(text1(*a), &forms::TextBox::Change, a.get(), [&] { ++changes; });
    };
    a->load();
    EXPECT_EQ(changes, 0);
    text1(*a)->setText(QStringLiteral("x"));
    EXPECT_EQ(changes, 1);
}

} // namespace

namespace {

// A window that names its controls with typed members.
class NamedWindow final : public forms::Form {
public:
    // The definition comes from LoggingForm but no log is kept; Form_Load counts loads instead.
    explicit NamedWindow(forms::Runtime& runtime)
        : forms::Form(runtime, LoggingForm::definition(QStringLiteral("Named"))) {}

    int loads = 0;
    // Ref finds the control named "Text1" on this form when it is used.
    forms::Ref<forms::TextBox> Text1{this, "Text1"};

private:
    void Form_Load() override { ++loads; }
};

TEST(TypedMembersTest, TouchingAControlOfAnUnloadedWindowLoadsIt) {
    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    NamedWindow window(runtime);
    // Reaching the control through the Ref loads the form without showing it.
    EXPECT_EQ(window.Text1->text(), QStringLiteral("start"));
    EXPECT_TRUE(window.isLoaded());
    EXPECT_FALSE(window.isVisible());
    window.Text1->setText(QStringLiteral("kept"));
    window.unload();
    // After the unload, the Ref reloads the form from its definition, so the "kept" text is gone
    // and Load has run twice.
    EXPECT_EQ(window.Text1->text(), QStringLiteral("start"));
    EXPECT_EQ(window.loads, 2);
}

// A borderless window is an ordinary window without frame, not a splash screen, to which window
// managers refuse their close key: the desktop's close key unloads it as a close box would.
TEST(TypedMembersTest, BorderlessWindowHasNoTitleBarAndClosesByTheDesktopsCloseKey) {
    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    QStringList log;
    auto definition = LoggingForm::definition(QStringLiteral("Splash"));
    definition.style = forms::WindowStyle::Borderless;
    LoggingForm splash(runtime, definition, log);
    splash.showModal();
    EXPECT_TRUE(splash.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_NE(splash.window()->windowType(), Qt::SplashScreen);
    EXPECT_EQ(splash.window()->size(), QSize(300, 200));
    // The borderless window has no drawn close box, yet the close-box helper must still unload it.
    ASSERT_TRUE(support::pressCloseBox(splash));
    EXPECT_FALSE(splash.isLoaded());
}

} // namespace
