#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>

#include "dialogs/color_picker.h"
#include "dialogs/form11.h"
#include "dialogs/url_constructor.h"
#include "forms/control.h"
#include "forms/option_button.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "save/htmlsave.h"
#include "support/form_driver.h"
#include "tour/form12.h"
#include "wizard/wizard_run.h"

namespace {

// The program used from the keyboard alone.

struct ButtonCase {
    const char* what;
    std::function<bool(WizardRun&)> reach; // brings the button's window up
    std::function<forms::Form&(WizardRun&)> window;
    const char* button;
    std::function<bool(WizardRun&)> pressed; // what the button's Click does
};

const std::vector<ButtonCase> buttonCases = {
    {"Yes! on the welcome window", &WizardRun::startAndCloseSplash,
     [](WizardRun& r) -> forms::Form& { return r.app.window<wizard::Form1>(); }, "Command1",
     [](WizardRun& r) { return r.visibleWindows() == QStringList{"Form2"}; }},
    {"Next>> on step 1", &WizardRun::enterWizard,
     [](WizardRun& r) -> forms::Form& { return r.step(1); }, "Command2",
     [](WizardRun& r) { return r.visibleWindows() == QStringList{"Form3"}; }},
    {"<<Back on step 2", [](WizardRun& r) { return r.walkTo(2); },
     [](WizardRun& r) -> forms::Form& { return r.step(2); }, "Command1",
     [](WizardRun& r) { return r.visibleWindows() == QStringList{"Form2"}; }},
    {"OK on the colour picker",
     [](WizardRun& r) {
         return r.enterWizard() && support::click(r.step(1), QStringLiteral("Command1"));
     },
     [](WizardRun& r) -> forms::Form& { return r.app.window<dialogs::color_picker>(); }, "Command1",
     [](WizardRun& r) {
         return r.app.runtime().activeForm() == &r.step(1) && !r.app.state().ColorCode.isEmpty();
     }},
    {"Save Now on the save window",
     [](WizardRun& r) {
         return r.walkTo(8) && r.next(8) &&
                r.app.window<save::htmlsave>().Dir1->setPath(QDir::cleanPath(r.pages.path()));
     },
     [](WizardRun& r) -> forms::Form& { return r.app.window<save::htmlsave>(); }, "Command1",
     [](WizardRun& r) {
         return r.visibleWindows() == QStringList{"Form9"} && !r.savedPage().isEmpty();
     }},
    {"Done on the completion window", &WizardRun::reachCompletion,
     [](WizardRun& r) -> forms::Form& { return r.app.window<wizard::Form9>(); }, "Command1",
     [](WizardRun& r) { return r.probe.quits() == 1; }},
};

// No button is a default button, yet Enter (the main key or the keypad's) on the focused button
// presses it, as Space does.
TEST(KeyboardTest, EnterOnAFocusedButtonPressesItAsSpaceDoes) {
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const std::vector<Key> keys = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
    };
    for (const ButtonCase& c : buttonCases) {
        for (const auto& [name, key, modifiers] : keys) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << name);
            WizardRun run;
            ASSERT_TRUE(c.reach(run));
            ASSERT_TRUE(
                support::pressKey(c.window(run), QString::fromLatin1(c.button), key, modifiers));
            EXPECT_TRUE(support::waitFor([&] { return c.pressed(run); }));
        }
    }
}

// Enter anywhere else is as it was: nothing in a one-line box, a line break in step 4's content.
TEST(KeyboardTest, EnterInABoxPressesNoButton) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(4));
    ASSERT_TRUE(support::pressKey(run.step(4), QStringLiteral("Text1"), Qt::Key_Return));
    EXPECT_EQ(run.visibleWindows(), QStringList{"Form5"});
    EXPECT_EQ(support::findControl<forms::TextBox>(run.step(4), QStringLiteral("Text1"))->text(),
              QStringLiteral("\r\n"));
    ASSERT_TRUE(run.back(4) && run.back(3) && run.back(2));
    ASSERT_TRUE(support::typeText(run.step(1), QStringLiteral("Text2"), QStringLiteral("#FF")));
    ASSERT_TRUE(support::pressKey(run.step(1), QStringLiteral("Text2"), Qt::Key_Return));
    EXPECT_EQ(run.visibleWindows(), QStringList{"Form2"});
    EXPECT_EQ(support::findControl<forms::TextBox>(run.step(1), QStringLiteral("Text2"))->text(),
              QStringLiteral("#FF"));
}

