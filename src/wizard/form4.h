#pragma once

#include "forms/command_button.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "forms/ref.h"
#include "wizard/step_window.h"

namespace wizard {

// Step 3: whether a horizontal line follows the heading.
class Form4 final : public StepWindow {
    Q_OBJECT

public:
    explicit Form4(WizardContext& context);

    forms::Ref<forms::OptionButton> Option1{this, "Option1"};    // "Yes"
    forms::Ref<forms::OptionButton> Option2{this, "Option2"};    // "No"
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "<<Back"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Next>>"
    forms::Ref<forms::PictureBox> Picture3{this, "Picture3"};    // the preview's rule box

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void CaptureStep();
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
};

} // namespace wizard
