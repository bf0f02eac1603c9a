/*
 * Compile-time checks that twipsToPixels divides by 15, including for negative twips.
 */
#include "forms/definition.h"

namespace forms {

static_assert(twipsToPixels(4455) == 297);
static_assert(twipsToPixels(5775) == 385);
static_assert(twipsToPixels(-120) == -8);

} // namespace forms
