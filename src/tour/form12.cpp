/*
 * Builds the registration notice from its shared definition; clicking Command1 unloads it, and the
 * window needs nothing else.
 */
#include "tour/form12.h"

#include "tour/definitions.h"

namespace tour {

Form12::Form12(forms::Runtime& runtime)
    : forms::Form(runtime, form12Definition()) {}

void Form12::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form12::Command1_Click);
}

void Form12::Command1_Click() {
    unload();
}

} // namespace tour
