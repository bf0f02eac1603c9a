#pragma once

namespace forms {
struct FormDef;
} // namespace forms

// The definitions of the input dialogs. Each is built on first use and lives for the rest of
// the run.
namespace dialogs {

const forms::FormDef& colorPickerDefinition();    // color_picker
const forms::FormDef& urlConstructorDefinition(); // url_constructor
const forms::FormDef& localFileDefinition();      // local_file
const forms::FormDef& form11Definition();         // Form11, the text importer

} // namespace dialogs
