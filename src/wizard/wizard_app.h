#pragma once

#include <memory>
#include <vector>

#include "state/clock.h"
#include "state/dialog_deliveries.h"
#include "state/wizard_state.h"

namespace forms {
class Form;
class Runtime;
} // namespace forms

namespace state {
class htmlsave;
} // namespace state

namespace wizard {

class Form1;
class Form10;
class Form2;
class Form3;
class Form4;
class Form5;
class Form55;
class Form6;
class Form7;
class Form8;
class Form9;
class StepWindow;

// The program as one object: the window runtime, the record that the windows share, the clock
// and exactly one instance of every window. Windows reach the record and each other through it.
// Tests make a fresh one per test.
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

    Form1& form1() const { return *form1_; }
    Form10& form10() const { return *form10_; }
    Form2& form2() const { return *form2_; }
    Form3& form3() const { return *form3_; }
    Form4& form4() const { return *form4_; }
    Form5& form5() const { return *form5_; }
    Form55& form55() const { return *form55_; }
    Form6& form6() const { return *form6_; }
    Form7& form7() const { return *form7_; }
    Form8& form8() const { return *form8_; }
    Form9& form9() const { return *form9_; }
    state::htmlsave& htmlsave() const { return *htmlsave_; }

    // The eight step windows in step order.
    std::vector<StepWindow*> stepWindows() const;
    // The windows that the welcome window loads at start, in this order.
    std::vector<forms::Form*> preloadList() const;
    // The windows that the welcome window's unload unloads, in this order.
    std::vector<forms::Form*> closeAllList() const;

private:
    std::unique_ptr<forms::Runtime> runtime_;
    state::WizardState state_;
    state::Clock clock_;
    state::DialogDeliveries deliveries_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form10> form10_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<Form4> form4_;
    std::unique_ptr<Form5> form5_;
    std::unique_ptr<Form55> form55_;
    std::unique_ptr<Form6> form6_;
    std::unique_ptr<Form7> form7_;
    std::unique_ptr<Form8> form8_;
    std::unique_ptr<Form9> form9_;
    std::unique_ptr<state::htmlsave> htmlsave_;
};

} // namespace wizard
