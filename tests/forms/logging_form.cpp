/*
 * Implements the test window declared in logging_form.h. Each overridden event handler first
 * appends "<name>.<event>" to the shared log through write, and then runs its hook if a test has
 * set one, so any log entries the hook adds come after the event's own entry. The two definition
 * builders give a window with fixed place and size: one has a Command1 button and a Text1 box, and
 * the other has the controls the caller passes.
 */
#include "logging_form.h"

LoggingForm::LoggingForm(forms::Runtime& runtime, forms::FormDef definition, QStringList& log)
    : forms::Form(runtime, std::move(definition))
    , log_(&log) {}

forms::FormDef LoggingForm::definition(const QString& name) {
    using forms::ControlClass;
    // Tests read back these captions. Text1 holds "start" until something is typed into it, so
    // typing "abc" at its start gives "abcstart".
    forms::FormDef form{name, name, 1500, 1500, 4500, 3000, forms::msSansSerif(8)};
    form.controls = {
        {0,
         QStringLiteral("Command1"),
         ControlClass::CommandButton,
         {},
         120,
         120,
         1455,
         375,
         QStringLiteral("Press")},
        {1,
         QStringLiteral("Text1"),
         ControlClass::TextBox,
         {},
         120,
         720,
         2895,
         315,
         QStringLiteral("start")},
    };
    return form;
}

forms::FormDef LoggingForm::definition(const QString& name,
                                       std::vector<forms::ControlDef> controls) {
    forms::FormDef form{name, name, 1500, 1500, 6000, 4500, forms::msSansSerif(8)};
    form.controls = std::move(controls);
    return form;
}

void LoggingForm::write(const char* event) {
    // log_ holds the address of the list given to the constructor, so that list must outlive the
    // form.
    log_->append(name() + QLatin1Char('.') + QLatin1String(event));
}

void LoggingForm::Form_Load() {
    write("Load");
    if (onLoad) {
        onLoad();
    }
}

void LoggingForm::Form_Activate() {
    write("Activate");
    if (onActivate) {
        onActivate();
    }
}

// The hook receives the same cancel flag that the handler was given, so a test can change it.
void LoggingForm::Form_Unload(bool& cancel) {
    write("Unload");
    if (onUnload) {
        onUnload(cancel);
    }
}

void LoggingForm::Form_Click() {
    write("Click");
    if (onClick) {
        onClick();
    }
}
