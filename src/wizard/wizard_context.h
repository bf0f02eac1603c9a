#pragma once

#include <vector>

namespace forms {
class Form;
class Runtime;
} // namespace forms

namespace state {
class DialogDeliveries;
struct WizardState;
} // namespace state

namespace wizard {

class StepWindow;

// What the application object hands the wizard's windows: the runtime and the record that every
// window shares, the dialog results waiting for the step windows, and the windows of the run as
// the application's window registry lists them. Windows of other layers (the save window, the
// dialogs, the tour) appear here only as forms::Form, so no wizard window includes their
// headers; a window that is absent stays closed.
struct WizardContext {
    forms::Runtime& runtime;
    state::WizardState& state;
    state::DialogDeliveries& deliveries;

    // The welcome window's load loads these, hidden, in this order.
    std::vector<forms::Form*> preloadList = {};
    // The welcome window's unload unloads these, in this order.
    std::vector<forms::Form*> closeAllList = {};
    // The step windows in step order.
    std::vector<StepWindow*> steps = {};

    forms::Form* welcome = nullptr;
    forms::Form* splash = nullptr;
    forms::Form* saveWindow = nullptr; // follows the last step
    forms::Form* colorPicker = nullptr;
    forms::Form* urlConstructor = nullptr;
    forms::Form* textImporter = nullptr;
    forms::Form* registrationNotice = nullptr;
    forms::Form* products = nullptr;
};

// Shows a window of the context modally; a window the run does not have stays closed.
void openModal(forms::Form* window);

} // namespace wizard
