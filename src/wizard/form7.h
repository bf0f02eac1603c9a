#pragma once

#include "forms/command_button.h"
#include "forms/option_button.h"
#include "forms/ref.h"
#include "forms/text_box.h"
#include "wizard/step_window.h"

namespace wizard {

// Step 7: a multimedia object with its width and height.
class Form7 final : public StepWindow {
    Q_OBJECT

public:
    explicit Form7(WizardApp& app);

    forms::Ref<forms::OptionButton> Option1{this, "Option1"};    // "Yes"
    forms::Ref<forms::OptionButton> Option2{this, "Option2"};    // "No"
    forms::Ref<forms::TextBox> Text1{this, "Text1"};             // "Source File"
    forms::Ref<forms::TextBox> Text2{this, "Text2"};             // "Width"
    forms::Ref<forms::TextBox> Text3{this, "Text3"};             // "Height"
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "<<Back"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Next>>"

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void CaptureStep();
    void Command1_Click();
    void Command2_Click();
};

} // namespace wizard
