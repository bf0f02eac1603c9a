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

// Step 7: a multimedia object with its width and height.
class Form7 final : public StepWindow {
    Q_OBJECT

public:
    explicit Form7(WizardContext& context);

    forms::Ref<forms::OptionButton> Option1{this, "Option1"};    // "Yes"
    forms::Ref<forms::OptionButton> Option2{this, "Option2"};    // "No"
    forms::Ref<forms::TextBox> Text1{this, "Text1"};             // "Source File"
    forms::Ref<forms::TextBox> Text2{this, "Text2"};             // "Width"
    forms::Ref<forms::TextBox> Text3{this, "Text3"};             // "Height"
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "<<Back"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Next>>"
    forms::Ref<forms::CommandButton> Command3{this, "Command3"}; // "..."
    forms::Ref<forms::Frame> Frame1{this, "Frame1"};             // "Source File"
    forms::Ref<forms::Label> Label2{this, "Label2"};             // "Width"
    forms::Ref<forms::Label> Label3{this, "Label3"};             // "Height"
    forms::Ref<forms::Label> Label7{this, "Label7"};             // "pixels" after the width
    forms::Ref<forms::Label> Label8{this, "Label8"};             // "pixels" after the height
    forms::Ref<forms::PictureBox> Picture6{this, "Picture6"};    // the preview's placeholder

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    // "...": the URL constructor.
    void Command3_Click();
    void CaptureStep();
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void enableLabels(bool enabled);
};

} // namespace wizard
