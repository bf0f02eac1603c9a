/*
 * Builds and drives one application per test run: the constructor gives it a fixed clock and logs
 * every form's load and unload into events. The navigation helpers chain by short-circuiting
 * calls: startAndCloseSplash, then enterWizard, then walkTo and finishFrom, and each reports false
 * at the first click or check that fails. Dialog results are imitated by writing the shared state,
 * asking the application to deliver it, and then showing and closing a throwaway modal form. The
 * free describe function flattens the state record into name-to-text pairs, and differences
 * compares two such maps.
 */
#include "wizard_run.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTime>
#include <QWidget>

#include "forms/control.h"
#include "forms/dir_list_box.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "save/htmlsave.h"
#include "state/wizard_state.h"
#include "support/files.h"
#include "wizard/form1.h"
#include "wizard/form10.h"
#include "wizard/step_window.h"

namespace {

// Passed to the application as its clock; it gives the same moment on every call.
QDateTime fixedMoment() {
    return QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7));
}

// The kind prefix tells the number 24 apart from the text "24"; an empty value has no text, so it
// is reported as a bare word.
QString describe(const state::Value& value) {
    if (value.isEmpty()) {
        return QStringLiteral("empty");
    }
    return (value.isNumber() ? QStringLiteral("number:") : QStringLiteral("text:")) +
           value.toText();
}

// Used for fields held as a plain QString, which are always reported as text: an empty one gives
// "text:" rather than "empty".
QString describe(const QString& text) {
    return QStringLiteral("text:") + text;
}

} // namespace

WizardRun::WizardRun()
    : app(&fixedMoment) {
    // Only forms that the runtime holds at construction are connected, so a form made later, such
    // as returnFromDialog's dialog, leaves no entries.
    for (forms::Form* form : app.runtime().forms()) {
        const QString name = form->name();
        // The form is the connection's context object, so the connection ends with the form; the
        // name is captured by value.
        QObject::connect(form, &forms::Form::loaded, form,
                         [this, name] { events.append(name + QStringLiteral(".Load")); });
        QObject::connect(form, &forms::Form::unloaded, form,
                         [this, name] { events.append(name + QStringLiteral(".Unload")); });
    }
}

bool WizardRun::startAndCloseSplash() {
    // Success also needs the splash to be unloaded by the click, not merely hidden.
    app.start();
    return support::click(app.window<wizard::Form10>(), QStringLiteral("Picture1")) &&
           !app.window<wizard::Form10>().isLoaded();
}

bool WizardRun::enterWizard() {
    return startAndCloseSplash() &&
           support::click(app.window<wizard::Form1>(), QStringLiteral("Command1")) &&
           app.window<wizard::Form2>().isVisible();
}

bool WizardRun::walkTo(int number) {
    if (!enterWizard()) {
        return false;
    }
    // Clicks Next on steps 1 to number-1, so walkTo(1) clicks nothing and walkTo(3) clicks on
    // steps 1 and 2, then checks that step 3 is visible.
    for (int current = 1; current < number; ++current) {
        if (!next(current)) {
            return false;
        }
    }
    return step(number).isVisible();
}

bool WizardRun::reachCompletion() {
    return walkTo(8) && finishFrom(8);
}

bool WizardRun::finishFrom(int number) {
    // The last click is Next on step 8 ("Finish!"), which brings up the save window; finishFrom(9)
    // clicks nothing.
    for (; number <= 8; ++number) {
        if (!next(number)) {
            return false;
        }
    }
    save::htmlsave& save = app.window<save::htmlsave>();
    // Points the save window's folder list at the temporary folder before saving, then requires
    // the completion window to be the only visible window.
    return save.Dir1->setPath(QDir::cleanPath(pages.path())) &&
           support::click(save, QStringLiteral("Command1")) &&
           visibleWindows() == QStringList({"Form9"});
}

QByteArray WizardRun::savedPage() const {
    // Only this file name is read; a page saved under any other name is not seen.
    return support::contentOf(QDir(pages.path()).filePath(QStringLiteral("untitled.htm")));
}

forms::Form& WizardRun::step(int number) const {
    // Step numbers start at 1 and the context's list starts at 0, so step 1 is the first entry.
    return *app.wizardContext().steps.at(number - 1);
}

QString WizardRun::backButton(int step) {
    // Only step 5, Form55, names its back button Command3; every other step uses Command1.
    return step == 5 ? QStringLiteral("Command3") : QStringLiteral("Command1");
}

QStringList WizardRun::visibleWindows() const {
    return support::visibleWindowNames(app.runtime());
}

