#pragma once

#include <functional>
#include <vector>

#include <QStringList>

#include "forms/definition.h"
#include "forms/form.h"

// A window for the layer's tests: it writes every window event into a shared log
// ("A.Load", "B.Activate", ...) and runs an optional hook for each, so that a test can script
// what a handler does.
class LoggingForm final : public forms::Form {
public:
    LoggingForm(forms::Runtime& runtime, forms::FormDef definition, QStringList& log);

    std::function<void()> onLoad;
    std::function<void()> onActivate;
    std::function<void(bool& cancel)> onUnload;
    std::function<void()> onClick;

    // A window definition with a button Command1 and a text box Text1.
    static forms::FormDef definition(const QString& name);
    // A window 6000 x 4500 twips with the given controls.
    static forms::FormDef definition(const QString& name, std::vector<forms::ControlDef> controls);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    void Form_Click() override;

private:
    void write(const char* event);
    QStringList* log_;
};
