/*
 * Runs the image step. "Yes" enables the source frame and shows the preview's placeholder, "No"
 * disables and hides them, and each option records ImageChoice at once. Back or Next stores the
 * choice and, for "Yes", the source; "No" clears the source.
 */
#include "wizard/form6.h"

#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/preview.h"
#include "wizard/wizard_context.h"

namespace wizard {

Form6::Form6(WizardContext& context)
    : StepWindow(context, form6Definition(), 6) {}

void Form6::connectEvents() {
    connect(Command3, &forms::CommandButton::Click, this, &Form6::Command3_Click);
    connect(Command1, &forms::CommandButton::Click, this, &Form6::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form6::Command2_Click);
    connect(Option1, &forms::OptionButton::Click, this, &Form6::Option1_Click);
    connect(Option2, &forms::OptionButton::Click, this, &Form6::Option2_Click);
}

void Form6::Form_Load() {
    state().ImageChoice = 2;
}

void Form6::Form_Activate() {
    takeDeliveredUrl(*Text1);
    setCurrentStep();
    RenderPreview(*this, state());
}

void Form6::Option1_Click() {
    // The handler acts only when its own button is now set, so a Click while the button is clear
    // changes nothing.
    if (!Option1->value()) {
        return;
    }
    state().ImageChoice = 1;
    Frame1->setEnabled(true);
    Picture5->setVisible(true);
}

void Form6::Option2_Click() {
    if (!Option2->value()) {
        return;
    }
    state().ImageChoice = 2;
    Frame1->setEnabled(false);
    Picture5->setVisible(false);
}

void Form6::CaptureStep() {
    state::WizardState& s = state();
    if (Option1->value()) {
        s.ImageChoice = 1;
        s.ImageSource = Text1->text();
    } else {
        s.ImageChoice = 2;
        // An empty QString is stored for "No", so no earlier source survives.
        s.ImageSource = QString();
    }
}

void Form6::Command1_Click() {
    CaptureStep();
    moveBack();
}

void Form6::Command2_Click() {
    CaptureStep();
    moveForward();
}

void Form6::Command3_Click() {
    openModal(context().urlConstructor);
}

} // namespace wizard
