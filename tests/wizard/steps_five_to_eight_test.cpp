/*
 * Drives steps five to eight through WizardRun, each case on a fresh run. A table of option cases
 * walks to a step, clicks its options in order, clicks the last one again, then checks the choice
 * stored in the record and which frames, labels and previews are enabled or shown. Other tests
 * click the empty part of step six's "Yes", type into boxes mirrored into labels one key at a
 * time, and check how an orange picked in step one reaches the link label of step five and the
 * preview of step eight.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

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

// The default page colour, 192 in each channel, as the record starts.
constexpr Color Grey = Color::rgb(192, 192, 192);
// The colour every pickColor(255, 128, 0, "#FF8000") call in these tests sets.
constexpr Color Orange = Color::rgb(255, 128, 0);

// The options chosen in a step, one after the other, and what the last one leaves.
struct OptionCase {
    int step;
    std::vector<const char*> options;
    // Pointer to the record field the step stores its answer in, read with .* so one table serves
    // LinkChoice, ImageChoice, MediaChoice and AuthorChoice.
    state::Value state::WizardState::*choiceField;
    int choice;
    // Control names with the enabled() each must report after the last option.
    std::vector<std::pair<const char*, bool>> enabled;
    // Control names with the visible() each must report after the last option.
    std::vector<std::pair<const char*, bool>> shown;
};

// Each step has two cases: one option alone, and both options ending on the other. For example
// step 5 with Option2 alone stores LinkChoice 2, disables both frames and hides Label10, while
// Option2 then Option1 stores 1 and brings them back.
const std::vector<OptionCase> optionCases = {
    {5,
     {"Option2"},
     &state::WizardState::LinkChoice,
     2,
     {{"Frame1", false}, {"Frame2", false}},
     {{"Label10", false}}},
    {5,
     {"Option2", "Option1"},
     &state::WizardState::LinkChoice,
     1,
     {{"Frame1", true}, {"Frame2", true}},
     {{"Label10", true}}},
    {6, {"Option1"}, &state::WizardState::ImageChoice, 1, {{"Frame1", true}}, {{"Picture5", true}}},
    {6,
     {"Option1", "Option2"},
     &state::WizardState::ImageChoice,
     2,
     {{"Frame1", false}},
     {{"Picture5", false}}},
    {7,
     {"Option1"},
     &state::WizardState::MediaChoice,
     1,
     {{"Frame1", true}, {"Label2", true}, {"Label3", true}, {"Label7", true}, {"Label8", true}},
     {{"Picture6", true}}},
    {7,
     {"Option1", "Option2"},
     &state::WizardState::MediaChoice,
     2,
     {{"Frame1", false},
      {"Label2", false},
      {"Label3", false},
      {"Label7", false},
      {"Label8", false}},
     {{"Picture6", false}}},
    {8,
     {"Option1"},
     &state::WizardState::AuthorChoice,
     1,
     {{"Frame1", true}, {"Label12", true}, {"Label13", true}},
     {{"Picture4", true}, {"Label4", true}, {"Label5", true}}},
    {8,
     {"Option1", "Option2"},
     &state::WizardState::AuthorChoice,
     2,
     {{"Frame1", false}, {"Label12", false}, {"Label13", false}},
     {{"Picture4", false}, {"Label4", false}, {"Label5", false}}},
};

TEST(StepsFiveToEightTest, OptionsStoreTheChoiceAndSetFramesLabelsAndPreview) {
    for (const OptionCase& c : optionCases) {
        // The trace reads, for example, "step 5, last Option1", so a failure names the case.
        SCOPED_TRACE(testing::Message() << "step " << c.step << ", last " << c.options.back());
        WizardRun run;
        ASSERT_TRUE(run.walkTo(c.step));
        forms::Form& step = run.step(c.step);
        // The selected option clicked once more changes nothing.
        for (const char* option : c.options) {
            ASSERT_TRUE(WizardRun::choose(step, QString::fromLatin1(option)));
        }
        ASSERT_TRUE(WizardRun::choose(step, QString::fromLatin1(c.options.back())));
        // Reads through the member pointer the field this case's step writes.
        EXPECT_EQ(run.app.state().*c.choiceField, c.choice);
        for (const auto& [name, enabled] : c.enabled) {
            EXPECT_EQ(support::findControl(step, QString::fromLatin1(name))->enabled(), enabled)
                << name;
        }
        for (const auto& [name, shown] : c.shown) {
            EXPECT_EQ(support::findControl(step, QString::fromLatin1(name))->visible(), shown)
                << name;
        }
    }
}

// The whole rectangle of step 6's "Yes" is the option: a click right of its caption chooses it,
// raising Click once, and the frame it enables takes what the person then types after Tab.
TEST(StepsFiveToEightTest, ClickBesideYesChoosesItAndTheFrameTakesTheTyping) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(6));
    forms::Form& step = run.step(6);
    auto& yes = requireControl<forms::OptionButton>(step, "Option1");
    int clicks = 0;
    QObject::connect(&yes, &forms::OptionButton::Click, &step, [&clicks] { ++clicks; });
    const auto& widget = *qobject_cast<QAbstractButton*>(yes.widget());
    // Four pixels in from the right edge, half way down.
    const QPoint besideCaption(widget.width() - 4, widget.height() / 2);
    // Guards that the point really is outside the mark and the caption, so the test checks the
    // empty part of the button rather than its text.
    ASSERT_FALSE(support::markAndCaptionArea(widget).contains(besideCaption));

    ASSERT_TRUE(support::clickThroughWindow(step, QStringLiteral("Option1"), besideCaption));
    EXPECT_TRUE(yes.value());
    // Exactly one Click, so the one mouse click is not handled twice.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(run.app.state().ImageChoice, 1);
    EXPECT_TRUE(requireControl<forms::Frame>(step, "Frame1").enabled());
    EXPECT_TRUE(requireControl<forms::PictureBox>(step, "Picture5").visible());

    // Tab moves from "Yes" to Text1 only because the frame holding it is now enabled.
    ASSERT_TRUE(support::pressTab());
    ASSERT_EQ(support::focusedControlName(step), QStringLiteral("Text1"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("sun.gif"));
    EXPECT_EQ(requireControl<forms::TextBox>(step, "Text1").text(), QStringLiteral("sun.gif"));
    ASSERT_TRUE(run.next(6));
    // The typed name is read from the record only after leaving the step.
    EXPECT_EQ(run.app.state().ImageSource, QStringLiteral("sun.gif"));
}

// What the three mirrored boxes show in their labels after every key, with no lag of one key.
TEST(StepsFiveToEightTest, MirroredBoxesShowEveryKeyInTheirLabel) {
    struct Mirror {
        int step;
        const char* box;
        const char* label;
    };
    const std::vector<Mirror> mirrors = {
        {5, "Text2", "Label10"}, {8, "Text1", "Label4"}, {8, "Text2", "Label5"}};
    for (const Mirror& m : mirrors) {
        SCOPED_TRACE(testing::Message() << "step " << m.step << " " << m.box);
        WizardRun run;
        ASSERT_TRUE(run.walkTo(1));
        // Orange is picked before walking on, so the labels checked at the end must show the page
        // colour, not the default grey.
        run.pickColor(255, 128, 0, QStringLiteral("#FF8000"));
        for (int step = 1; step < m.step; ++step) {
            ASSERT_TRUE(run.next(step));
        }
        forms::Form& step = run.step(m.step);
        // Step 8's mirror labels belong to the "Yes" preview, hidden until Option1 is chosen.
        if (m.step == 8) {
            ASSERT_TRUE(WizardRun::choose(step, QStringLiteral("Option1")));
        }
        const QString box = QString::fromLatin1(m.box);
        const auto& label = requireControl<forms::Label>(step, m.label);
        QString typed;
        // Each key is typed alone and the caption compared at once, so a label that followed one
        // key behind would fail here; the space and the angle bracket must also appear as typed.
        for (QChar key : QStringLiteral("a <b")) {
            ASSERT_TRUE(support::typeText(step, box, QString(key)));
            typed += key;
            EXPECT_EQ(label.caption(), typed);
        }
        ASSERT_TRUE(support::pressKey(step, box, Qt::Key_Backspace));
        EXPECT_EQ(label.caption(), QStringLiteral("a <"));
        // Moving the caret edits nothing, so the caption stays.
        ASSERT_TRUE(support::pressKey(step, box, Qt::Key_Left));
        EXPECT_EQ(label.caption(), QStringLiteral("a <"));
        // Select all, then Delete, empties the box in one edit.
        ASSERT_TRUE(support::pressKey(step, box, Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(support::pressKey(step, box, Qt::Key_Delete));
        EXPECT_EQ(label.caption(), QString());
        // An empty caption leaves the label shown and still orange.
        EXPECT_TRUE(label.visible());
        EXPECT_EQ(label.backColor(), Orange);
    }
}

// Step 5's "Yes" shows the link label as the last activation with a link left it; step 8's
// "Yes" always paints with the current page colour.
TEST(StepsFiveToEightTest, YesAfterAColourChangeInStepOne) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(5));
    ASSERT_TRUE(support::typeText(run.step(5), QStringLiteral("Text2"), QStringLiteral("Mine")));
    // "No" hides the link label while the text typed before stays in the record.
    ASSERT_TRUE(WizardRun::choose(run.step(5), QStringLiteral("Option2")));
    for (int step = 5; step > 1; --step) {
        ASSERT_TRUE(run.back(step));
    }
    run.pickColor(255, 128, 0, QStringLiteral("#FF8000"));
    for (int step = 1; step < 5; ++step) {
        ASSERT_TRUE(run.next(step));
    }
    const auto& link = requireControl<forms::Label>(run.step(5), "Label10");
    // Coming back after the colour change, the label is still as "No" left it.
    EXPECT_FALSE(link.visible());
    EXPECT_EQ(run.app.state().LinkText, QStringLiteral("Mine"));
    ASSERT_TRUE(WizardRun::choose(run.step(5), QStringLiteral("Option1")));
    EXPECT_TRUE(link.visible());
    EXPECT_EQ(link.caption(), QStringLiteral("Mine"));
    // The label keeps the grey it had when last painted; choosing "Yes" does not repaint it.
    EXPECT_EQ(link.backColor(), Grey);
    // Only the following activation paints it with the current orange.
    run.returnFromDialog();
    EXPECT_EQ(link.backColor(), Orange);

    for (int step = 5; step < 8; ++step) {
        ASSERT_TRUE(run.next(step));
    }
    // Unlike step 5, step 8's "Yes" paints its preview with the page colour straight away.
    ASSERT_TRUE(WizardRun::choose(run.step(8), QStringLiteral("Option1")));
    for (const char* name : {"Picture4", "Label4", "Label5"}) {
        EXPECT_EQ(support::findControl(run.step(8), QString::fromLatin1(name))->backColor(), Orange)
            << name;
    }
}

} // namespace
