/*
 * Binds a named control member to the window's control, checks the control's class through the
 * typed subclass, and on use loads the window first when the member is unbound.
 */
#include "forms/ref.h"

#include <QtGlobal>

#include "forms/form.h"

namespace forms {

RefBase::RefBase(Form* form, const char* name)
    : form_(form)
    , name_(QString::fromLatin1(name)) {
    form_->registerRef(this);
}

bool RefBase::bind(Control* control) {
    if (control != nullptr && !accepts(control)) {
        return false;
    }
    control_ = control;
    return true;
}

Control* RefBase::resolve() const {
    if (control_.isNull()) {
        form_->loadForAccess();
    }
    // Loading did not bind it either; the error text blames an unloaded window or an ended
    // program.
    if (control_.isNull()) {
        qFatal("%s: control %s is not available (window not loaded, program ended)",
               qPrintable(form_->name()), qPrintable(name_));
    }
    return control_.data();
}

} // namespace forms
