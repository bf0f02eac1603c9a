#pragma once

namespace forms {
class Form;
} // namespace forms

namespace state {
struct WizardState;
} // namespace state

namespace wizard {

// Redraws the preview panel of a step window from the record; the last item of every step
// window's activation.
void RenderPreview(forms::Form& stepWindow, const state::WizardState& state);

} // namespace wizard
