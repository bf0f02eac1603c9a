#include "wizard/form8.h"

#include "state/page_builder.h"
#include "state/htmlsave.h"
#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/form7.h"
#include "wizard/preview.h"
#include "wizard/wizard_app.h"

namespace wizard {

Form8::Form8(WizardApp& app)
    : StepWindow(app, form8Definition(), 8) {}

void Form8::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form8::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form8::Command2_Click);
}

void Form8::Form_Load() {
    state().AuthorChoice = 2;
}

void Form8::Form_Activate() {
    setCurrentStep();
    RenderPreview(*this, state());
}

void Form8::CaptureStep() {
    state::WizardState& s = state();
    if (Option1->value()) {
        s.AuthorChoice = 1;
        s.AuthorName = Text1->text();
        s.AuthorEmail = Text2->text();
    } else {
        s.AuthorChoice = 2;
        s.AuthorName = QString();
        s.AuthorEmail = QString();
    }
}

void Form8::Command1_Click() {
    CaptureStep();
    moveTo(app().form7());
}

// "Finish!": the save window never leads back to the steps, so the line breaks of the text
// content are converted exactly once.
void Form8::Command2_Click() {
    CaptureStep();
    state::ConvertLineBreaks(state());
    moveTo(app().htmlsave());
}

} // namespace wizard
