#include "wizard/form55.h"

#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/preview.h"
#include "wizard/wizard_context.h"

namespace wizard {

Form55::Form55(WizardContext& context)
    : StepWindow(context, form55Definition(), 5) {}

void Form55::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form55::Command1_Click);
    connect(Command3, &forms::CommandButton::Click, this, &Form55::Command3_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form55::Command2_Click);
    connect(Option1, &forms::OptionButton::Click, this, &Form55::Option1_Click);
    connect(Option2, &forms::OptionButton::Click, this, &Form55::Option2_Click);
    connect(Text2, &forms::TextBox::Change, this, &Form55::Text2_Change);
    connect(Text2, &forms::TextBox::KeyDown, this, &Form55::Text2_KeyDown);
    connect(Text2, &forms::TextBox::KeyPress, this, &Form55::Text2_KeyPress);
}

void Form55::Form_Load() {
    state().LinkChoice = 1;
}

void Form55::Form_Activate() {
    takeDeliveredUrl(*Text1);
    setCurrentStep();
    // The link's description reaches the record here too, whichever option is chosen.
    state().LinkText = Text2->text();
    RenderPreview(*this, state());
}

// "Yes" shows the link label with the caption and background it already has; the next
// activation brings it up to date with the page colour.
void Form55::Option1_Click() {
    if (!Option1->value()) {
        return;
    }
    state().LinkChoice = 1;
    Frame1->setEnabled(true);
    Frame2->setEnabled(true);
    Label10->setVisible(true);
}

void Form55::Option2_Click() {
    if (!Option2->value()) {
        return;
    }
    state().LinkChoice = 2;
    Frame1->setEnabled(false);
    Frame2->setEnabled(false);
    Label10->setVisible(false);
}

void Form55::Text2_Change() {
    mirrorDescription();
}

// Before the key acts: the label gets the text it already shows; Change brings the new text.
void Form55::Text2_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    Q_UNUSED(key);
    Q_UNUSED(modifiers);
    mirrorDescription();
}

void Form55::Text2_KeyPress(int keyAscii) {
    Q_UNUSED(keyAscii);
    mirrorDescription();
}

void Form55::mirrorDescription() {
    Label10->setCaption(Text2->text());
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
    moveBack();
}

void Form55::Command2_Click() {
    CaptureStep();
    moveForward();
}

void Form55::Command1_Click() {
    openModal(context().urlConstructor);
}

} // namespace wizard
