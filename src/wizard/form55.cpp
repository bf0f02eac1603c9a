#include "wizard/form55.h"

#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/form5.h"
#include "wizard/form6.h"
#include "wizard/preview.h"
#include "wizard/wizard_app.h"

namespace wizard {

Form55::Form55(WizardApp& app)
    : StepWindow(app, form55Definition(), 5) {}

void Form55::connectEvents() {
    connect(Command3, &forms::CommandButton::Click, this, &Form55::Command3_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form55::Command2_Click);
}

void Form55::Form_Load() {
    state().LinkChoice = 1;
}

void Form55::Form_Activate() {
    Text1->setText(state().StepUrl[5].toText());
    setCurrentStep();
    // The link's description reaches the record here too, whichever option is chosen.
    state().LinkText = Text2->text();
    RenderPreview(*this, state());
}

void Form55::CaptureStep() {
    state::WizardState& s = state();
    if (Option1->value()) {
        s.LinkChoice = 1;
        s.LinkText = Text2->text();
        s.LinkUrl = Text1->text();
    } else {
        s.LinkChoice = 2;
        s.LinkText = QString();
        s.LinkUrl = QString();
    }
}

void Form55::Command3_Click() {
    CaptureStep();
    moveTo(app().form5());
}

void Form55::Command2_Click() {
    CaptureStep();
    moveTo(app().form6());
}

} // namespace wizard