// The window's option buttons by group (their container), each group in tab order.
std::map<QString, std::vector<forms::OptionButton*>> optionGroups(const forms::Form& window) {
    std::map<int, const forms::ControlDef*> byTab;
    for (const forms::ControlDef& row : window.definition().controls) {
        if (row.kind == forms::ControlClass::OptionButton) {
            byTab[row.tab] = &row;
        }
    }
    std::map<QString, std::vector<forms::OptionButton*>> groups;
    for (const auto& [tab, row] : byTab) {
        groups[row->container].push_back(
            support::findControl<forms::OptionButton>(window, row->name));
    }
    return groups;
}

// One round of Tab (or Shift+Tab) through the window, from where the focus stands: the
// controls it lands on, each once.
QStringList tabRound(const forms::Form& window, bool backwards) {
    // The focus as the window has kept it, in the active window, as for a person looking at it.
    QApplication::setActiveWindow(window.window());
    QStringList visited;
    for (std::size_t press = 0; press <= window.definition().controls.size(); ++press) {
        if (!support::pressTab(backwards)) {
            break;
        }
        const QString name = support::focusedControlName(window);
        if (!visited.contains(name)) {
            visited.append(name);
        }
    }
    return visited;
}

// Tab and Shift+Tab land, in each group, on its chosen option and on no other.
void expectTabLandsOnTheChosenOptions(const forms::Form& window) {
    for (const bool backwards : {false, true}) {
        const QStringList visited = tabRound(window, backwards);
        for (const auto& [container, options] : optionGroups(window)) {
            QStringList landed;
            QStringList chosen;
            for (const forms::OptionButton* option : options) {
                if (visited.contains(option->name())) {
                    landed.append(option->name());
                }
                if (option->value()) {
                    chosen.append(option->name());
                }
            }
            EXPECT_EQ(landed, chosen)
                << qPrintable(window.name()) << ", group in \"" << qPrintable(container) << "\", "
                << (backwards ? "Shift+Tab" : "Tab");
        }
    }
}

// Chooses, in each group, the first option that is not chosen yet, with a click; a window that
// the choice opens (the URL constructor's "File" opens the file picker) is closed again.
void chooseOtherOptions(WizardRun& run, const forms::Form& window) {
    for (const auto& [container, options] : optionGroups(window)) {
        for (const forms::OptionButton* option : options) {
            if (!option->value()) {
                ASSERT_TRUE(WizardRun::choose(window, option->name()));
                break;
            }
        }
        forms::Form* top = run.app.runtime().topModalForm();
        if (top != &window) {
            ASSERT_TRUE(support::pressCloseBox(*top));
        }
    }
}

// Each group of option buttons is one tab stop, its chosen option: as the window opens with the
// options its definition chooses, and after the user has chosen others.
TEST(KeyboardTest, TabIntoAGroupOfOptionsLandsOnItsChosenOption) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(1));
    for (int step = 1; step <= 8; ++step) {
        forms::Form& window = run.step(step);
        SCOPED_TRACE(qPrintable(window.name()));
        expectTabLandsOnTheChosenOptions(window);
        if (step == 5) { // its "Yes" opens the way to the URL constructor
            ASSERT_TRUE(support::click(window, QStringLiteral("Command1")));
            auto& constructor = run.app.window<dialogs::url_constructor>();
            expectTabLandsOnTheChosenOptions(constructor);
            chooseOtherOptions(run, constructor);
            expectTabLandsOnTheChosenOptions(constructor);
            ASSERT_TRUE(support::pressCloseBox(constructor));
        }
        chooseOtherOptions(run, window);
        expectTabLandsOnTheChosenOptions(window);
        if (step < 8) {
            ASSERT_TRUE(run.next(step));
        }
    }
}

