#include "app/window_registry.h"

#include "app/wizard_app.h"
#include "forms/form.h"
#include "save/htmlsave.h"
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

namespace app {

namespace {

// A window of the wizard's own layer: it takes what the application object hands the wizard.
template <class Window> std::unique_ptr<forms::Form> wizardWindow(WizardApp& app) {
    return std::make_unique<Window>(app.wizardContext());
}

std::unique_ptr<forms::Form> saveWindow(WizardApp& app) {
    return std::make_unique<save::htmlsave>(app.runtime(), app.state(), app.clock());
}

} // namespace

const std::vector<WindowRow>& windowRegistry() {
    // clang-format off
    static const std::vector<WindowRow> rows{
        // name        make                          preload  closed by welcome  by save  step
        {"Form1",      wizardWindow<wizard::Form1>,  0,       11,                1,       0},
        {"Form10",     wizardWindow<wizard::Form10>, 0,       10,                0,       0},
        {"Form2",      wizardWindow<wizard::Form2>,  1,       1,                 2,       1},
        {"Form3",      wizardWindow<wizard::Form3>,  2,       2,                 3,       2},
        {"Form4",      wizardWindow<wizard::Form4>,  3,       3,                 4,       3},
        {"Form5",      wizardWindow<wizard::Form5>,  4,       4,                 5,       4},
        {"Form55",     wizardWindow<wizard::Form55>, 5,       5,                 6,       5},
        {"Form6",      wizardWindow<wizard::Form6>,  6,       6,                 7,       6},
        {"Form7",      wizardWindow<wizard::Form7>,  7,       7,                 8,       7},
        {"Form8",      wizardWindow<wizard::Form8>,  8,       8,                 9,       8},
        {"Form9",      wizardWindow<wizard::Form9>,  9,       9,                 0,       0},
        {"htmlsave",   saveWindow,                   10,      12,                10,      0},
    };
    // clang-format on
    return rows;
}

} // namespace app
