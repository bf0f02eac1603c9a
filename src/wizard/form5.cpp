#include "wizard/form5.h"

#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/form4.h"
#include "wizard/form55.h"
#include "wizard/preview.h"
#include "wizard/wizard_app.h"

namespace wizard {

Form5::Form5(WizardApp& app)
    : StepWindow(app, form5Definition(), 4) {}

void Form5::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form5::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form5::Command2_Click);
}

void Form5::Form_Load() {
    state().AlignChoice = 2;
}

void Form5::Form_Activate() {
    setCurrentStep();
    RenderPreview(*this, state());
}

void Form5::CaptureStep() {
    state::WizardState& s = state();
    s.ContentText = Text1->text();
    if (Option1->value()) {
        s.AlignChoice = 1;
        s.AlignWord = "left";
    } else if (Option2->value()) {
        s.AlignChoice = 2;
        s.AlignWord = "center";
    } else {
        s.AlignChoice = 3;
        s.AlignWord = "right";
    }
}

void Form5::Command1_Click() {
    CaptureStep();
    moveTo(app().form4());
}

void Form5::Command2_Click() {
    CaptureStep();
    moveTo(app().form55());
}

} // namespace wizard
