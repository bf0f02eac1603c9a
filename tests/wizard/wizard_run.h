#pragma once

#include <ostream>

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "app/wizard_app.h"
#include "forms/definition.h"
#include "support/form_driver.h"
#include "wizard/form1.h"
#include "wizard/form10.h"
#include "wizard/form2.h"
#include "wizard/form3.h"
#include "wizard/form4.h"
#include "wizard/form5.h"
#include "wizard/form55.h"
#include "wizard/form6.h"
#include "wizard/form7.h"
#include "wizard/form8.h"
#include "wizard/form9.h"

namespace forms {
class Form;

// Lets GoogleTest print colours readably in failure messages.
inline void PrintTo(const Color& color, std::ostream* out) {
    if (color.role != Color::Role::Rgb) {
        *out << "system colour " << static_cast<int>(color.role);
        return;
    }
    *out << '(' << color.red << ',' << color.green << ',' << color.blue << ')';
}
} // namespace forms

namespace state {
struct WizardState;
} // namespace state

// One run of the wizard for a test: a fresh application object with a fixed clock, a probe that
// sees the program end, and a log of every window load and unload ("Form2.Load",
// "htmlsave.Unload") in the order they happen. The helpers move through the wizard the way a
// person does, by clicking the real buttons.
class WizardRun final {
public:
    WizardRun();

    app::WizardApp app;
    support::RuntimeProbe probe{app.runtime()};
    QStringList events;
    QTemporaryDir pages; // where reachCompletion() saves the page

    // Starts the program and closes the splash with a click on its picture.
    bool startAndCloseSplash();
    // ... then "Yes!": step 1 is shown.
    bool enterWizard();
    // ... then "Next>>" until the step window of that number is shown.
    bool walkTo(int step);
    // Walks to the save window and saves the page into a temporary folder with "Save Now": the
    // completion window is then all that is shown.
    bool reachCompletion();
    // The same from the step window of that number, which is shown, on with "Next>>".
    bool finishFrom(int step);
    // The page that reachCompletion() or finishFrom() saved.
    QByteArray savedPage() const;

    forms::Form& step(int number) const;
    // The window's "<<Back" and "Next>>" (or "Finish!") buttons.
    static QString backButton(int step);
    static QString forwardButton() { return QStringLiteral("Command2"); }
    bool back(int step) { return support::click(this->step(step), backButton(step)); }
    bool next(int step) { return support::click(this->step(step), forwardButton()); }

    // A click on the round or square mark of an option button or check box, where a person
    // clicks.
    static bool choose(const forms::Form& window, const QString& button);

    // The names of the visible windows of the program, in the runtime's order.
    QStringList visibleWindows() const;
    QStringList visibleStepWindows() const;

    // What a dialog's OK and closing do to the step window that opened it: the dialog leaves
    // its result in the record and delivers it, then a small stand-in window is shown modally
    // over the active step window and closed, so that the step window becomes active again.
    void pickColor(int red, int green, int blue, const QString& code);
    void buildUrl(int step, const QString& url);
    // Only the stand-in's showing and closing: the step window becomes active again.
    void returnFromDialog();
};

// Every field of the record as "kind:text" (empty, number:24, text:left), keyed by the field's
// name, so that two records compare field by field and a failure names the field.
QMap<QString, QString> describe(const state::WizardState& state);
// The fields in which two descriptions differ, as "Field: first | second".
QStringList differences(const QMap<QString, QString>& first, const QMap<QString, QString>& second);
