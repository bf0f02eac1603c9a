#pragma once

#include "forms/command_button.h"
#include "forms/option_button.h"
#include "forms/ref.h"
#include "forms/text_box.h"
#include "wizard/step_window.h"

namespace wizard {

// Step 5: a link to another web page.
class Form55 final : public StepWindow {
    Q_OBJECT

public:
    explicit Form55(WizardApp& app);

    forms::Ref<forms::OptionButton> Option1{this, "Option1"};    // "Yes"
    forms::Ref<forms::OptionButton> Option2{this, "Option2"};    // "No"
    forms::Ref<forms::TextBox> Text1{this, "Text1"};             // "Target URL"
    forms::Ref<forms::TextBox> Text2{this, "Text2"};             // "Description Of Link"
    forms::Ref<forms::CommandButton> Command3{this, "Command3"}; // "<<Back"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Next>>"

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void CaptureStep();
    void Command3_Click();
    void Command2_Click();
};

} // namespace wizard
