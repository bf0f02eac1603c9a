#pragma once

#include "forms/command_button.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "forms/ref.h"
#include "forms/text_box.h"
#include "wizard/step_window.h"

namespace wizard {

// Step 1: the page's background, a colour or an image.
class Form2 final : public StepWindow {
    Q_OBJECT

public:
    explicit Form2(WizardContext& context);

    forms::Ref<forms::OptionButton> Option1{this, "Option1"};    // "Color"
    forms::Ref<forms::OptionButton> Option2{this, "Option2"};    // "Image"
    forms::Ref<forms::TextBox> Text1{this, "Text1"};             // "Source File": image address
    forms::Ref<forms::TextBox> Text2{this, "Text2"};             // "HEX Code": colour code
    forms::Ref<forms::Frame> Frame1{this, "Frame1"};             // "Source File"
    forms::Ref<forms::Frame> Frame2{this, "Frame2"};             // "HEX Code"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Next>>"
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "..." in "HEX Code"
    forms::Ref<forms::CommandButton> Command3{this, "Command3"}; // "..." in "Source File"
    // The preview controls that the options recolour.
    forms::Ref<forms::PictureBox> Picture1{this, "Picture1"};
    forms::Ref<forms::PictureBox> Picture3{this, "Picture3"};
    forms::Ref<forms::PictureBox> Picture4{this, "Picture4"};
    forms::Ref<forms::Label> Label6{this, "Label6"};
    forms::Ref<forms::TextBox> Text5{this, "Text5"};
    forms::Ref<forms::Label> Label4{this, "Label4"};
    forms::Ref<forms::Label> Label5{this, "Label5"};

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    // "..." in "HEX Code": the colour picker.
    void Command1_Click();
    // "..." in "Source File": the URL constructor.
    void Command3_Click();
    void CaptureStep();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
};

} // namespace wizard
