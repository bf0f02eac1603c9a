/*
 * Checks that a frame's enabled state governs input to the controls inside it while each control
 * keeps its own enabled flag. The fixture builds a "Frames" form whose frame holds a text box, a
 * command button and a label, shows it, looks up the controls and counts the button's Click
 * signals. Each test toggles enabled flags, then compares each control's own enabled() with its
 * widget's isEnabled() and checks the clicks counted, the text and the form's log. A separate test
 * starts the frame disabled and compares the children's palettes with the application palette once
 * it is enabled.
 */
#include <memory>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QTest>

#include "forms/command_button.h"
#include "forms/frame.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "logging_form.h"
#include "support/form_driver.h"

namespace {

using forms::ControlClass;

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Row 0 is the frame with an empty container field; the other rows name Frame1 there, so
        // they are built inside it.
        std::vector<forms::ControlDef> rows = {
            {0,
             QStringLiteral("Frame1"),
             ControlClass::Frame,
             {},
             120,
             120,
             3000,
             2000,
             QStringLiteral("Heading")},
            {1, QStringLiteral("Text1"), ControlClass::TextBox, QStringLiteral("Frame1"), 120, 300,
             2000, 315, QStringLiteral("text")},
            {2, QStringLiteral("Command1"), ControlClass::CommandButton, QStringLiteral("Frame1"),
             120, 800, 1200, 375, QStringLiteral("Go")},
            {3, QStringLiteral("Label1"), ControlClass::Label, QStringLiteral("Frame1"), 120, 1300,
             2000, 255, QStringLiteral("Size")},
        };
        window = std::make_unique<LoggingForm>(
            runtime, LoggingForm::definition(QStringLiteral("Frames"), rows), log);
        window->show();
        frame = support::findControl<forms::Frame>(*window, QStringLiteral("Frame1"));
        text1 = support::findControl<forms::TextBox>(*window, QStringLiteral("Text1"));
        command1 = support::findControl<forms::CommandButton>(*window, QStringLiteral("Command1"));
        // Only Click signals that reach the button raise this count, so a refused click leaves it
        // at zero.
        QObject::connect(command1, &forms::CommandButton::Click, window.get(),
                         [this] { ++clicks; });
    }

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
    std::unique_ptr<LoggingForm> window;
    forms::Frame* frame = nullptr;
    forms::TextBox* text1 = nullptr;
    forms::CommandButton* command1 = nullptr;
    int clicks = 0;
};

TEST_F(FrameTest, DisabledFrameStopsInputWhileTheControlsKeepTheirOwnFlags) {
    // Disabling the frame reaches the widgets but not the controls' own flags: enabled() stays
    // true while the text box's widget reports disabled.
    frame->setEnabled(false);
    EXPECT_TRUE(text1->enabled());
    EXPECT_TRUE(command1->enabled());
    EXPECT_FALSE(text1->widget()->isEnabled());
    // A person's clicks and keys go nowhere.
    QTest::mouseClick(command1->widget(), Qt::LeftButton);
    QTest::keyClicks(text1->widget(), QStringLiteral("xyz"));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(text1->text(), QStringLiteral("text"));
    EXPECT_FALSE(text1->widget()->hasFocus());
    // The helper refuses and names the control.
    EXPECT_NONFATAL_FAILURE(support::click(*window, QStringLiteral("Command1")),
                            "Frames.Command1 is disabled");
    // After the frame is enabled again, the helper's click counts exactly one Click, so its
    // earlier refusal came from the frame alone.
    frame->setEnabled(true);
    ASSERT_TRUE(support::click(*window, QStringLiteral("Command1")));
    EXPECT_EQ(clicks, 1);
}

TEST_F(FrameTest, ControlDisabledItselfStaysDisabledWhenItsFrameIsEnabledAgain) {
    // The button is disabled on its own before the frame, so enabling the frame must bring back
    // only widgets whose own flag is true: the text box returns, the button stays disabled.
    command1->setEnabled(false);
    frame->setEnabled(false);
    frame->setEnabled(true);
    EXPECT_FALSE(command1->enabled());
    EXPECT_FALSE(command1->widget()->isEnabled());
    EXPECT_TRUE(text1->widget()->isEnabled());
}

TEST_F(FrameTest, ClickOnTheFrameIsNotAClickOnTheWindow) {
    // The click lands on the frame's widget, and the log must gain no "Frames.Click"; the helper's
    // click on the window itself must add one.
    QTest::mouseClick(frame->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 120));
    EXPECT_FALSE(log.contains(QStringLiteral("Frames.Click")));
    ASSERT_TRUE(support::clickWindow(*window, QPoint(350, 250)));
    EXPECT_TRUE(log.contains(QStringLiteral("Frames.Click")));
}

// Controls built inside a frame that starts disabled take the system's colours of an enabled
// control, so they show normal text once the frame is enabled.
TEST(FrameStartingDisabledTest, ControlsShowNormalTextOnceTheFrameIsEnabled) {
    forms::ControlDef frameRow{
        0,    QStringLiteral("Frame1"),     ControlClass::Frame, {}, 120, 120, 3000,
        2000, QStringLiteral("Source File")};
    // The frame is disabled before the form is built, so its children are created while their
    // container is disabled.
    frameRow.settings.enabled = false;
    const std::vector<forms::ControlDef> rows = {
        frameRow,
        {1, QStringLiteral("Text1"), ControlClass::TextBox, QStringLiteral("Frame1"), 120, 300,
         2000, 315, QStringLiteral("text")},
        {2, QStringLiteral("Label1"), ControlClass::Label, QStringLiteral("Frame1"), 120, 800, 2000,
         255, QStringLiteral("Width")},
    };
    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
    LoggingForm window(runtime, LoggingForm::definition(QStringLiteral("Frames"), rows), log);
    window.show();
    // Enabling the frame after show is the step under test.
    support::findControl(window, QStringLiteral("Frame1"))->setEnabled(true);

    const QWidget* text = support::findControl(window, QStringLiteral("Text1"))->widget();
    const QWidget* label = support::findControl(window, QStringLiteral("Label1"))->widget();
    const QPalette system = QApplication::palette();
    EXPECT_EQ(text->palette().color(QPalette::Active, QPalette::Text),
              system.color(QPalette::Active, QPalette::Text));
    // The label's text colour is compared with the system's button text colour, not its window
    // text colour.
    EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText),
              system.color(QPalette::Active, QPalette::ButtonText));
    EXPECT_EQ(text->palette().color(QPalette::Active, QPalette::Base),
              system.color(QPalette::Active, QPalette::Base));
}

} // namespace