// How a window looks, its focus marks included.
QImage look(QWidget* window) {
    return window->grab().toImage();
}

struct OpenedByKey {
    const char* what;
    std::function<bool(WizardRun&)> open; // with a key, as a person at the keyboard does
    std::function<QWidget*(WizardRun&)> window;
};

bool openNoticeByKey(WizardRun& run) {
    return run.startAndCloseSplash() &&
           support::pressKey(run.app.window<wizard::Form1>(), QStringLiteral("Command3"),
                             Qt::Key_Return) &&
           run.app.window<tour::Form12>().isActive();
}

const std::vector<OpenedByKey> openedByKey = {
    {"the notice, by Enter on How To Register", &openNoticeByKey,
     [](WizardRun& r) { return r.app.window<tour::Form12>().window(); }},
    {"the welcome window, active again by Enter on the notice's Done",
     [](WizardRun& r) {
         return openNoticeByKey(r) &&
                support::pressKey(r.app.window<tour::Form12>(), QStringLiteral("Command1"),
                                  Qt::Key_Return) &&
                r.app.window<wizard::Form1>().isActive();
     },
     [](WizardRun& r) { return r.app.window<wizard::Form1>().window(); }},
    {"step 2, by Enter on Next>> of step 1",
     [](WizardRun& r) {
         return r.enterWizard() &&
                support::pressKey(r.step(1), WizardRun::forwardButton(), Qt::Key_Return) &&
                r.step(2).isActive();
     },
     [](WizardRun& r) { return r.step(2).window(); }},
    {"step 2 again, by Enter on <<Back of step 3",
     [](WizardRun& r) {
         return r.walkTo(3) &&
                support::pressKey(r.step(3), WizardRun::backButton(3), Qt::Key_Return) &&
                r.step(2).isActive();
     },
     [](WizardRun& r) { return r.step(2).window(); }},
    {"a message box, by Enter on the importer's OK with no file chosen",
     [](WizardRun& r) {
         return r.walkTo(4) && support::click(r.step(4), QStringLiteral("Command3")) &&
                support::pressKey(r.app.window<dialogs::Form11>(), QStringLiteral("Command1"),
                                  Qt::Key_Return);
     },
     [](WizardRun&) -> QWidget* { return support::openMessageBox(); }},
};

// A window that a key opened or made active shows its focus mark at once: it looks the same
// before and after Tab and Shift+Tab, which bring the focus back where it was.
TEST(KeyboardTest, AWindowThatAKeyOpensShowsItsFocusMarkAtOnce) {
    // A caret that blinks would make two looks of a box differ.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    for (const OpenedByKey& c : openedByKey) {
        SCOPED_TRACE(c.what);
        WizardRun run;
        ASSERT_TRUE(c.open(run));
        QWidget* window = c.window(run);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(support::waitFor([&] { return QApplication::activeWindow() == window; }));
        EXPECT_TRUE(window->testAttribute(Qt::WA_KeyboardFocusChange));
        QWidget* focus = QApplication::focusWidget();
        const QImage before = look(window);
        ASSERT_TRUE(support::pressTab());
        ASSERT_TRUE(support::pressTab(true));
        ASSERT_EQ(QApplication::focusWidget(), focus) << "the focus is back where it was";
        EXPECT_EQ(look(window), before);
    }
    QApplication::setCursorFlashTime(flashTime);
}

// After the mouse, the marks stay as they were: hidden until a key moves the focus.
TEST(KeyboardTest, AWindowThatTheMouseOpensShowsNoFocusMarkYet) {
    WizardRun run;
    ASSERT_TRUE(run.startAndCloseSplash());
    ASSERT_TRUE(support::click(run.app.window<wizard::Form1>(), QStringLiteral("Command3")));
    ASSERT_TRUE(run.app.window<tour::Form12>().isActive());
    EXPECT_FALSE(
        run.app.window<tour::Form12>().window()->testAttribute(Qt::WA_KeyboardFocusChange));
}

} // namespace
