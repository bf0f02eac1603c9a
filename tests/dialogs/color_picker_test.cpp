/*
 * Exercises the colour picker through the shared dialog fixture: each test opens the picker
 * modally over the visible step window, drives its three bars, value boxes, OK button and close
 * box as a user would, and checks that the wizard's PageRed, PageGreen and PageBlue, the value
 * boxes, the swatch and the delivered ColorCode agree. On a first opening the bars stand at 192
 * each whatever the wizard held. Later openings keep the bars as they were left and copy them into
 * the wizard at once. OK only hides the picker, so each test may open it again within the same
 * fixture.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "dialog_fixture.h"
#include "forms/h_scroll_bar.h"
#include "support/form_driver.h"
#include "support/shots.h"

namespace forms {
// Lets gtest print a forms::Color as "(r,g,b)" when a colour comparison fails.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << '(' << color.red << ',' << color.green << ',' << color.blue << ')';
}
} // namespace forms

namespace dialogs {
namespace {

class ColorPickerTest : public DialogFixture {
protected:
    // Opens the picker the way step 1's "..." does.
    void open() { picker.showModal(); }

    // Gives false when the support driver could not click the control, so callers wrap it in
    // ASSERT_TRUE.
    bool pressOk() { return support::click(picker, QStringLiteral("Command1")); }

    // Moves the bars to the values with the keys, as a person does.
    bool setBars(int red, int green, int blue) {
        // The && chain stops at the first bar that cannot be set, leaving the later bars where
        // they were.
        return support::setScrollBar(picker, QStringLiteral("HScroll1"), red) &&
               support::setScrollBar(picker, QStringLiteral("HScroll2"), green) &&
               support::setScrollBar(picker, QStringLiteral("HScroll3"), blue);
    }

    // Checks every place the colour shows: the wizard's components, the three value boxes, the
    // swatch's backColor and the window colour of its Qt palette. A handler that updates only one
    // of these fails here.
    void expectShows(int red, int green, int blue) {
        EXPECT_EQ(wizard.PageRed, red);
        EXPECT_EQ(wizard.PageGreen, green);
        EXPECT_EQ(wizard.PageBlue, blue);
        EXPECT_EQ(picker.Text1->text(), QString::number(red));
        EXPECT_EQ(picker.Text2->text(), QString::number(green));
        EXPECT_EQ(picker.Text3->text(), QString::number(blue));
        EXPECT_EQ(picker.Picture1->backColor(), forms::Color::rgb(red, green, blue));
        EXPECT_EQ(picker.Picture1->widget()->palette().color(QPalette::Window),
                  QColor(red, green, blue));
    }
};

TEST_F(ColorPickerTest, FirstOpeningStartsFromTheDefinitionAndOkGivesC0C0C0) {
    wizard.PageRed = 1; // whatever step 1 held: the bars decide at activation
    open();
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(runtime.topModalForm(), &picker);
    // 192 is C0 in hex, so three bars at 192 give the code "#C0C0C0" checked after OK.
    EXPECT_EQ(picker.HScroll1->value(), 192);
    EXPECT_EQ(picker.HScroll1->min(), 0);
    EXPECT_EQ(picker.HScroll1->max(), 255);
    expectShows(192, 192, 192);
    support::saveShot(picker.window()->grab(), QStringLiteral("color_picker"));

    ASSERT_TRUE(pressOk());
    EXPECT_EQ(wizard.ColorCode, QStringLiteral("#C0C0C0"));
    EXPECT_TRUE(deliveries.takeColorCode());
    // The picker is hidden but stays loaded, and the step window becomes active again.
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(picker.isLoaded()) << "OK only hides the picker";
    EXPECT_EQ(runtime.activeForm(), &step);
    EXPECT_EQ(wizard.PageRed, 192);
}

TEST_F(ColorPickerTest, BarsGiveTheColourCodeWithTwoUppercaseDigitsEach) {
    struct CodeCase {
        int red;
        int green;
        int blue;
        const char* code;
    };
    // 10, 171 and 5 are 0A, AB and 05 in hex, so this case checks both the zero padding and the
    // uppercase digits.
    const std::vector<CodeCase> cases = {
        {255, 255, 255, "#FFFFFF"},
        {0, 0, 0, "#000000"},
        {10, 171, 5, "#0AAB05"},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.code);
        // The picker must be opened again on every pass because the previous pass's OK hid it.
        open();
        ASSERT_TRUE(setBars(c.red, c.green, c.blue));
        // The components follow the bars before OK.
        expectShows(c.red, c.green, c.blue);
        // Moving the bars alone delivers no colour code; only OK does.
        EXPECT_FALSE(deliveries.takeColorCode());
        ASSERT_TRUE(pressOk());
        EXPECT_EQ(wizard.ColorCode, QString::fromLatin1(c.code));
        EXPECT_TRUE(deliveries.takeColorCode());
        EXPECT_FALSE(picker.isVisible());
    }
}

TEST_F(ColorPickerTest, DraggingAThumbChangesTheColourWhileItMoves) {
    open();
    auto* bar = static_cast<QScrollBar*>(picker.HScroll2->widget());
    // Fills the slider option from the bar's own range, position and steps so that the style
    // places the thumb rectangle where the bar actually draws it.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QPoint thumb =
        bar->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
            .center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, thumb);
    const QPoint to = thumb - QPoint(40, 0);
    // The move event carries the left button as held, so the bar treats it as a drag of the thumb
    // rather than a hover.
    QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    const int dragged = picker.HScroll2->value();
    // A move 40 pixels to the left lowers the value below the starting 192. The exact value
    // depends on the style and the bar's width, so it is read back rather than predicted.
    ASSERT_LT(dragged, 192);
    // Still held: the Scroll handler has already moved the component, swatch and box.
    expectShows(192, dragged, 192);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_TRUE(pressOk());
    // The green pair is built from the dragged value, for example 100 gives "64" and so "#C064C0".
    EXPECT_EQ(wizard.ColorCode,
              QStringLiteral("#C0%1C0").arg(dragged, 2, 16, QLatin1Char('0')).toUpper());
}

TEST_F(ColorPickerTest, SecondOpeningShowsTheBarsAsLeftAndTakesTheirColourAtOnce) {
    open();
    ASSERT_TRUE(setBars(10, 171, 5));
    // The "9" lands in front of the "10" the box showed, which gives "910" checked on the second
    // opening.
    ASSERT_TRUE(support::typeText(picker, QStringLiteral("Text1"), QStringLiteral("9")));
    ASSERT_TRUE(pressOk());
    // Step 1 changes the components meanwhile (its "Image" option greys the preview).
    wizard.PageRed = 192;
    wizard.PageGreen = 192;
    wizard.PageBlue = 192;

    open();
    EXPECT_EQ(picker.HScroll1->value(), 10);
    EXPECT_EQ(picker.HScroll2->value(), 171);
    EXPECT_EQ(picker.HScroll3->value(), 5);
    EXPECT_EQ(wizard.PageRed, 10);
    EXPECT_EQ(wizard.PageGreen, 171);
    EXPECT_EQ(wizard.PageBlue, 5);
    EXPECT_EQ(picker.Picture1->backColor(), forms::Color::rgb(10, 171, 5));
    // The value boxes keep what they showed, typed text included.
    EXPECT_EQ(picker.Text1->text(), QStringLiteral("910"));
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(wizard.ColorCode, QStringLiteral("#0AAB05"));
}

TEST_F(ColorPickerTest, TextTypedIntoAValueBoxChangesNothing) {
    open();
    ASSERT_TRUE(support::pressKey(picker, QStringLiteral("Text1"), Qt::Key_End));
    // End then Backspace removes the last digit of "192"; typing "0" then gives "190".
    ASSERT_TRUE(support::pressKey(picker, QStringLiteral("Text1"), Qt::Key_Backspace));
    ASSERT_TRUE(support::typeText(picker, QStringLiteral("Text1"), QStringLiteral("0")));
    ASSERT_TRUE(support::typeText(picker, QStringLiteral("Text3"), QStringLiteral("55")));
    EXPECT_EQ(picker.Text1->text(), QStringLiteral("190"));
    EXPECT_EQ(picker.HScroll1->value(), 192);
    EXPECT_EQ(picker.HScroll3->value(), 192);
    EXPECT_EQ(wizard.PageRed, 192);
    EXPECT_EQ(picker.Picture1->backColor(), forms::Color::rgb(192, 192, 192));
    // The bar's next change writes its value over the typed text.
    ASSERT_TRUE(support::pressKey(picker, QStringLiteral("HScroll1"), Qt::Key_Right));
    EXPECT_EQ(picker.Text1->text(), QStringLiteral("193"));
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(wizard.ColorCode, QStringLiteral("#C1C0C0"));
}

TEST_F(ColorPickerTest, CloseBoxLeavesThePickerOpenAndUnchanged) {
    open();
    ASSERT_TRUE(support::setScrollBar(picker, QStringLiteral("HScroll3"), 0));
    ASSERT_TRUE(support::pressCloseBox(picker));
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(runtime.topModalForm(), &picker);
    EXPECT_EQ(picker.HScroll3->value(), 0);
    EXPECT_TRUE(wizard.ColorCode.isEmpty());
    EXPECT_FALSE(deliveries.takeColorCode());
    // The one activation comes from the fixture's SetUp showing the step window. OK activates it
    // again, giving the count of 2 checked below.
    EXPECT_EQ(step.activations, 1) << "the step window stays below";
    ASSERT_TRUE(pressOk());
    // Blue was set to 0 before the close box, and the close box did not reset it.
    EXPECT_EQ(wizard.ColorCode, QStringLiteral("#C0C000"));
    EXPECT_EQ(step.activations, 2);
}

// A bar that the focus reaches by Tab shows it with a steady mark, and once the focus has moved
// on it looks as before; the arrow keys still step by one.
TEST_F(ColorPickerTest, BarReachedByTabShowsItsFocusUntilTheFocusMovesOn) {
    open();
    QWidget* green = picker.HScroll2->widget();
    // Grabbed before any focus, as the reference that the later grabs are compared with.
    const QImage unfocused = green->grab().toImage();
    support::focusControl(*picker.HScroll1);
    ASSERT_TRUE(support::pressTab());
    ASSERT_EQ(support::focusedControlName(picker), QStringLiteral("HScroll2"));
    const QImage focused = green->grab().toImage();
    EXPECT_TRUE(focused != unfocused) << "the focused bar shows a mark";
    // A second grab of the same focused state must match, so the mark does not change on its own
    // between grabs.
    EXPECT_TRUE(green->grab().toImage() == focused) << "the mark stays as it is";
    support::saveShot(picker.window()->grab(), QStringLiteral("color_picker_focused_bar"));

    ASSERT_TRUE(support::pressTab());
    ASSERT_EQ(support::focusedControlName(picker), QStringLiteral("HScroll3"));
    EXPECT_TRUE(green->grab().toImage() == unfocused) << "the bar looks as before";

    ASSERT_TRUE(support::pressTab(true));
    // The key is sent straight to the green bar's widget: one step from 192 gives 193, and the
    // value box follows.
    QTest::keyClick(green, Qt::Key_Right);
    EXPECT_EQ(picker.HScroll2->value(), 193);
    EXPECT_EQ(picker.Text2->text(), QStringLiteral("193"));
}

TEST_F(ColorPickerTest, HiddenPickerClosesWithTheProgram) {
    open();
    ASSERT_TRUE(pressOk());
    step.unload();
    // The quit is waited for rather than checked at once. The hidden but loaded picker must be
    // unloaded along with the program.
    EXPECT_TRUE(support::waitFor([&] { return probe.quits() == 1; }));
    EXPECT_FALSE(picker.isLoaded());
}

} // namespace
} // namespace dialogs
