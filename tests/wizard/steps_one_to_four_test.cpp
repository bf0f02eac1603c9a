/*
 * Drives steps one to four through WizardRun, each test on a fresh run. Step one's tests pick
 * orange, then switch between "Image" and "Color" to check that the colour is saved and brought
 * back and which panel backgrounds and frames follow. Step two's tests choose sizes from the list
 * with the arrow keys, tick the centring box and type the description, checking the heading label
 * and the record. Step three checks the rule preview, and step four checks the content box
 * mirrored into its preview and record, and where the alignment options move the preview text.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "state/wizard_state.h"
#include "support/form_driver.h"
#include "support/mouse_gestures.h"
#include "wizard/page_color.h"
#include "wizard_run.h"

namespace {

using forms::Color;
using support::requireControl;

constexpr Color Grey = Color::rgb(192, 192, 192);
constexpr Color Orange = Color::rgb(255, 128, 0);
// The system button face, which step one's panel controls show while "Image" is chosen.
constexpr Color ButtonFace = Color::system(Color::Role::ButtonFace);

// The backgrounds of step 1's panel controls that its options recolour, the panel first.
std::vector<Color> recolouredBacks(const forms::Form& window) {
    // Names are read in a fixed order so the result can be compared as a whole against allOf.
    std::vector<Color> backs;
    for (const char* name :
         {"Picture1", "Picture3", "Picture4", "Label6", "Text5", "Label4", "Label5"}) {
        backs.push_back(support::findControl(window, QString::fromLatin1(name))->backColor());
    }
    return backs;
}

std::vector<Color> allOf(Color color) {
    // Seven, the number of controls recolouredBacks reads; both must change together.
    return std::vector<Color>(7, color);
}

TEST(StepOneTest, ColorAfterImageBringsBackThePickedColour) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(1));
    forms::Form& step = run.step(1);
    // Sets red 255, green 128, blue 0 and the code text "#FF8000" that Text2 then shows.
    run.pickColor(255, 128, 0, QStringLiteral("#FF8000"));
    EXPECT_EQ(requireControl<forms::TextBox>(step, "Text2").text(), QStringLiteral("#FF8000"));
    // The activation paints what is shown; the hidden rules and author labels wait.
    EXPECT_EQ(requireControl<forms::PictureBox>(step, "Picture1").backColor(), Orange);
    EXPECT_EQ(requireControl<forms::Label>(step, "Label6").backColor(), Orange);

    // "Image" sets BackgroundChoice 2, stores the picked colour in the Saved fields, returns the
    // page colour to grey and gives the panel the button face.
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option2")));
    const state::WizardState& s = run.app.state();
    EXPECT_EQ(s.BackgroundChoice, 2);
    EXPECT_EQ(wizard::pageColor(s), Grey);
    EXPECT_EQ(s.SavedRed, 255);
    EXPECT_EQ(s.SavedGreen, 128);
    EXPECT_EQ(s.SavedBlue, 0);
    EXPECT_EQ(recolouredBacks(step), allOf(ButtonFace));
    EXPECT_TRUE(requireControl<forms::Frame>(step, "Frame1").enabled());
    EXPECT_FALSE(requireControl<forms::Frame>(step, "Frame2").enabled());

    // "Color" copies the saved 255, 128, 0 back into the page colour and repaints every panel
    // control orange, while Text2 keeps its code.
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option1")));
    EXPECT_EQ(s.BackgroundChoice, 1);
    EXPECT_EQ(wizard::pageColor(s), Orange);
    EXPECT_EQ(recolouredBacks(step), allOf(Orange));
    EXPECT_FALSE(requireControl<forms::Frame>(step, "Frame1").enabled());
    EXPECT_TRUE(requireControl<forms::Frame>(step, "Frame2").enabled());
    EXPECT_EQ(requireControl<forms::TextBox>(step, "Text2").text(), QStringLiteral("#FF8000"));
}

TEST(StepOneTest, ImageClickedTwiceKeepsTheSavedColour) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(1));
    forms::Form& step = run.step(1);
    run.pickColor(255, 128, 0, QStringLiteral("#FF8000"));
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option2")));
    // A second "Image" click must not overwrite the saved orange with the grey the first click
    // set.
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option2")));
    EXPECT_EQ(run.app.state().SavedRed, 255);
    EXPECT_EQ(run.app.state().SavedGreen, 128);
    EXPECT_EQ(run.app.state().SavedBlue, 0);
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option1")));
    EXPECT_EQ(wizard::pageColor(run.app.state()), Orange);
}

// Without a picked colour the saved colour is still the default 192 grey, so "Color" repaints all
// seven panel controls grey rather than with the button face.
TEST(StepOneTest, ImageAndColorWithoutThePickerGiveGrey) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(1));
    ASSERT_TRUE(WizardRun::choose(run.step(1), QStringLiteral("Option2")));
    ASSERT_TRUE(WizardRun::choose(run.step(1), QStringLiteral("Option1")));
    EXPECT_EQ(recolouredBacks(run.step(1)), allOf(Grey));
}

TEST(StepOneTest, OptionsLeaveTheLinkLabelToTheNextActivation) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(1));
    forms::Form& step = run.step(1);
    run.pickColor(255, 128, 0, QStringLiteral("#FF8000"));
    const auto& link = requireControl<forms::Label>(step, "Label10");
    ASSERT_EQ(link.backColor(), Orange);
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option2")));
    // The options repaint only the panel; the link label keeps orange until the window is
    // activated again.
    EXPECT_EQ(link.backColor(), Orange);
    run.returnFromDialog();
    // After that activation the label shows the page colour that "Image" left, grey.
    EXPECT_EQ(link.backColor(), Grey);
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option1")));
    // "Color" restores the page colour to orange but again does not touch the label.
    EXPECT_EQ(link.backColor(), Grey);
}

// Each size list item, chosen with the keys, sets the size in the record and on the label.
TEST(StepTwoTest, SizeListItemsSetTheHeadingSize) {
    struct Choice {
        Qt::Key key;
        const char* item;
        double size;
    };
    // From the default "Very Large" (24), Down steps through 18, 14, 12, 10 and 8, then Up climbs
    // back to 24, so every item is reached from both neighbours where it has two.
    const std::vector<Choice> choices = {
        {Qt::Key_Down, "Large", 18},   {Qt::Key_Down, "Medium", 14},
        {Qt::Key_Down, "Small", 12},   {Qt::Key_Down, "Very Small", 10},
        {Qt::Key_Down, "Smallest", 8}, {Qt::Key_Up, "Very Small", 10},
        {Qt::Key_Up, "Small", 12},     {Qt::Key_Up, "Medium", 14},
        {Qt::Key_Up, "Large", 18},     {Qt::Key_Up, "Very Large", 24}};
    WizardRun run;
    ASSERT_TRUE(run.walkTo(2));
    forms::Form& step = run.step(2);
    const auto& combo = requireControl<forms::ComboBox>(step, "Combo1");
    const auto& heading = requireControl<forms::Label>(step, "Label6");
    // The heading starts at 24, the HeadingSize default.
    EXPECT_DOUBLE_EQ(heading.fontSize(), 24);
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.item);
        ASSERT_TRUE(support::pressKey(step, QStringLiteral("Combo1"), choice.key));
        EXPECT_EQ(combo.text(), QString::fromLatin1(choice.item));
        EXPECT_EQ(run.app.state().HeadingSize, choice.size);
        EXPECT_DOUBLE_EQ(heading.fontSize(), choice.size);
    }
}

TEST(StepTwoTest, TextTypedIntoTheSizeBoxChangesNothing) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(2));
    forms::Form& step = run.step(2);
    // One Down chooses "Large", 18.
    ASSERT_TRUE(support::pressKey(step, QStringLiteral("Combo1"), Qt::Key_Down));
    ASSERT_TRUE(support::typeText(step, QStringLiteral("Combo1"), QStringLiteral("36")));
    ASSERT_TRUE(support::typeText(step, QStringLiteral("Text1"), QStringLiteral("Hi")));
    // Typing into the list's edit part leaves no item chosen, yet the size stays 18, and typing
    // the description does not apply the typed text either.
    EXPECT_EQ(requireControl<forms::ComboBox>(step, "Combo1").listIndex(), -1);
    EXPECT_EQ(run.app.state().HeadingSize, 18);
    EXPECT_DOUBLE_EQ(requireControl<forms::Label>(step, "Label6").fontSize(), 18);
}

TEST(StepTwoTest, CentringBoxCentresAndUncentresTheHeading) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(2));
    forms::Form& step = run.step(2);
    const auto& heading = requireControl<forms::Label>(step, "Label6");
    // choose on a check box toggles it: the first call ticks it and stores 1, the second clears it
    // and stores 0.
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Check1")));
    EXPECT_EQ(run.app.state().HeadingCentered, 1);
    EXPECT_EQ(heading.alignment(), forms::Alignment::Center);
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Check1")));
    EXPECT_EQ(run.app.state().HeadingCentered, 0);
    EXPECT_EQ(heading.alignment(), forms::Alignment::Left);
}

// The whole rectangle of the centring box is the box: a click right of its caption ticks it and
// the next clears it, each raising Click once.
TEST(StepTwoTest, ClickBesideTheCentringCaptionTicksAndClears) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(2));
    forms::Form& step = run.step(2);
    auto& box = requireControl<forms::CheckBox>(step, "Check1");
    int clicks = 0;
    QObject::connect(&box, &forms::CheckBox::Click, &step, [&clicks] { ++clicks; });
    const auto& widget = *qobject_cast<QAbstractButton*>(box.widget());
    // Same point as in the step 6 test: four pixels from the right edge, half way down, outside
    // mark and caption.
    const QPoint besideCaption(widget.width() - 4, widget.height() / 2);
    ASSERT_FALSE(support::markAndCaptionArea(widget).contains(besideCaption));
    const auto& heading = requireControl<forms::Label>(step, "Label6");

    ASSERT_TRUE(support::clickThroughWindow(step, QStringLiteral("Check1"), besideCaption));
    EXPECT_TRUE(box.value());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(run.app.state().HeadingCentered, 1);
    EXPECT_EQ(heading.alignment(), forms::Alignment::Center);
    ASSERT_TRUE(support::clickThroughWindow(step, QStringLiteral("Check1"), besideCaption));
    EXPECT_FALSE(box.value());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(run.app.state().HeadingCentered, 0);
}

TEST(StepTwoTest, DescriptionFollowsEveryKeyInTheChosenSize) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(2));
    forms::Form& step = run.step(2);
    // Five Downs from "Very Large" reach "Smallest", 8.
    for (int down = 0; down < 5; ++down) {
        ASSERT_TRUE(support::pressKey(step, QStringLiteral("Combo1"), Qt::Key_Down));
    }
    const auto& heading = requireControl<forms::Label>(step, "Label6");
    QString typed;
    for (QChar key : QStringLiteral("Ann")) {
        ASSERT_TRUE(support::typeText(step, QStringLiteral("Text1"), QString(key)));
        typed += key;
        EXPECT_EQ(heading.caption(), typed);
    }
    ASSERT_TRUE(support::pressKey(step, QStringLiteral("Text1"), Qt::Key_Backspace));
    EXPECT_EQ(heading.caption(), QStringLiteral("An"));
    // Editing the description keeps the chosen size of 8.
    EXPECT_DOUBLE_EQ(heading.fontSize(), 8);
}

// Leaving with "Image" stores the empty text as the size; typing after "Text" keeps the size
// last chosen until an item is chosen again.
TEST(StepTwoTest, TextAfterLeavingWithImageKeepsTheLastSize) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(2));
    forms::Form& step = run.step(2);
    // Three Downs from "Very Large" reach "Small", 12.
    for (int down = 0; down < 3; ++down) {
        ASSERT_TRUE(support::pressKey(step, QStringLiteral("Combo1"), Qt::Key_Down));
    }
    // "Image" hides the heading label, shows the picture and disables the centring box.
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option2")));
    EXPECT_FALSE(requireControl<forms::Label>(step, "Label6").visible());
    EXPECT_TRUE(requireControl<forms::PictureBox>(step, "Picture2").visible());
    EXPECT_FALSE(requireControl<forms::CheckBox>(step, "Check1").enabled());
    ASSERT_TRUE(run.next(2));
    ASSERT_TRUE(run.back(3));
    // Leaving and coming back with "Image" chosen stores the empty text as the size.
    ASSERT_EQ(run.app.state().HeadingSize, QString());

    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option1")));
    ASSERT_TRUE(support::typeText(step, QStringLiteral("Text1"), QStringLiteral("Hi")));
    const auto& heading = requireControl<forms::Label>(step, "Label6");
    EXPECT_TRUE(heading.visible());
    EXPECT_EQ(heading.caption(), QStringLiteral("Hi"));
    // Back on "Text", the label keeps 12, the last size chosen, although the record now holds the
    // empty text.
    EXPECT_DOUBLE_EQ(heading.fontSize(), 12);
    EXPECT_FALSE(requireControl<forms::PictureBox>(step, "Picture2").visible());
    EXPECT_EQ(run.app.state().HeadingChoice, 1);

    // One Down from "Small" chooses "Very Small", 10, which is stored at once and kept on leaving.
    ASSERT_TRUE(support::pressKey(step, QStringLiteral("Combo1"), Qt::Key_Down));
    EXPECT_EQ(run.app.state().HeadingSize, 10);
    ASSERT_TRUE(run.next(2));
    EXPECT_EQ(run.app.state().HeadingSize, 10);
}

TEST(StepThreeTest, OptionsShowAndHideTheRuleWithoutStoringTheAnswer) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(3));
    forms::Form& step = run.step(3);
    const auto& rule = requireControl<forms::PictureBox>(step, "Picture3");
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option1")));
    EXPECT_TRUE(rule.visible());
    EXPECT_EQ(rule.backColor(), Grey);
    // Showing the rule does not change RuleChoice from its default of 2.
    EXPECT_EQ(run.app.state().RuleChoice, 2);
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option2")));
    EXPECT_FALSE(rule.visible());
}

TEST(StepFourTest, TypingReachesThePreviewAndTheRecordWithEveryKey) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(4));
    forms::Form& step = run.step(4);
    const auto& box = requireControl<forms::TextBox>(step, "Text1");
    const auto& preview = requireControl<forms::TextBox>(step, "Text5");
    // Every check compares the box, the preview and the record at once.
    auto expectMirrored = [&](const QString& text) {
        EXPECT_EQ(box.text(), text);
        EXPECT_EQ(preview.text(), text);
        EXPECT_EQ(run.app.state().ContentText, text);
    };
    QString typed;
    for (QChar key : QStringLiteral("Hey")) {
        ASSERT_TRUE(support::typeText(step, QStringLiteral("Text1"), QString(key)));
        typed += key;
        expectMirrored(typed);
    }
    ASSERT_TRUE(support::pressKey(step, QStringLiteral("Text1"), Qt::Key_Return));
    // Return adds a carriage return and a line feed to all three.
    expectMirrored(QStringLiteral("Hey\r\n"));
    ASSERT_TRUE(support::pressKey(step, QStringLiteral("Text1"), Qt::Key_Backspace));
    // One Backspace removes both characters Return added.
    expectMirrored(QStringLiteral("Hey"));
    ASSERT_TRUE(support::pressKey(step, QStringLiteral("Text1"), Qt::Key_A, Qt::ControlModifier));
    // Select all, then Delete, clears the box, the preview and the record in one edit.
    ASSERT_TRUE(support::pressKey(step, QStringLiteral("Text1"), Qt::Key_Delete));
    expectMirrored(QString());
    EXPECT_TRUE(preview.visible());
}

// A letter made with a dead key comes from the input method; the content box's handlers see it
// as a typed one, and the preview and the record follow.
TEST(StepFourTest, LetterFromADeadKeyReachesThePreviewAndTheRecord) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(4));
    forms::Form& step = run.step(4);
    ASSERT_TRUE(support::typeText(step, QStringLiteral("Text1"), QStringLiteral("Espa")));
    // The letter arrives through the input method, not as a key press, and must still reach the
    // preview and the record.
    ASSERT_TRUE(support::typeWithDeadKeys(step, QStringLiteral("Text1"), QStringLiteral("\u00f1")));
    ASSERT_TRUE(support::typeText(step, QStringLiteral("Text1"), QStringLiteral("a")));
    const QString typed = QStringLiteral("Espa\u00f1a");
    EXPECT_EQ(requireControl<forms::TextBox>(step, "Text1").text(), typed);
    EXPECT_EQ(requireControl<forms::TextBox>(step, "Text5").text(), typed);
    EXPECT_EQ(run.app.state().ContentText, typed);
}

TEST(StepFourTest, AlignmentOptionsMoveThePreviewText) {
    struct Alignment {
        const char* option;
        int choice;
        int left;
    };
    // Option1, Option3 then Option2 put the preview text at left 120, 2280 and 1200; the order
    // makes every click move it and ends on the default choice, 2.
    const std::vector<Alignment> alignments = {
        {"Option1", 1, 120}, {"Option3", 3, 2280}, {"Option2", 2, 1200}};
    WizardRun run;
    ASSERT_TRUE(run.walkTo(4));
    forms::Form& step = run.step(4);
    const auto& preview = requireControl<forms::TextBox>(step, "Text5");
    for (const Alignment& alignment : alignments) {
        SCOPED_TRACE(alignment.option);
        ASSERT_TRUE(WizardRun::choose(step, QString::fromLatin1(alignment.option)));
        EXPECT_EQ(run.app.state().AlignChoice, alignment.choice);
        EXPECT_EQ(preview.left(), alignment.left);
        // Only the left position changes; the top stays 1200.
        EXPECT_EQ(preview.top(), 1200);
        EXPECT_TRUE(preview.visible());
        EXPECT_EQ(preview.backColor(), Grey);
    }
    // None of the options fills AlignWord.
    EXPECT_EQ(run.app.state().AlignWord, QString());
}

// "Center" lies over the right end of "Left": a click there goes to "Center", the one on top, and
// a click beside the caption of "Left" outside "Center" chooses "Left".
TEST(StepFourTest, OverlappingOptionsTheOneOnTopKeepsTheClick) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(4));
    forms::Form& step = run.step(4);
    const auto& left = requireControl<forms::OptionButton>(step, "Option1");
    const auto& center = requireControl<forms::OptionButton>(step, "Option2");
    const QWidget& leftWidget = *left.widget();
    const QRect underCenter =
        leftWidget.rect().intersected(center.widget()->geometry().translated(-leftWidget.pos()));
    ASSERT_FALSE(underCenter.isEmpty());
    const int middle = leftWidget.height() / 2;
    // Four pixels left of the covered part, half way down.
    const QPoint besideCaption(underCenter.left() - 4, middle);
    // Guards that this point is outside Left's mark and caption, so a click there tests Left's
    // empty area.
    ASSERT_FALSE(support::markAndCaptionArea(*qobject_cast<const QAbstractButton*>(&leftWidget))
                     .contains(besideCaption));

    // Choosing "Right" first leaves both Left and Center unselected, so each following click must
    // change the choice.
    ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option3")));
    ASSERT_TRUE(support::clickThroughWindow(step, QStringLiteral("Option1"),
                                            QPoint(underCenter.center().x(), middle)));
    EXPECT_TRUE(center.value());
    EXPECT_FALSE(left.value());
    EXPECT_EQ(run.app.state().AlignChoice, 2);
    ASSERT_TRUE(support::clickThroughWindow(step, QStringLiteral("Option1"), besideCaption));
    EXPECT_TRUE(left.value());
    EXPECT_EQ(run.app.state().AlignChoice, 1);
}

} // namespace
