#pragma once

namespace forms {
struct FormDef;
} // namespace forms

namespace save {

// The definition of the save window, built on first use.
const forms::FormDef& htmlsaveDefinition();

} // namespace save
