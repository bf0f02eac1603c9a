/*
 * Builds the products window from its definition; its button shows the feature menu passed in,
 * modally, so that menu must still exist then.
 */
#include "tour/form13.h"

#include "tour/definitions.h"

namespace tour {

Form13::Form13(forms::Runtime& runtime, forms::Form& featureMenu)
    : forms::Form(runtime, form13Definition())
    , featureMenu_(&featureMenu) {}

void Form13::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form13::Command1_Click);
}

void Form13::Command1_Click() {
    featureMenu_->showModal();
}

} // namespace tour
