#include "wizard/page_color.h"

#include <algorithm>

#include "state/wizard_state.h"

namespace wizard {

namespace {

// A colour component as a whole number; the colour picker keeps them within 0 to 255, and
// anything outside is held at the nearest end rather than wrapped.
int component(const state::Value& value) {
    return std::clamp(value.toInt(), 0, 255);
}

} // namespace

forms::Color pageColor(const state::WizardState& state) {
    return forms::Color::rgb(component(state.PageRed), component(state.PageGreen),
                             component(state.PageBlue));
}

} // namespace wizard
