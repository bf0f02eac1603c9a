/*
 * Runs the media step. "Yes" enables the source frame with its four labels and shows the preview's
 * Picture6, "No" greys and hides them, and each option records MediaChoice at once. Back or Next
 * stores the choice and, for "Yes", the source, width and height as typed; "No" clears only the
 * source. Loading presets MediaChoice to 2.
 */
#include "wizard/form7.h"

#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/preview.h"
#include "wizard/wizard_context.h"

namespace wizard {

Form7::Form7(WizardContext& context)
    : StepWindow(context, form7Definition(), 7) {}

void Form7::connectEvents() {
    connect(Command3, &forms::CommandButton::Click, this, &Form7::Command3_Click);
    connect(Command1, &forms::CommandButton::Click, this, &Form7::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form7::Command2_Click);
    connect(Option1, &forms::OptionButton::Click, this, &Form7::Option1_Click);
    connect(Option2, &forms::OptionButton::Click, this, &Form7::Option2_Click);
}

void Form7::Form_Load() {
    state().MediaChoice = 2;
}

void Form7::Form_Activate() {
    takeDeliveredUrl(*Text1);
    setCurrentStep();
    RenderPreview(*this, state());
}

void Form7::Option1_Click() {
    // Acts only when Option1 is now set; a Click on a clear button leaves the state and the
    // controls as they are.
    if (!Option1->value()) {
        return;
    }
    state().MediaChoice = 1;
    Frame1->setEnabled(true);
    Picture6->setVisible(true);
    enableLabels(true);
}

void Form7::Option2_Click() {
    if (!Option2->value()) {
        return;
    }
    state().MediaChoice = 2;
    Frame1->setEnabled(false);
    Picture6->setVisible(false);
    enableLabels(false);
}

// The frame's labels grey and return with it; the boxes keep their text.
void Form7::enableLabels(bool enabled) {
    Label2->setEnabled(enabled);
    Label3->setEnabled(enabled);
    Label7->setEnabled(enabled);
    Label8->setEnabled(enabled);
}

void Form7::CaptureStep() {
    state::WizardState& s = state();
    if (Option1->value()) {
        s.MediaChoice = 1;
        s.MediaSource = Text1->text();
        // Width and height are stored as the text typed, with no check, so an empty box stores an
        // empty string.
        s.MediaWidth = Text2->text();
        s.MediaHeight = Text3->text();
    } else {
        // The width and height keep what they held.
        s.MediaChoice = 2;
        s.MediaSource = QString();
    }
}

void Form7::Command1_Click() {
    CaptureStep();
    moveBack();
}

void Form7::Command2_Click() {
    CaptureStep();
    moveForward();
}

void Form7::Command3_Click() {
    openModal(context().urlConstructor);
}

} // namespace wizard
