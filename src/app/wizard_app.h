#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "app/window_registry.h"
#include "state/clock.h"
#include "state/dialog_deliveries.h"
#include "state/wizard_state.h"
#include "wizard/wizard_context.h"

namespace forms {
class Form;
class Runtime;
} // namespace forms

namespace app {

// The program as one object: the window runtime, the record that the windows share, the clock
// and exactly one instance of every window of the registry. It is the one place that knows every
// window; it hands each window what it may reach of the others. Tests make a fresh one per test.
class WizardApp final {
public:
    explicit WizardApp(state::Clock clock = state::systemClock());
    ~WizardApp();
    WizardApp(const WizardApp&) = delete;
    WizardApp& operator=(const WizardApp&) = delete;

    // Loads the welcome window (its load handler preloads the others) and shows it, not
    // modally; its first activation shows the splash.
    void start();

    forms::Runtime& runtime() const { return *runtime_; }
    state::WizardState& state() { return state_; }
    const state::Clock& clock() const { return clock_; }
    // The dialog results that the step windows' activations have yet to copy into their boxes.
    state::DialogDeliveries& deliveries() { return deliveries_; }
    // What the wizard's windows are handed.
    wizard::WizardContext& wizardContext() { return context_; }
    const wizard::WizardContext& wizardContext() const { return context_; }

    // The window of a registry row, by name.
    forms::Form& window(const QString& name) const;
    // The one window of that class.
    template <class Window> Window& window() const;

    // The windows that one column of the registry lists, in that column's order.
    std::vector<forms::Form*> listed(int WindowRow::*place) const;

private:
    void handOut();

    std::unique_ptr<forms::Runtime> runtime_;
    state::WizardState state_;
    state::Clock clock_;
    state::DialogDeliveries deliveries_;
    wizard::WizardContext context_;
    std::vector<std::unique_ptr<forms::Form>> windows_; // in registry order
};

template <class Window> Window& WizardApp::window() const {
    for (const std::unique_ptr<forms::Form>& window : windows_) {
        if (auto* found = dynamic_cast<Window*>(window.get())) {
            return *found;
        }
    }
    std::abort(); // every window class of the program has a row in the registry
}

} // namespace app
