#include <memory>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "forms/check_box.h"
#include "forms/command_button.h"
#include "forms/runtime.h"
#include "logging_form.h"
#include "support/form_driver.h"
#include "support/mouse_gestures.h"

namespace {

using forms::ControlClass;

// A check box whose right end lies under a button defined after it, so on top of it.
class CheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<forms::ControlDef> rows = {
            {0,
             QStringLiteral("Check1"),
             ControlClass::CheckBox,
             {},
             120,
             120,
             3000,
             300,
             QStringLiteral("Tick me")},
            {1,
             QStringLiteral("Command1"),
             ControlClass::CommandButton,
             {},
             2400,
             60,
             1200,
             420,
             QStringLiteral("Over")},
        };
        window = std::make_unique<LoggingForm>(
            runtime, LoggingForm::definition(QStringLiteral("Boxes"), rows), log);
        window->show();
        box = support::findControl<forms::CheckBox>(*window, QStringLiteral("Check1"));
        QObject::connect(box, &forms::CheckBox::Click, window.get(), [this] { ++boxClicks; });
        auto* button =
            support::findControl<forms::CommandButton>(*window, QStringLiteral("Command1"));
        QObject::connect(button, &forms::CommandButton::Click, window.get(),
                         [this] { ++buttonClicks; });
    }
    QAbstractButton& boxWidget() const { return *qobject_cast<QAbstractButton*>(box->widget()); }

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
    std::unique_ptr<LoggingForm> window;
    forms::CheckBox* box = nullptr;
    int boxClicks = 0;
    int buttonClicks = 0;
};

// The whole rectangle is the box: a click beside the caption, where Qt's own check box takes
// none, ticks it, the next clears it, each raising Click. A press there dragged off the box before
// the release does nothing.
TEST_F(CheckBoxTest, AClickAnywhereInItsRectangleTicksAndClears) {
    // Right of the caption, left of the button that lies over the box's right end.
    const QPoint besideCaption(2200 / 15, boxWidget().height() / 2);
    ASSERT_FALSE(support::markAndCaptionArea(boxWidget()).contains(besideCaption));

    QTest::mousePress(&boxWidget(), Qt::LeftButton, Qt::NoModifier, besideCaption);
    QTest::mouseRelease(&boxWidget(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(besideCaption.x(), boxWidget().height() + 20));
    EXPECT_FALSE(box->value()) << "the press dragged off ticked it";
    EXPECT_EQ(boxClicks, 0);

    ASSERT_TRUE(support::clickThroughWindow(*window, QStringLiteral("Check1"), besideCaption));
    EXPECT_TRUE(box->value());
    EXPECT_EQ(boxClicks, 1);
    ASSERT_TRUE(support::clickThroughWindow(*window, QStringLiteral("Check1"), besideCaption));
    EXPECT_FALSE(box->value());
    EXPECT_EQ(boxClicks, 2);
    EXPECT_EQ(buttonClicks, 0);
}

// Where another control lies over the box, that one keeps the click.
TEST_F(CheckBoxTest, AControlOnTopOfTheBoxKeepsItsClick) {
    const QPoint underButton(2800 / 15, boxWidget().height() / 2);
    ASSERT_TRUE(support::clickThroughWindow(*window, QStringLiteral("Check1"), underButton));
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_FALSE(box->value());
    EXPECT_EQ(boxClicks, 0);
}

// The keyboard still ticks and clears the focused box, and code sets the tick raising nothing.
TEST_F(CheckBoxTest, SpaceTicksAndClearsAndCodeRaisesNothing) {
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Check1"), Qt::Key_Space));
    EXPECT_TRUE(box->value());
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Check1"), Qt::Key_Space));
    EXPECT_FALSE(box->value());
    EXPECT_EQ(boxClicks, 2);
    box->setValue(true);
    EXPECT_TRUE(box->value());
    EXPECT_EQ(boxClicks, 2);
}

} // namespace
