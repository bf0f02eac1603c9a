/*
 * Runs the horizontal-line step. The two options change only the preview's rule box, and the
 * answer is written to the shared wizard state when Back or Next is pressed. Loading presets
 * RuleChoice to 2, which matches the "No" option that the layout sets by default.
 */
#include "wizard/form4.h"

#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/page_color.h"
#include "wizard/preview.h"
#include "wizard/wizard_context.h"

namespace wizard {

Form4::Form4(WizardContext& context)
    : StepWindow(context, form4Definition(), 3) {}

void Form4::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form4::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form4::Command2_Click);
    connect(Option1, &forms::OptionButton::Click, this, &Form4::Option1_Click);
    connect(Option2, &forms::OptionButton::Click, this, &Form4::Option2_Click);
}

void Form4::Form_Load() {
    state().RuleChoice = 2;
}

void Form4::Form_Activate() {
    setCurrentStep();
    RenderPreview(*this, state());
}

// The options change only the preview; the answer is stored when the step is left.
void Form4::Option1_Click() {
    // The rule box takes the current page colour before it is shown, so it matches the rest of the
    // preview.
    Picture3->setBackColor(pageColor(state()));
    Picture3->setVisible(true);
}

void Form4::Option2_Click() {
    Picture3->setVisible(false);
}

void Form4::CaptureStep() {
    state::WizardState& s = state();
    // A clear Option1 means "No". RuleChoice 1 goes with RuleWanted 1, and RuleChoice 2 goes with
    // RuleWanted 0.
    if (Option1->value()) {
        s.RuleChoice = 1;
        s.RuleWanted = 1;
    } else {
        s.RuleChoice = 2;
        s.RuleWanted = 0;
    }
}

void Form4::Command1_Click() {
    CaptureStep();
    moveBack();
}

void Form4::Command2_Click() {
    CaptureStep();
    moveForward();
}

} // namespace wizard
