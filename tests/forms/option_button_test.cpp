/*
 * Tests OptionButton controls grouped by Frame containers, with two frames on one window and one
 * chosen option in each. Click is raised only when the user chooses a different option, by
 * clicking anywhere in its rectangle or with the arrow keys. Choosing by code or clicking the
 * chosen option raises nothing. Each frame is a separate group, and a group's Tab stop is its
 * chosen option. SetUp connects every button's Click to append that button's name to clicks, so
 * tests compare the order of clicks.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "forms/option_button.h"
#include "forms/runtime.h"
#include "logging_form.h"
#include "support/form_driver.h"
#include "support/mouse_gestures.h"

namespace {

using forms::ControlClass;

// Builds an option at left 120 inside the named container, 1800 x 255 twips, with its name as
// caption and the given starting value.
forms::ControlDef option(int tab, const char* name, const char* container, int top, bool value) {
    forms::ControlDef row{tab,
                          QString::fromLatin1(name),
                          ControlClass::OptionButton,
                          QString::fromLatin1(container),
                          120,
                          top,
                          1800,
                          255,
                          QString::fromLatin1(name)};
    row.settings.value = value;
    return row;
}

class OptionButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tab indexes run 0 to 6 in row order. Frame1 holds Option1 to Option3 with Option1
        // chosen, and Frame2 holds Option4 and Option5 with Option4 chosen.
        std::vector<forms::ControlDef> rows = {
            {0,
             QStringLiteral("Frame1"),
             ControlClass::Frame,
             {},
             120,
             120,
             2400,
             1500,
             QStringLiteral("First")},
            option(1, "Option1", "Frame1", 240, true),
            option(2, "Option2", "Frame1", 600, false),
            option(3, "Option3", "Frame1", 960, false),
            {4,
             QStringLiteral("Frame2"),
             ControlClass::Frame,
             {},
             2760,
             120,
             2400,
             1500,
             QStringLiteral("Second")},
            option(5, "Option4", "Frame2", 240, true),
            option(6, "Option5", "Frame2", 600, false),
        };
        window = std::make_unique<LoggingForm>(
            runtime, LoggingForm::definition(QStringLiteral("Options"), rows), log);
        window->show();
        for (const char* name : {"Option1", "Option2", "Option3", "Option4", "Option5"}) {
            auto* button = support::findControl<forms::OptionButton>(*window, name);
            // name points to a string literal, so the lambda can keep it after SetUp returns.
            QObject::connect(button, &forms::OptionButton::Click, window.get(),
                             [this, name] { clicks.append(QString::fromLatin1(name)); });
        }
    }
    bool value(const char* name) {
        return support::findControl<forms::OptionButton>(*window, name)->value();
    }

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
    std::unique_ptr<LoggingForm> window;
    QStringList clicks;
};

TEST_F(OptionButtonTest, ClickingTheSelectedOptionRaisesNothing) {
    // Option1 is already chosen, so clicking it raises nothing, and neither does the second click
    // on Option2.
    ASSERT_TRUE(support::click(*window, QStringLiteral("Option1")));
    EXPECT_TRUE(clicks.isEmpty());
    ASSERT_TRUE(support::click(*window, QStringLiteral("Option2")));
    ASSERT_TRUE(support::click(*window, QStringLiteral("Option2")));
    EXPECT_EQ(clicks, QStringList{QStringLiteral("Option2")});
    EXPECT_FALSE(value("Option1"));
    EXPECT_TRUE(value("Option2"));
}

// The whole rectangle is the button: a click beside the caption, where Qt's own radio button takes
// none, chooses the option and raises Click once; once chosen, that click raises nothing more. A
// press there that the pointer drags off the option before the release chooses nothing.
TEST_F(OptionButtonTest, AClickAnywhereInItsRectangleChoosesTheOption) {
    auto* second = qobject_cast<QAbstractButton*>(
        support::findControl(*window, QStringLiteral("Option2"))->widget());
    ASSERT_NE(second, nullptr);
    // This point is 4 pixels from the right edge at mid-height. The assertion shows it lies
    // outside the mark and caption area.
    const QPoint besideCaption(second->width() - 4, second->height() / 2);
    ASSERT_FALSE(support::markAndCaptionArea(*second).contains(besideCaption));

    QTest::mousePress(second, Qt::LeftButton, Qt::NoModifier, besideCaption);
    // The release is 20 pixels past the widget's right edge, outside the button.
    QTest::mouseRelease(second, Qt::LeftButton, Qt::NoModifier,
                        QPoint(second->width() + 20, besideCaption.y()));
    EXPECT_TRUE(value("Option1")) << "the press dragged off chose nothing";
    EXPECT_TRUE(clicks.isEmpty());

    ASSERT_TRUE(support::clickThroughWindow(*window, QStringLiteral("Option2"), besideCaption));
    EXPECT_TRUE(value("Option2"));
    EXPECT_FALSE(value("Option1"));
    // Option2 is already chosen, so a second click at the same point adds nothing to clicks.
    ASSERT_TRUE(support::clickThroughWindow(*window, QStringLiteral("Option2"), besideCaption));
    EXPECT_EQ(clicks, QStringList{QStringLiteral("Option2")});
    EXPECT_EQ(support::focusedControlName(*window), QStringLiteral("Option2"));
}

TEST_F(OptionButtonTest, ArrowKeysMoveTheSelectionAndRaiseClick) {
    // Down from Option1 chooses Option2, and Down from Option2 chooses Option3. Each move raises
    // Click.
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Option1"), Qt::Key_Down));
    EXPECT_TRUE(value("Option2"));
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Option2"), Qt::Key_Down));
    EXPECT_TRUE(value("Option3"));
    EXPECT_EQ(clicks, (QStringList{QStringLiteral("Option2"), QStringLiteral("Option3")}));
}

TEST_F(OptionButtonTest, TwoFramesOnOneWindowAreTwoGroups) {
    // Choosing Option5 clears only Option4. Option1, in the other frame, stays chosen.
    ASSERT_TRUE(support::click(*window, QStringLiteral("Option5")));
    EXPECT_TRUE(value("Option1"));
    EXPECT_TRUE(value("Option5"));
    EXPECT_FALSE(value("Option4"));
    ASSERT_TRUE(support::click(*window, QStringLiteral("Option3")));
    EXPECT_TRUE(value("Option5"));
    EXPECT_EQ(clicks, (QStringList{QStringLiteral("Option5"), QStringLiteral("Option3")}));
}

TEST_F(OptionButtonTest, ValueSetByCodeRaisesNothing) {
    support::findControl<forms::OptionButton>(*window, "Option3")->setValue(true);
    EXPECT_TRUE(value("Option3"));
    EXPECT_FALSE(value("Option1"));
    EXPECT_TRUE(clicks.isEmpty());
}

// Each group has one tab stop, its chosen option, however it came to be chosen (a click, the
// arrow keys, code): Tab and Shift+Tab move from the chosen option of one group to that of the
// other. A press dragged off an option chooses nothing and moves no stop.
TEST_F(OptionButtonTest, TabLandsOnTheChosenOptionOfEachGroup) {
    // Focuses the named control and presses Tab, or Shift+Tab when backwards. It returns the name
    // of the control that then has focus, or an empty string if the key press failed.
    auto tabFrom = [&](const char* from, bool backwards) {
        support::focusControl(*support::findControl(*window, QString::fromLatin1(from)));
        return support::pressTab(backwards) ? support::focusedControlName(*window) : QString();
    };
    // At the start the stops are the options chosen in the definition, Option1 and Option4.
    EXPECT_EQ(tabFrom("Option1", false), QStringLiteral("Option4"));
    EXPECT_EQ(tabFrom("Option4", true), QStringLiteral("Option1"));

    // Option3 is chosen by a click and Option5 by code. Both ways move their group's stop.
    ASSERT_TRUE(support::click(*window, QStringLiteral("Option3")));
    support::findControl<forms::OptionButton>(*window, "Option5")->setValue(true);
    EXPECT_EQ(tabFrom("Option3", false), QStringLiteral("Option5"));
    EXPECT_EQ(tabFrom("Option5", true), QStringLiteral("Option3"));

    // Up from Option3 chooses Option2, which becomes Frame1's stop.
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Option3"), Qt::Key_Up));
    ASSERT_TRUE(value("Option2"));
    EXPECT_EQ(tabFrom("Option2", false), QStringLiteral("Option5"));

    QWidget* first = support::findControl(*window, QStringLiteral("Option1"))->widget();
    // The press at x 7 lands on Option1 and the release at (-20, -20) is outside it. The press
    // gives Option1 focus but chooses nothing, so Option2 stays chosen.
    QTest::mousePress(first, Qt::LeftButton, Qt::NoModifier, QPoint(7, first->height() / 2));
    QTest::mouseRelease(first, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    ASSERT_TRUE(value("Option2")) << "the press chose nothing";
    ASSERT_EQ(support::focusedControlName(*window), QStringLiteral("Option1"));
    ASSERT_TRUE(support::pressTab());
    EXPECT_EQ(support::focusedControlName(*window), QStringLiteral("Option5"));
    ASSERT_TRUE(support::pressTab(true));
    // Shift+Tab comes back to Option2, the chosen option, not to Option1, which had focus before.
    EXPECT_EQ(support::focusedControlName(*window), QStringLiteral("Option2"));
}

} // namespace
