#include "wizard/form2.h"

#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/form3.h"
#include "wizard/preview.h"
#include "wizard/wizard_app.h"

namespace wizard {

Form2::Form2(WizardApp& app)
    : StepWindow(app, form2Definition(), 1) {}

void Form2::connectEvents() {
    connect(Command2, &forms::CommandButton::Click, this, &Form2::Command2_Click);
}

// The first load handler of the preload list: the colour components that step 2's load
// handler reads are set here.
void Form2::Form_Load() {
    state::WizardState& s = state();
    s.ColorCode = QString();
    s.PageRed = 192;
    s.PageGreen = 192;
    s.PageBlue = 192;
    s.SavedRed = 192;
    s.SavedGreen = 192;
    s.SavedBlue = 192;
    s.HeadingSize = 24;
    s.BackgroundChoice = 1;
    s.CurrentStep = 1;
}

void Form2::Form_Activate() {
    Text2->setText(state().ColorCode);
    Text1->setText(state().StepUrl[1].toText());
    setCurrentStep();
    RenderPreview(*this, state());
}

void Form2::CaptureStep() {
    state::WizardState& s = state();
    if (Option1->value()) {
        s.BackgroundChoice = 1;
        s.BodyTag = QStringLiteral("<BODY BGCOLOR=\"") + Text2->text() + QStringLiteral("\">");
    } else {
        s.BackgroundChoice = 2;
        s.BodyTag = QStringLiteral("<BODY BACKGROUND=\"") + Text1->text() + QStringLiteral("\">");
    }
}

void Form2::Command2_Click() {
    CaptureStep();
    moveTo(app().form3());
}

} // namespace wizard
