#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "desktop_test.h"
#include "dialogs/color_picker.h"
#include "dialogs/form11.h"
#include "dialogs/local_file.h"
#include "dialogs/url_constructor.h"
#include "forms/definition.h"
#include "forms/runtime.h"
#include "support/form_driver.h"
#include "wizard/wizard_run.h"
#include "x_session.h"

namespace {

using desktop::WmState;

// The program's windows on a real X server with a window manager: what the window system
// records of them and what the window manager does to them, read back as another client sees
// them.
class WindowSystemTest : public desktop::DesktopTest {
protected:
    // Waits until the window is on screen, so that the server holds all that the program set on
    // it before showing it, then reads its owner.
    std::optional<WId> ownerOf(const QWidget* window) const {
        EXPECT_TRUE(desktop::waitFor([&] {
            return window->windowHandle() != nullptr && window->windowHandle()->isExposed();
        })) << "the window comes on screen";
        return windows->transientFor(idOf(window));
    }
    std::optional<WId> ownerOf(const forms::Form& form) const { return ownerOf(form.window()); }

    // Has the window manager minimise the window, until it stays so: openbox minimises the
    // window together with its dialog, and Qt may hand the focus that the window beneath gets
    // in between on to the dialog, which brings both back.
    bool minimise(const forms::Form& form) const {
        const WId window = idOf(form);
        auto minimised = [&] {
            return windows->wmState(window) == WmState::Iconic && form.window()->isMinimized();
        };
        const QWidget* dialog = run.app.runtime().topModalForm()->window();
        EXPECT_TRUE(desktop::waitFor([&] {
            return windows->wmState(window) == WmState::Normal &&
                   QGuiApplication::focusWindow() == dialog->windowHandle();
        })) << "the window and its dialog are on screen";
        for (int attempt = 0; attempt < 5; ++attempt) {
            windows->minimise(window);
            if (desktop::waitFor(minimised) &&
                !QTest::qWaitFor([&] { return !minimised(); }, StaysMs)) {
                return true;
            }
        }
        return false;
    }

    // Where the window's client area stands once it is on screen.
    QPoint placeOf(const forms::Form& form) const {
        EXPECT_TRUE(desktop::waitFor([&] {
            return form.isVisible() && form.window()->windowHandle()->isExposed() &&
                   windows->wmState(idOf(form)) == WmState::Normal;
        })) << "the window comes on screen";
        return windows->clientPosition(idOf(form));
    }

    // The place that the window's definition gives its client area.
    static QPoint tablePlaceOf(const forms::Form& form) {
        return {forms::twipsToPixels(form.definition().left),
                forms::twipsToPixels(form.definition().top)};
    }

    // Waits until the window manager has let the hidden window go, and gives the program the
    // time to hear where it put it.
    void waitUntilLetGo(const forms::Form& form) const {
        const WId window = idOf(form);
        EXPECT_TRUE(desktop::waitFor([&] { return windows->wmState(window) != WmState::Normal; }))
            << "the window manager lets the window go";
        const QPoint before = form.window()->geometry().topLeft();
        // Under a window manager that leaves the window where it stood, nothing comes.
        static_cast<void>(QTest::qWaitFor(
            [&] { return form.window()->geometry().topLeft() != before; }, StaysMs));
    }

    // How long a minimised window must stay so before the test goes on.
    static constexpr int StaysMs = 300;
};

// Each dialog, the message box too, is transient for the window that opened it; a step window,
// which takes the place of the window that opened it, has no owner.
TEST_F(WindowSystemTest, EveryDialogIsOwnedByTheWindowThatOpenedIt) {
    forms::Form& welcome = run.app.window<wizard::Form1>();
    run.app.start();
    EXPECT_EQ(ownerOf(run.app.window<wizard::Form10>()), idOf(welcome)) << "splash";
    ASSERT_TRUE(support::click(run.app.window<wizard::Form10>(), QStringLiteral("Picture1")));
    ASSERT_TRUE(support::click(welcome, QStringLiteral("Command1")));

    struct Door {
        int step;
        const char* button;
        const char* dialog;
        const char* closedBy; // a button, or the close box
    };
    const std::vector<Door> doors = {
        {1, "Command1", "color_picker", "Command1"},
        {4, "Command3", "Form11", nullptr},
        {5, "Command1", "url_constructor", nullptr},
    };
    int at = 1;
    for (const Door& door : doors) {
        SCOPED_TRACE(door.dialog);
        for (; at < door.step; ++at) {
            ASSERT_TRUE(run.next(at));
        }
        forms::Form& step = run.step(door.step);
        EXPECT_EQ(ownerOf(step), std::nullopt) << "the step window";
        ASSERT_TRUE(support::click(step, QString::fromLatin1(door.button)));
        forms::Form& dialog = run.app.window(QString::fromLatin1(door.dialog));
        EXPECT_EQ(ownerOf(dialog), idOf(step));
        if (door.closedBy != nullptr) {
            ASSERT_TRUE(support::click(dialog, QString::fromLatin1(door.closedBy)));
        } else {
            ASSERT_TRUE(support::pressCloseBox(dialog));
        }
    }

    // A dialog opened from a dialog, and a message box.
    ASSERT_TRUE(support::click(run.step(5), QStringLiteral("Command1")));
    auto& constructor = run.app.window<dialogs::url_constructor>();
    ASSERT_TRUE(WizardRun::choose(constructor, QStringLiteral("Option9")));
    EXPECT_EQ(ownerOf(run.app.window<dialogs::local_file>()), idOf(constructor));
    ASSERT_TRUE(support::pressCloseBox(run.app.window<dialogs::local_file>()));
    ASSERT_TRUE(support::pressCloseBox(constructor));
    ASSERT_TRUE(run.back(5));
    ASSERT_TRUE(support::click(run.step(4), QStringLiteral("Command3")));
    auto& importer = run.app.window<dialogs::Form11>();
    ASSERT_TRUE(support::click(importer, QStringLiteral("Command1"))); // no file chosen
    QMessageBox* box = support::openMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ownerOf(box), idOf(importer)) << "message box";
    ASSERT_TRUE(support::pressOk(box));
}

