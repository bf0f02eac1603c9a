/*
 * A null window is ignored; any other one is shown modally.
 */
#include "wizard/wizard_context.h"

#include "forms/form.h"

namespace wizard {

void openModal(forms::Form* window) {
    if (window) {
        window->showModal();
    }
}

} // namespace wizard
