#pragma once

namespace forms {
struct FormDef;
} // namespace forms

namespace state {

// The definition of the save window, built on first use.
const forms::FormDef& htmlsaveDefinition();

} // namespace state
