/*
 * The completion window is a plain form, not a step. "Done" unloads it and then ends the runtime;
 * "Our Products" opens the products window modally through the stored context.
 */
#include "wizard/form9.h"

#include "forms/runtime.h"
#include "wizard/definitions.h"
#include "wizard/wizard_context.h"

namespace wizard {

Form9::Form9(WizardContext& context)
    : forms::Form(context.runtime, form9Definition())
    , context_(&context) {}

void Form9::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form9::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form9::Command2_Click);
}

void Form9::Command1_Click() {
    unload();
    runtime().end();
}

void Form9::Command2_Click() {
    // The context pointer is set at construction, so the window must not outlive its context.
    openModal(context_->products);
}

} // namespace wizard
