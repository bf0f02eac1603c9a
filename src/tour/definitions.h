#pragma once

#include <vector>

namespace forms {
struct FormDef;
} // namespace forms

// The definitions of the product-information windows. Each is built on first use and lives for
// the rest of the run.
namespace tour {

const forms::FormDef& form12Definition(); // registration notice
const forms::FormDef& form13Definition(); // products window
const forms::FormDef& form14Definition(); // feature menu
// The eighteen feature windows, Form15 to Form32 in order. They have no handlers: each is a
// plain window made from its definition.
const std::vector<forms::FormDef>& featureWindowDefinitions();

} // namespace tour
