/*
 * Wires the splash's closing clicks: a click on Picture1 or on the form's own surface unloads the
 * window, and nothing else is done.
 */
#include "wizard/form10.h"

#include "wizard/definitions.h"
#include "wizard/wizard_context.h"

namespace wizard {

Form10::Form10(WizardContext& context)
    : forms::Form(context.runtime, form10Definition()) {}

void Form10::connectEvents() {
    connect(Picture1, &forms::PictureBox::Click, this, &Form10::Picture1_Click);
}

void Form10::Form_Click() {
    unload();
}

void Form10::Picture1_Click() {
    unload();
}

} // namespace wizard
