#include "wizard/form9.h"

#include "forms/runtime.h"
#include "wizard/definitions.h"
#include "wizard/wizard_app.h"

namespace wizard {

Form9::Form9(WizardApp& app)
    : forms::Form(app.runtime(), form9Definition()) {}

void Form9::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form9::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form9::Command2_Click);
}

void Form9::Command1_Click() {
    unload();
    runtime().end();
}

void Form9::Command2_Click() {
    // Shows the products window Form13 modally, once that window exists.
}

} // namespace wizard
