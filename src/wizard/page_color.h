#pragma once

#include "forms/definition.h"

namespace state {
struct WizardState;
} // namespace state

namespace wizard {

// The page colour: red PageRed, green PageGreen and blue PageBlue as they stand now.
forms::Color pageColor(const state::WizardState& state);

} // namespace wizard
