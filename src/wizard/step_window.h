#pragma once

#include "forms/form.h"

namespace forms {
class TextBox;
} // namespace forms

namespace state {
struct WizardState;
} // namespace state

namespace wizard {

struct WizardContext;

// What the eight step windows share: their step number, the moves to their neighbours and what
// closing one of them does. Each step window stores its own answers (CaptureStep) and draws
// its own activation.
class StepWindow : public forms::Form {
    Q_OBJECT

public:
    StepWindow(WizardContext& context, const forms::FormDef& definition, int stepNumber);

    // 1 to 8 in step order.
    int stepNumber() const { return stepNumber_; }

protected:
    WizardContext& context() const { return *context_; }
    state::WizardState& state() const;

    // "<<Back" and "Next>>": hide this window and show the previous or the next step window
    // modally (after the last step, the save window); the caller does nothing afterwards.
    void moveBack();
    void moveForward();
    // In the activation of a step with a URL box: the URL constructor's result for
    // this step replaces the box's text, but only when the constructor has delivered a new
    // one since the box was last filled from it; otherwise what the user typed stays.
    void takeDeliveredUrl(forms::TextBox& box);
    // In every step's activation, after the dialog results are taken and before the preview is
    // drawn: this window becomes the current step, the one the URL constructor writes for.
    void setCurrentStep();

    // Unloaded by a close-all list: nothing. Closed by its close box: the program ends as the
    // welcome window's "Quit" ends it, so no run goes on with no window visible.
    void Form_Unload(bool& cancel) override;

private:
    void moveTo(forms::Form* target);

    WizardContext* context_;
    int stepNumber_;
};

} // namespace wizard
