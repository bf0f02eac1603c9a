/*
 * Drives a horizontal scroll bar running from 0 to 255 with small change 1 and large change 16,
 * starting at 128, and logs its Change and Scroll signals as strings in events. The fixture asks
 * the widget's style where the arrow, track and thumb lie, so clicks land on those parts. It also
 * sends move events with the left button held to simulate dragging. Each test then compares the
 * logged sequence.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "forms/h_scroll_bar.h"
#include "forms/runtime.h"
#include "logging_form.h"
#include "support/form_driver.h"

namespace {

class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        forms::ControlDef row{
            0,  QStringLiteral("HScroll1"), forms::ControlClass::HScrollBar, {}, 120, 120, 4000,
            255};
        row.settings.min = 0;
        row.settings.max = 255;
        row.settings.smallChange = 1;
        row.settings.largeChange = 16;
        window = std::make_unique<LoggingForm>(
            runtime, LoggingForm::definition(QStringLiteral("Bars"), {row}), log);
        window->show();
        bar = support::findControl<forms::HScrollBar>(*window, QStringLiteral("HScroll1"));
        // The value is set to 128 before the handlers connect, so this setting is not logged and
        // every test starts with empty events.
        bar->setValue(128);
        QObject::connect(bar, &forms::HScrollBar::Change, window.get(),
                         [this] { events.append(QStringLiteral("Change%1").arg(bar->value())); });
        QObject::connect(bar, &forms::HScrollBar::Scroll, window.get(),
                         [this] { events.append(QStringLiteral("Scroll")); });
    }
    QScrollBar* qbar() const { return static_cast<QScrollBar*>(bar->widget()); }
    // Builds a slider style option from the bar's current state and asks the style for one part's
    // rectangle in the bar's own coordinates. Track and thumb rectangles depend on sliderPosition,
    // so this must be called again after the value moves.
    QRect part(QStyle::SubControl control) const {
        QStyleOptionSlider option;
        option.initFrom(qbar());
        option.orientation = Qt::Horizontal;
        option.minimum = qbar()->minimum();
        option.maximum = qbar()->maximum();
        option.sliderPosition = qbar()->sliderPosition();
        option.sliderValue = qbar()->value();
        option.singleStep = qbar()->singleStep();
        option.pageStep = qbar()->pageStep();
        option.upsideDown = false;
        return qbar()->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, qbar());
    }
    // The move carries Qt::LeftButton in its buttons state, as a drag with the button held does.
    // The global position is mapped from the bar.
    void moveWithButtonDown(QPoint to) {
        QMouseEvent move(QEvent::MouseMove, to, qbar()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(qbar(), &move);
    }

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
    std::unique_ptr<LoggingForm> window;
    forms::HScrollBar* bar = nullptr;
    QStringList events;
};

TEST_F(ScrollBarTest, ArrowTrackAndKeysEachRaiseChange) {
    const QRect right = part(QStyle::SC_ScrollBarAddLine);
    ASSERT_TRUE(support::clickAt(*window, QStringLiteral("HScroll1"), right.center()));
    // The right arrow adds small change 1: 128 becomes 129.
    EXPECT_EQ(events, QStringList{QStringLiteral("Change129")});
    events.clear();
    const QRect track = part(QStyle::SC_ScrollBarAddPage);
    ASSERT_TRUE(support::clickAt(*window, QStringLiteral("HScroll1"), track.center()));
    // A click in the track right of the thumb adds large change 16: 129 becomes 145.
    EXPECT_EQ(events, QStringList{QStringLiteral("Change145")});
    events.clear();
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("HScroll1"), Qt::Key_Left));
    // Left subtracts small change 1: 145 becomes 144.
    EXPECT_EQ(events, QStringList{QStringLiteral("Change144")});
}

TEST_F(ScrollBarTest, DraggingTheThumbRaisesScrollAndChangeOnRelease) {
    const QPoint thumb = part(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(qbar(), Qt::LeftButton, Qt::NoModifier, thumb);
    moveWithButtonDown(thumb + QPoint(10, 0));
    moveWithButtonDown(thumb + QPoint(30, 0));
    // While dragging, only Scroll is raised, at least once for the two moves, and the value
    // already follows the thumb.
    EXPECT_GE(events.count(QStringLiteral("Scroll")), 2);
    EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                             [](const QString& e) { return e.startsWith(u"Change"); }));
    const int dragged = bar->value();
    EXPECT_GT(dragged, 128);
    QTest::mouseRelease(qbar(), Qt::LeftButton, Qt::NoModifier, thumb + QPoint(30, 0));
    // Releasing the button raises Change as the last event, with the value reached during the
    // drag.
    EXPECT_EQ(events.last(), QStringLiteral("Change%1").arg(dragged));
}

TEST_F(ScrollBarTest, ValueSetByCodeRaisesChange) {
    bar->setValue(200);
    // Setting the value from code raises exactly one Change and no Scroll.
    EXPECT_EQ(events, QStringList{QStringLiteral("Change200")});
}

} // namespace
