#pragma once

#include <functional>
#include <vector>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include "forms/definition.h"

class QWidget;

namespace forms {

class Control;
class FormWindow;
class RefBase;
class Runtime;

// The base of every window of the program. A window is not loaded, loaded and hidden, or
// visible; its controls exist only while it is loaded and are rebuilt from the definition at
// every load. Subclasses name their controls with Ref<> members, connect their handlers in
// connectEvents() and override the Form_ handlers they need.
// A loaded window builds its widgets when they are first needed: when it is shown, or when code
// first reaches its controls or its top-level widget. A window loaded at start and never shown
// costs no widgets; nothing that code can reach tells the difference.
class Form : public QObject {
    Q_OBJECT

public:
    Form(Runtime& runtime, FormDef definition);
    ~Form() override;

    Runtime& runtime() const { return *runtime_; }
    const FormDef& definition() const { return definition_; }
    const QString& name() const { return definition_.name; }

    bool isLoaded() const;
    bool isVisible() const;
    bool isUnloading() const { return unloading_; }
    bool isActive() const;

    // Checks the definition's pictures and runs Form_Load; nothing if already loaded. The
    // controls are built from the definition when first needed (shown, or a control or the
    // window reached), not here.
    void load();
    // Loads if needed, makes the window visible and active (Form_Activate runs in the call).
    void show();
    // As show(), and opens a modal level for the window; returns at once. The continuation
    // runs when that level ends, before the window below becomes active again.
    void showModal(std::function<void()> continuation = {});
    // Hides the window; every control keeps its value. Nothing if not loaded.
    void hide();
    // Runs Form_Unload(cancel) and, unless cancelled, destroys the controls. Nothing if the
    // window is not loaded or its unload is under way. Safe from the window's own handlers.
    void unload();

    // Windows that close with the program: while only these are loaded, the program ends.
    bool closesWithProgram() const { return closesWithProgram_; }
    void setClosesWithProgram(bool closes) { closesWithProgram_ = closes; }

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The busy pointer (hourglass) over the whole window.
    void setBusyPointer(bool busy);
    bool busyPointer() const { return busy_; }

    // The top-level widget while loaded, else nullptr.
    QWidget* window() const;
    // The control of that name while loaded, else nullptr.
    Control* control(const QString& name) const;
    // The control of that name and class, for code that cannot go on without it: a window
    // whose definition lacks it stops the program with the names.
    template <class T> T& requiredControl(const QString& name) const;
    const QHash<QString, Control*>& controls() const;

    // Whether control and window events may run now: loaded, not being built, program running.
    bool acceptsEvents() const;

Q_SIGNALS:
    // After every load (Form_Load has run) and every unload (the controls are gone); for
    // observers such as tests, never needed by the program's own handlers.
    void loaded();
    void unloaded();

protected:
    // Runs right after every build of the widgets, before any control can be touched (so
    // before Form_Load reaches one; after it when it touches none): connect the controls'
    // events here.
    virtual void connectEvents() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(bool& cancel) { Q_UNUSED(cancel); }
    virtual void Form_Click() {}

private:
    friend class FormWindow;
    friend class RefBase;
    friend class Runtime;

    void registerRef(RefBase* ref);
    void loadForAccess();
    // Builds the widgets of a loaded window that has none yet.
    void buildIfPending() const;
    void build();
    void teardown();
    QWidget* openerOnScreen() const;
    void makeVisible();
    void raiseActivate();
    void closeBoxPressed();
    void surfaceClicked();
    void closeForEnd();

    Runtime* runtime_;
    FormDef definition_;
    QString caption_;
    std::vector<RefBase*> refs_;
    QPointer<FormWindow> window_;
    QHash<QString, Control*> controls_;
    std::vector<QPointer<FormWindow>> retired_;
    bool pending_ = false; // loaded, the widgets not built yet
    bool building_ = false;
    bool unloading_ = false;
    bool closesWithProgram_ = false;
    bool busy_ = false;
};

template <class T> T& Form::requiredControl(const QString& name) const {
    T* found = qobject_cast<T*>(control(name));
    if (found == nullptr) {
        qFatal("%s: no control %s of class %s", qPrintable(this->name()), qPrintable(name),
               T::staticMetaObject.className());
    }
    return *found;
}

} // namespace forms
