/*
 * Typed lookups of a form's controls by name: findControl narrows the untyped lookup with
 * qobject_cast, and requireControl turns a missing or mistyped control into an exception.
 */
#pragma once

#include <stdexcept>

#include <gtest/gtest.h>

#include "forms/control.h"
#include "forms/form.h"

namespace support {

template <class T> T* findControl(const forms::Form& form, const QString& name) {
    forms::Control* control = findControl(form, name);
    if (control == nullptr) {
        return nullptr;
    }
    // A control that exists but is of another class yields null after a failure naming both
    // classes, so callers treat it as missing.
    T* typed = qobject_cast<T*>(control);
    if (typed == nullptr) {
        ADD_FAILURE() << qPrintable(form.name()) << "." << qPrintable(name) << " is a "
                      << control->metaObject()->className() << ", not a "
                      << T::staticMetaObject.className();
    }
    return typed;
}

template <class T> T& requireControl(const forms::Form& form, const QString& name) {
    T* control = findControl<T>(form, name);
    if (control == nullptr) {
        // The message is the form and control joined by a dot, e.g. "Form14.Command1".
        throw std::runtime_error(QString(form.name() + QLatin1Char('.') + name).toStdString());
    }
    return *control;
}

} // namespace support
