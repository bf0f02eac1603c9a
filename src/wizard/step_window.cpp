#include "wizard/step_window.h"

#include <cstddef>

#include "forms/text_box.h"
#include "state/dialog_deliveries.h"
#include "state/wizard_state.h"
#include "wizard/wizard_context.h"

namespace wizard {

StepWindow::StepWindow(WizardContext& context, const forms::FormDef& definition, int stepNumber)
    : forms::Form(context.runtime, definition)
    , context_(&context)
    , stepNumber_(stepNumber) {}

state::WizardState& StepWindow::state() const {
    return context_->state;
}

void StepWindow::moveBack() {
    moveTo(context_->steps.at(static_cast<std::size_t>(stepNumber_ - 2)));
}

void StepWindow::moveForward() {
    const auto next = static_cast<std::size_t>(stepNumber_);
    moveTo(next < context_->steps.size() ? context_->steps[next] : context_->saveWindow);
}

void StepWindow::moveTo(forms::Form* target) {
    hide();
    openModal(target);
}

void StepWindow::takeDeliveredUrl(forms::TextBox& box) {
    if (context_->deliveries.takeStepUrl(stepNumber_)) {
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
    if (context_->welcome->isUnloading() ||
        (context_->saveWindow && context_->saveWindow->isUnloading())) {
        return;
    }
    // Otherwise the close box: the welcome window's unload runs its close-all list, which
    // unloads every window of the wizard (this one's unload is already under way), and the
    // program ends once the handlers return.
    context_->welcome->unload();
}

} // namespace wizard
