#pragma once

#include <QPointer>
#include <QString>

#include "forms/control.h"

namespace forms {

class Form;

// The untyped part of a typed control member: it registers itself with its window, which binds
// it to the control of that name after every build and clears it when the window unloads.
class RefBase {
public:
    RefBase(Form* form, const char* name);
    virtual ~RefBase() = default;
    RefBase(const RefBase&) = delete;
    RefBase& operator=(const RefBase&) = delete;

    const QString& name() const { return name_; }
    // Binds to the control, or clears with nullptr; false when the control has another class.
    bool bind(Control* control);
    virtual const char* className() const = 0;

protected:
    virtual bool accepts(Control* control) const = 0;
    // The bound control. Code that touches a control of a window that is not loaded loads the
    // window first; after the program has ended that is a fatal error.
    Control* resolve() const;

private:
    Form* form_;
    QString name_;
    QPointer<Control> control_;
};

// A typed member naming one control of the window's definition:
//     forms::Ref<forms::TextBox> Text1{this, "Text1"};
// It reads like a pointer: Text1->text(), connect(Text1, &forms::TextBox::Change, ...).
template <class T> class Ref final : public RefBase {
public:
    Ref(Form* form, const char* name)
        : RefBase(form, name) {}

    T* get() const { return static_cast<T*>(resolve()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    const char* className() const override { return T::staticMetaObject.className(); }

protected:
    bool accepts(Control* control) const override { return qobject_cast<T*>(control) != nullptr; }
};

} // namespace forms
