#pragma once

namespace forms {
struct FormDef;
} // namespace forms

// The definitions of the welcome window, the splash, the eight step windows and the completion
// window. Each is built on first use and lives for the rest of the run.
namespace wizard {

const forms::FormDef& form1Definition();  // welcome window
const forms::FormDef& form10Definition(); // splash
const forms::FormDef& form2Definition();  // step 1, background
const forms::FormDef& form3Definition();  // step 2, heading
const forms::FormDef& form4Definition();  // step 3, horizontal line
const forms::FormDef& form5Definition();  // step 4, text content
const forms::FormDef& form55Definition(); // step 5, link
const forms::FormDef& form6Definition();  // step 6, image
const forms::FormDef& form7Definition();  // step 7, multimedia
const forms::FormDef& form8Definition();  // step 8, author
const forms::FormDef& form9Definition();  // completion window

} // namespace wizard
