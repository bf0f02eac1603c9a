#pragma once

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/ref.h"

namespace wizard {

struct WizardContext;

// The welcome window: loaded and shown at start, it preloads the wizard's windows, shows the
// splash once, starts the wizard with "Yes!" and closes every window when it is unloaded.
class Form1 final : public forms::Form {
    Q_OBJECT

public:
    explicit Form1(WizardContext& context);

    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "Yes!"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Quit"
    forms::Ref<forms::CommandButton> Command3{this, "Command3"}; // "How To Register"

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    WizardContext* context_;
};

} // namespace wizard
