#include "wizard/step_window.h"

#include "forms/text_box.h"
#include "state/htmlsave.h"
#include "state/wizard_state.h"
#include "wizard/form1.h"
#include "wizard/wizard_app.h"

namespace wizard {

StepWindow::StepWindow(WizardApp& app, const forms::FormDef& definition, int stepNumber)
    : forms::Form(app.runtime(), definition)
    , app_(&app)
    , stepNumber_(stepNumber) {}

state::WizardState& StepWindow::state() const {
    return app_->state();
}

void StepWindow::moveTo(forms::Form& target) {
    hide();
    target.showModal();
}

void StepWindow::takeDeliveredUrl(forms::TextBox& box) {
    if (app_->deliveries().takeStepUrl(stepNumber_)) {
        box.setText(state().StepUrl[stepNumber_].toText());
    }
}

void StepWindow::setCurrentStep() {
    state().CurrentStep = stepNumber_;
}

void StepWindow::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    // Both close-all lists run while the welcome window or the save window is being unloaded;
    // the step windows are then unloaded one by one and have nothing to do.
    if (app_->form1().isUnloading() || app_->htmlsave().isUnloading()) {
        return;
    }
    // Otherwise the close box: the welcome window's unload runs its close-all list, which
    // unloads every window of the wizard (this one's unload is already under way), and the
    // program ends once the handlers return.
    app_->form1().unload();
}

} // namespace wizard
