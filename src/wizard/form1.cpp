#include "wizard/form1.h"

#include <QObject>

#include "forms/form.h"
#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/form10.h"
#include "wizard/form2.h"
#include "wizard/wizard_app.h"

namespace wizard {

Form1::Form1(WizardApp& app)
    : forms::Form(app.runtime(), form1Definition())
    , app_(&app) {}

void Form1::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form1::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form1::Command2_Click);
    connect(Command3, &forms::CommandButton::Click, this, &Form1::Command3_Click);
}

void Form1::Form_Load() {
    app_->state().SplashShown = 0;
    // Step 1's load handler sets the colour components that step 2's reads: the order matters.
    for (forms::Form* window : app_->preloadList()) {
        window->load();
    }
}

void Form1::Form_Activate() {
    state::WizardState& state = app_->state();
    if (state.SplashShown == 0) {
        state.SplashShown = 1;
        app_->form10().showModal();
    }
}

void Form1::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    // This window's own entry and any window already gone are skipped by unload() itself.
    for (forms::Form* window : app_->closeAllList()) {
        window->unload();
    }
}

void Form1::Command1_Click() {
    hide();
    app_->form2().showModal();
}

void Form1::Command2_Click() {
    unload();
}

void Form1::Command3_Click() {
    // Shows the registration-information notice Form12 modally, once that window exists.
}

} // namespace wizard
