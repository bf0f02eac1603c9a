#pragma once

#include "forms/form.h"

namespace forms {
class TextBox;
} // namespace forms

namespace state {
struct WizardState;
} // namespace state

namespace wizard {

class WizardApp;

// What the eight step windows share: their step number, the move to a neighbour and what
// closing one of them does. Each step window stores its own answers (CaptureStep) and draws
// its own activation.
class StepWindow : public forms::Form {
    Q_OBJECT

public:
    StepWindow(WizardApp& app, const forms::FormDef& definition, int stepNumber);

    // 1 to 8 in step order.
    int stepNumber() const { return stepNumber_; }

protected:
    WizardApp& app() const { return *app_; }
    state::WizardState& state() const;

    // Hides this window and shows the target modally; the caller does nothing afterwards.
    void moveTo(forms::Form& target);
    // Item 1 of the activation of a step with a URL box: the URL constructor's result for
    // this step replaces the box's text, but only when the constructor has delivered a new
    // one since the box was last filled from it; otherwise what the user typed stays.
    void takeDeliveredUrl(forms::TextBox& box);
    // Item 2 of every activation: this window became the current step.
    void setCurrentStep();

    // Unloaded by a close-all list: nothing. Closed by its close box: the program ends as the
    // welcome window's "Quit" ends it, so no run goes on with no window visible.
    void Form_Unload(bool& cancel) override;

private:
    WizardApp* app_;
    int stepNumber_;
};

} // namespace wizard
