#pragma once

class QDateTime;

namespace state {

struct WizardState;

// Assembles the whole page from the page description fields of state and the local moment now,
// and stores it in state.PageText. Lines end with CR LF, except the last, "</HTML>"; the
// user's texts go in unchanged. Reads no other field and changes none but PageText.
void BuildPage(WizardState& state, const QDateTime& now);

// Replaces every carriage return of state.ContentText by "<BR>", keeping every line feed. A
// content of fewer than two characters stays as it is, even a lone carriage return; a second
// run changes nothing.
void ConvertLineBreaks(WizardState& state);

} // namespace state
