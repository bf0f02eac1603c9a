#pragma once

#include "forms/command_button.h"
#include "forms/option_button.h"
#include "forms/ref.h"
#include "forms/text_box.h"
#include "wizard/step_window.h"

namespace wizard {

// Step 1: the page's background, a colour or an image.
class Form2 final : public StepWindow {
    Q_OBJECT

public:
    explicit Form2(WizardApp& app);

    forms::Ref<forms::OptionButton> Option1{this, "Option1"};    // "Color"
    forms::Ref<forms::OptionButton> Option2{this, "Option2"};    // "Image"
    forms::Ref<forms::TextBox> Text1{this, "Text1"};             // "Source File": image address
    forms::Ref<forms::TextBox> Text2{this, "Text2"};             // "HEX Code": colour code
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Next>>"

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void CaptureStep();
    void Command2_Click();
};

} // namespace wizard
