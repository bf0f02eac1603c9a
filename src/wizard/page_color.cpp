#include "wizard/page_color.h"

#include "state/wizard_state.h"

namespace wizard {

forms::Color pageColor(const state::WizardState& state) {
    return forms::Color::rgb(state.PageRed.toInt(), state.PageGreen.toInt(),
                             state.PageBlue.toInt());
}

} // namespace wizard
