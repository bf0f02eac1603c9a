#include "wizard/form1.h"

#include <QObject>

#include "forms/form.h"
#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/step_window.h"
#include "wizard/wizard_context.h"

namespace wizard {

Form1::Form1(WizardContext& context)
    : forms::Form(context.runtime, form1Definition())
    , context_(&context) {}

void Form1::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form1::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form1::Command2_Click);
    connect(Command3, &forms::CommandButton::Click, this, &Form1::Command3_Click);
}

void Form1::Form_Load() {
    context_->state.SplashShown = 0;
    // Step 1's load handler sets the colour components that step 2's reads: the order matters.
    for (forms::Form* window : context_->preloadList) {
        window->load();
    }
}

void Form1::Form_Activate() {
    state::WizardState& state = context_->state;
    if (state.SplashShown == 0) {
        state.SplashShown = 1;
        openModal(context_->splash);
    }
}

void Form1::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    // This window's own entry and any window already gone are skipped by unload() itself.
    for (forms::Form* window : context_->closeAllList) {
        window->unload();
    }
}

void Form1::Command1_Click() {
    hide();
    openModal(context_->steps.front());
}

void Form1::Command2_Click() {
    unload();
}

void Form1::Command3_Click() {
    openModal(context_->registrationNotice);
}

} // namespace wizard
