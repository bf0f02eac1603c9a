/*
 * Tests the fresh state of WizardState and its StepUrl slots. Every listed Value field and every
 * plain QString field starts empty. StepUrl has slots only for steps 1, 2 and 5 to 7, indexed by
 * step number. Writes to any other step are dropped in release builds and stop the process with a
 * "no URL slot" assertion in debug builds.
 */
#include <vector>

#include <gtest/gtest.h>

#include "state/value_printer.h"
#include "state/wizard_state.h"

namespace state {
namespace {

TEST(WizardState, StartsWithEveryValueEmptyAndEveryTextFieldTheEmptyText) {
    const WizardState state;
    // Pointers let one loop check every Value field; a failure names the index in this list, not
    // the field.
    const std::vector<const Value*> values = {
        &state.BodyTag,       &state.PageRed,     &state.PageGreen,     &state.PageBlue,
        &state.SavedRed,      &state.SavedGreen,  &state.SavedBlue,     &state.HeadingText,
        &state.HeadingImage,  &state.HeadingSize, &state.HeadingIsText, &state.HeadingCentered,
        &state.RuleWanted,    &state.ContentText, &state.AlignWord,     &state.ImageSource,
        &state.MediaSource,   &state.MediaWidth,  &state.MediaHeight,   &state.AuthorName,
        &state.AuthorEmail,   &state.LinkText,    &state.LinkUrl,       &state.BackgroundChoice,
        &state.HeadingChoice, &state.RuleChoice,  &state.AlignChoice,   &state.LinkChoice,
        &state.ImageChoice,   &state.MediaChoice, &state.AuthorChoice,  &state.LocalFileRef,
        &state.BuiltUrl,      &state.CurrentStep, &state.SplashShown,   &state.StepUrl[1],
        &state.StepUrl[2],    &state.StepUrl[5],  &state.StepUrl[6],    &state.StepUrl[7],
    };
    for (std::size_t index = 0; index < values.size(); ++index) {
        EXPECT_TRUE(values[index]->isEmpty()) << "value field " << index;
    }
    // Plain QStrings rather than Values, so only their emptiness is checked.
    for (const QString* text :
         {&state.ColorCode, &state.PageText, &state.FilePath, &state.ImportText}) {
        EXPECT_TRUE(text->isEmpty());
    }
}

TEST(WizardState, HasAUrlSlotForSteps1And2And5To7Only) {
    // Runs from -1 to 9, so negative steps and steps just outside the valid ones are checked too.
    for (int step = -1; step <= 9; ++step) {
        const bool expected = step == 1 || step == 2 || (step >= 5 && step <= 7);
        EXPECT_EQ(StepUrls::hasSlot(step), expected) << "step " << step;
    }
}

TEST(WizardState, KeepsEachStepsUrlInItsOwnSlot) {
    WizardState state;
    state.CurrentStep = 6;
    // Indexes by CurrentStep read as an int, because the step is held as a Value.
    state.StepUrl[state.CurrentStep.toInt()] = "http://www.example.com/sun.gif";
    for (const int step : StepUrls::Steps) {
        // Reads through a const reference, so the const access to StepUrl is what gets checked.
        const WizardState& reader = state;
        if (step == 6) {
            EXPECT_EQ(reader.StepUrl[step], QString("http://www.example.com/sun.gif"));
        } else {
            EXPECT_TRUE(reader.StepUrl[step].isEmpty()) << "step " << step;
        }
    }
}

#ifdef QT_NO_DEBUG
TEST(WizardState, DropsAUrlForAStepWithoutASlotInReleaseBuilds) {
    WizardState state;
    // In release builds, the write to step 3 lands nowhere and no slot changes.
    state.StepUrl[3] = "http://lost/";
    EXPECT_TRUE(state.StepUrl[3].isEmpty());
    for (const int step : StepUrls::Steps) {
        EXPECT_TRUE(state.StepUrl[step].isEmpty()) << "step " << step;
    }
}
#else
TEST(WizardStateDeathTest, AssertsOnAStepWithoutASlot) {
    // EXPECT_DEATH runs the block in a separate process and matches the assertion message against
    // its stderr.
    EXPECT_DEATH(
        {
            WizardState state;
            state.StepUrl[4] = "http://lost/";
        },
        "no URL slot");
}
#endif

} // namespace
} // namespace state
