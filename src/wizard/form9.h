#pragma once

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/ref.h"

namespace wizard {

struct WizardContext;

// The completion window, shown by the save: "Done" ends the program at once. Its close box
// unloads it, and the program ends once the handlers that waited beneath it have returned.
class Form9 final : public forms::Form {
    Q_OBJECT

public:
    explicit Form9(WizardContext& context);

    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "Done"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Our Products"

protected:
    void connectEvents() override;

private:
    void Command1_Click();
    void Command2_Click();

    WizardContext* context_;
};

} // namespace wizard
