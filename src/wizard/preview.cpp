#include "wizard/preview.h"

#include "forms/form.h"
#include "state/wizard_state.h"

namespace wizard {

void RenderPreview(forms::Form& stepWindow, const state::WizardState& state) {
    Q_UNUSED(stepWindow);
    Q_UNUSED(state);
}

} // namespace wizard
