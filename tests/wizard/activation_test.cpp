#include <vector>

#include <gtest/gtest.h>

#include "forms/text_box.h"
#include "state/wizard_state.h"
#include "support/form_driver.h"
#include "wizard_run.h"

namespace {

using support::requireControl;

// A box that a dialog fills at its step's activation, and the option that makes it usable.
struct DeliveredBox {
    int step;
    const char* box;
    const char* option; // nullptr: usable from the start
    bool colourCode;    // the colour picker's code, else the step's URL slot
};

const std::vector<DeliveredBox> deliveredBoxes = {
    {1, "Text2", nullptr, true},  {1, "Text1", "Option2", false}, {2, "Text2", "Option2", false},
    {5, "Text1", nullptr, false}, {6, "Text1", "Option1", false}, {7, "Text1", "Option1", false},
};

void deliver(WizardRun& run, const DeliveredBox& b, const QString& result) {
    if (b.colourCode) {
        run.pickColor(18, 52, 86, result);
    } else {
        run.buildUrl(b.step, result);
    }
}

// Leaves the step and comes back to it, so that its window becomes active again.
bool leaveAndReturn(WizardRun& run, int step) {
    return run.next(step) && run.back(step + 1);
}

TEST(ActivationTest, TypedTextSurvivesUntilItsDialogDeliversANewResult) {
    for (const DeliveredBox& b : deliveredBoxes) {
        SCOPED_TRACE(testing::Message() << "step " << b.step << " " << b.box);
        WizardRun run;
        ASSERT_TRUE(run.walkTo(b.step));
        forms::Form& step = run.step(b.step);
        const QString name = QString::fromLatin1(b.box);
        if (b.option != nullptr) {
            ASSERT_TRUE(WizardRun::choose(step, QString::fromLatin1(b.option)));
        }
        ASSERT_TRUE(support::typeText(step, name, QStringLiteral("typed")));
        ASSERT_TRUE(leaveAndReturn(run, b.step));
        run.returnFromDialog();
        EXPECT_EQ(requireControl<forms::TextBox>(step, b.box).text(), QStringLiteral("typed"));

        deliver(run, b, QStringLiteral("#123456"));
        EXPECT_EQ(requireControl<forms::TextBox>(step, b.box).text(), QStringLiteral("#123456"));

        // Edited after the delivery (the copy left the caret at the start): the same result
        // is not copied again.
        ASSERT_TRUE(support::pressKey(step, name, Qt::Key_End));
        ASSERT_TRUE(support::typeText(step, name, QStringLiteral("!")));
        ASSERT_TRUE(leaveAndReturn(run, b.step));
        run.returnFromDialog();
        EXPECT_EQ(requireControl<forms::TextBox>(step, b.box).text(), QStringLiteral("#123456!"));
        EXPECT_EQ(run.app.state().CurrentStep, b.step);
    }
}

TEST(ActivationTest, HandTypedColourCodeReachesThePageAfterComingBack) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(1));
    ASSERT_TRUE(support::typeText(run.step(1), QStringLiteral("Text2"), QStringLiteral("red")));
    ASSERT_TRUE(leaveAndReturn(run, 1));
    ASSERT_TRUE(run.next(1));
    EXPECT_EQ(run.app.state().BodyTag, QStringLiteral("<BODY BGCOLOR=\"red\">"));
}

TEST(ActivationTest, AUrlLandsOnlyInItsOwnStep) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(6));
    run.buildUrl(6, QStringLiteral("me.jpg"));
    EXPECT_EQ(run.app.state().StepUrl[6], QStringLiteral("me.jpg"));
    for (int step = 6; step > 1; --step) {
        ASSERT_TRUE(run.back(step));
    }
    for (int step = 1; step < 8; ++step) {
        ASSERT_TRUE(run.step(step).isVisible());
        run.returnFromDialog();
        const bool own = step == 6;
        for (const char* name : {"Text1", "Text2"}) {
            const forms::Control* control = run.step(step).control(QString::fromLatin1(name));
            // Step 6's source box holds the address; every other box of every step is empty.
            if (auto* text = qobject_cast<const forms::TextBox*>(control)) {
                EXPECT_EQ(text->text(), own && QString::fromLatin1(name) == "Text1"
                                            ? QStringLiteral("me.jpg")
                                            : QString())
                    << "step " << step << " " << name;
            }
        }
        ASSERT_TRUE(run.next(step));
    }
}

} // namespace
