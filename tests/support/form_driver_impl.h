#pragma once

#include <gtest/gtest.h>

#include "forms/control.h"
#include "forms/form.h"

namespace support {

template <class T> T* findControl(const forms::Form& form, const QString& name) {
    forms::Control* control = findControl(form, name);
    if (control == nullptr) {
        return nullptr;
    }
    T* typed = qobject_cast<T*>(control);
    if (typed == nullptr) {
        ADD_FAILURE() << qPrintable(form.name()) << "." << qPrintable(name) << " is a "
                      << control->metaObject()->className() << ", not a "
                      << T::staticMetaObject.className();
    }
    return typed;
}

} // namespace support
