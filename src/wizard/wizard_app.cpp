/*
 * Builds the program as one object: the runtime first, then one instance of each window, each
 * given this object, and last the save window, which receives only the runtime, the shared record
 * and the clock. The constructor body gives the save window the windows it cannot reach itself,
 * and the three list methods fix the orders for steps, preloading and unloading.
 */
#include "wizard/wizard_app.h"

#include "forms/form.h"
#include "forms/runtime.h"
#include "state/htmlsave.h"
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

namespace wizard {

// Members start in declaration order, so the runtime exists before any window, and state_ and
// clock_ exist before the save window takes them.
WizardApp::WizardApp(state::Clock clock)
    : runtime_(std::make_unique<forms::Runtime>())
    , clock_(std::move(clock))
    , form1_(std::make_unique<Form1>(*this))
    , form10_(std::make_unique<Form10>(*this))
    , form2_(std::make_unique<Form2>(*this))
    , form3_(std::make_unique<Form3>(*this))
    , form4_(std::make_unique<Form4>(*this))
    , form5_(std::make_unique<Form5>(*this))
    , form55_(std::make_unique<Form55>(*this))
    , form6_(std::make_unique<Form6>(*this))
    , form7_(std::make_unique<Form7>(*this))
    , form8_(std::make_unique<Form8>(*this))
    , form9_(std::make_unique<Form9>(*this))
    , htmlsave_(std::make_unique<state::htmlsave>(*runtime_, state_, clock_)) {
    // The save window knows none of the wizard's windows: they are handed to it here.
    htmlsave_->setCloseAllList({form1_.get(), form2_.get(), form3_.get(), form4_.get(),
                                form5_.get(), form55_.get(), form6_.get(), form7_.get(),
                                form8_.get(), htmlsave_.get()});
    // Form9 and Form10 are left out of the save window's list above; Form9 is instead the window
    // the save window shows when it finishes.
    htmlsave_->setCompletionWindow(form9_.get());
}

// Out of line, where the window classes are complete; members go in reverse order, so every
// window goes before the runtime that it is registered with.
WizardApp::~WizardApp() = default;

void WizardApp::start() {
    form1_->load();
    form1_->show();
}

// Step n sits at index n - 1: Form2 is step 1, and Form55 comes between Form5 and Form6 as step 5.
std::vector<StepWindow*> WizardApp::stepWindows() const {
    return {form2_.get(),  form3_.get(), form4_.get(), form5_.get(),
            form55_.get(), form6_.get(), form7_.get(), form8_.get()};
}

std::vector<forms::Form*> WizardApp::preloadList() const {
    return {form2_.get(), form3_.get(), form4_.get(), form5_.get(), form55_.get(),
            form6_.get(), form7_.get(), form8_.get(), form9_.get(), htmlsave_.get()};
}

// The step windows go first, and the welcome window and the save window go last.
std::vector<forms::Form*> WizardApp::closeAllList() const {
    return {form2_.get(),  form3_.get(),  form4_.get(), form5_.get(),
            form55_.get(), form6_.get(),  form7_.get(), form8_.get(),
            form9_.get(),  form10_.get(), form1_.get(), htmlsave_.get()};
}

} // namespace wizard
