#pragma once

#include <array>

namespace forms {
class Form;
} // namespace forms

namespace state {
struct WizardState;
} // namespace state

namespace wizard {

// The preview text box's left edge in twips for "Left", "Center" and "Right" (AlignChoice 1, 2,
// 3): the alignment is shown by moving the box, not by aligning its text.
inline constexpr std::array PreviewContentLefts = {120, 1200, 2280};

// Redraws the live preview panel Picture1 of a loaded step window from the wizard's answers:
// the background, the heading, the rule after it, the text content, the link, the image and
// multimedia placeholders and the author lines, in that order. Each part follows its choice
// number; a choice number that names no option (0, empty, anything else) leaves that part as
// it is. Only properties of the panel's controls change; the answers are only read. The eight
// step windows call it as the last thing their activation does.
void RenderPreview(forms::Form& stepWindow, const state::WizardState& state);

} // namespace wizard