QStringList WizardRun::visibleStepWindows() const {
    QStringList names;
    // Names come in the order of the wizard's step list, which is not necessarily the order of
    // visibleWindows().
    for (const wizard::StepWindow* window : app.wizardContext().steps) {
        if (window->isVisible()) {
            names.append(window->name());
        }
    }
    return names;
}

bool WizardRun::choose(const forms::Form& window, const QString& button) {
    const forms::Control* control = support::findControl(window, button);
    // Returns false without clicking when the window has no control of that name; the click is 7
    // pixels from the left edge, halfway down.
    return control != nullptr &&
           support::clickAt(window, button, QPoint(7, control->widget()->height() / 2));
}

void WizardRun::pickColor(int red, int green, int blue, const QString& code) {
    // The fields are written before delivery so that the delivery reads the new colour.
    state::WizardState& s = app.state();
    s.PageRed = red;
    s.PageGreen = green;
    s.PageBlue = blue;
    s.ColorCode = code;
    app.deliveries().deliverColorCode();
    returnFromDialog();
}

void WizardRun::buildUrl(int step, const QString& url) {
    // The URL is stored under its step number before delivery, which reads the stored value.
    app.state().StepUrl[step] = url;
    app.deliveries().deliverStepUrl(step);
    returnFromDialog();
}

void WizardRun::returnFromDialog() {
    // A local form on the application's runtime: it is shown modally, unloaded, then destroyed
    // when the function returns.
    forms::Form dialog(app.runtime(),
                       {QStringLiteral("Dialog"), QStringLiteral("Dialog"), 600, 600, 3000, 2000});
    dialog.showModal();
    dialog.unload();
}

QMap<QString, QString> describe(const state::WizardState& s) {
    QMap<QString, QString> fields;
// The macro turns the field's name into the key and picks the Value or QString overload of
// describe by the field's type.
#define KALMORA_FIELD(name) fields.insert(QStringLiteral(#name), describe(s.name))
    KALMORA_FIELD(BodyTag);
    KALMORA_FIELD(PageRed);
    KALMORA_FIELD(PageGreen);
    KALMORA_FIELD(PageBlue);
    KALMORA_FIELD(SavedRed);
    KALMORA_FIELD(SavedGreen);
    KALMORA_FIELD(SavedBlue);
    KALMORA_FIELD(HeadingText);
    KALMORA_FIELD(HeadingImage);
    KALMORA_FIELD(HeadingSize);
    KALMORA_FIELD(HeadingIsText);
    KALMORA_FIELD(HeadingCentered);
    KALMORA_FIELD(RuleWanted);
    KALMORA_FIELD(ContentText);
    KALMORA_FIELD(AlignWord);
    KALMORA_FIELD(ImageSource);
    KALMORA_FIELD(MediaSource);
    KALMORA_FIELD(MediaWidth);
    KALMORA_FIELD(MediaHeight);
    KALMORA_FIELD(AuthorName);
    KALMORA_FIELD(AuthorEmail);
    KALMORA_FIELD(LinkText);
    KALMORA_FIELD(LinkUrl);
    KALMORA_FIELD(BackgroundChoice);
    KALMORA_FIELD(HeadingChoice);
    KALMORA_FIELD(RuleChoice);
    KALMORA_FIELD(AlignChoice);
    KALMORA_FIELD(LinkChoice);
    KALMORA_FIELD(ImageChoice);
    KALMORA_FIELD(MediaChoice);
    KALMORA_FIELD(AuthorChoice);
    KALMORA_FIELD(ColorCode);
    KALMORA_FIELD(LocalFileRef);
    KALMORA_FIELD(BuiltUrl);
    KALMORA_FIELD(CurrentStep);
    KALMORA_FIELD(PageText);
    KALMORA_FIELD(FilePath);
    KALMORA_FIELD(SplashShown);
    KALMORA_FIELD(ImportText);
#undef KALMORA_FIELD
    // Each step's URL gets its own key, such as "StepUrl[3]".
    for (int step : state::StepUrls::Steps) {
        fields.insert(QStringLiteral("StepUrl[%1]").arg(step), describe(s.StepUrl[step]));
    }
    return fields;
}

// Keys missing from second compare as an empty string; keys only in second are listed with "-":
// first {A: number:1} and second {A: number:2, B: text:x} give "A: number:1 | number:2" and "B: -
// | text:x".
QStringList differences(const QMap<QString, QString>& first, const QMap<QString, QString>& second) {
    QStringList found;
    for (auto it = first.begin(); it != first.end(); ++it) {
        if (second.value(it.key()) != it.value()) {
            found.append(it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" | ") +
                         second.value(it.key()));
        }
    }
    for (auto it = second.begin(); it != second.end(); ++it) {
        if (!first.contains(it.key())) {
            found.append(it.key() + QStringLiteral(": - | ") + it.value());
        }
    }
    return found;
}
