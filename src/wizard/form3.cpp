#include "wizard/form3.h"

#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/form2.h"
#include "wizard/form4.h"
#include "wizard/page_color.h"
#include "wizard/preview.h"
#include "wizard/wizard_app.h"

namespace wizard {

Form3::Form3(WizardApp& app)
    : StepWindow(app, form3Definition(), 2) {}

void Form3::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form3::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form3::Command2_Click);
}

// Runs after step 1's load handler, so the page colour is already set.
void Form3::Form_Load() {
    Frame1->setEnabled(true);
    Frame2->setEnabled(false);
    Label11->setEnabled(true);
    Label12->setEnabled(true);
    Label6->setVisible(true);
    Picture2->setVisible(false);
    Label6->setBackColor(pageColor(state()));
    state().HeadingChoice = 1;
}

void Form3::Form_Activate() {
    Text2->setText(state().StepUrl[2].toText());
    setCurrentStep();
    RenderPreview(*this, state());
}

void Form3::CaptureStep() {
    state::WizardState& s = state();
    if (Option1->value()) {
        s.HeadingChoice = 1;
        s.HeadingIsText = 1;
        s.HeadingText = Text1->text();
        // The size as the heading label reports it, a single-precision number.
        s.HeadingSize = double(float(Label6->fontSize()));
        s.HeadingImage = QString();
        if (Check1->value()) {
            s.HeadingCentered = 1;
            Label6->setAlignment(forms::Alignment::Center);
        } else {
            s.HeadingCentered = 0;
            Label6->setAlignment(forms::Alignment::Left);
        }
    } else {
        // HeadingCentered and the heading label's alignment stay as they are.
        s.HeadingChoice = 2;
        s.HeadingIsText = 0;
        s.HeadingText = QString();
        s.HeadingSize = QString();
        s.HeadingImage = Text2->text();
    }
}

void Form3::Command1_Click() {
    CaptureStep();
    moveTo(app().form2());
}

void Form3::Command2_Click() {
    CaptureStep();
    moveTo(app().form4());
}

} // namespace wizard