// The user minimises the window beneath a dialog; when the dialog closes, that window comes
// back on screen and is active, so the program never runs on with no window in sight.
TEST_F(WindowSystemTest, MinimisedWindowComesBackWhenItsDialogCloses) {
    if (!desktop::session().hasWindowManager()) {
        GTEST_SKIP() << "no window manager: the forms tests show the restore through the "
                        "window's own state";
    }
    struct Case {
        const char* what;
        std::function<forms::Form&()> open; // opens the dialog, returns the window beneath
        std::function<bool()> closeDialog;
    };
    const std::vector<Case> cases = {
        {"the welcome window under the splash",
         [&]() -> forms::Form& {
             run.app.start();
             return run.app.window<wizard::Form1>();
         },
         [&] {
             return support::click(run.app.window<wizard::Form10>(), QStringLiteral("Picture1"));
         }},
        {"step 1 under the colour picker",
         [&]() -> forms::Form& {
             support::click(run.app.window<wizard::Form1>(), QStringLiteral("Command1"));
             support::click(run.step(1), QStringLiteral("Command1"));
             return run.step(1);
         },
         [&] {
             return support::click(run.app.window<dialogs::color_picker>(),
                                   QStringLiteral("Command1"));
         }},
        {"step 4 under the importer",
         [&]() -> forms::Form& {
             for (int step = 1; step < 4; ++step) {
                 run.next(step);
             }
             support::click(run.step(4), QStringLiteral("Command3"));
             return run.step(4);
         },
         [&] {
             return support::click(run.app.window<dialogs::Form11>(), QStringLiteral("Command2"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Form& beneath = c.open();
        const WId window = idOf(beneath);
        ASSERT_TRUE(minimise(beneath)) << "the window manager minimises it";

        ASSERT_TRUE(c.closeDialog());
        EXPECT_TRUE(desktop::waitFor([&] {
            return windows->wmState(window) == WmState::Normal && !beneath.window()->isMinimized();
        })) << "it is on screen again";
        EXPECT_EQ(run.app.runtime().activeForm(), &beneath);
    }
}

// A window hidden and shown again stands where it stood, also under a window manager that hands
// a hidden window back at its frame's corner: a step window left and reached again, and the
// colour picker, which is hidden by its OK and shown again at its next opening.
TEST_F(WindowSystemTest, AWindowShownAgainStandsWhereItStood) {
    if (!desktop::session().hasWindowManager()) {
        GTEST_SKIP() << "no window manager: without one nothing moves a window";
    }
    ASSERT_TRUE(run.enterWizard());
    forms::Form& step = run.step(1);
    const QPoint stepPlace = placeOf(step);
    EXPECT_EQ(stepPlace, tablePlaceOf(step));
    auto& picker = run.app.window<dialogs::color_picker>();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_TRUE(run.next(1));
        waitUntilLetGo(step);
        ASSERT_TRUE(run.back(2));
        EXPECT_EQ(placeOf(step), stepPlace) << "step 1";

        ASSERT_TRUE(support::click(step, QStringLiteral("Command1")));
        EXPECT_EQ(placeOf(picker), tablePlaceOf(picker)) << "the colour picker";
        ASSERT_TRUE(support::click(picker, QStringLiteral("Command1")));
        waitUntilLetGo(picker);
    }
}

} // namespace
