/*
 * Declares the image step window. Its controls are bound by name to the layout from
 * form6Definition, and its handlers keep ImageChoice and ImageSource in the shared state.
 */
#pragma once

#include "forms/command_button.h"
#include "forms/frame.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "forms/ref.h"
#include "forms/text_box.h"
#include "wizard/step_window.h"

namespace wizard {

// Step 6: an image.
class Form6 final : public StepWindow {
    Q_OBJECT

public:
    explicit Form6(WizardContext& context);

    forms::Ref<forms::OptionButton> Option1{this, "Option1"};    // "Yes"
    forms::Ref<forms::OptionButton> Option2{this, "Option2"};    // "No"
    forms::Ref<forms::TextBox> Text1{this, "Text1"};             // "Source File"
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "<<Back"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Next>>"
    forms::Ref<forms::CommandButton> Command3{this, "Command3"}; // "..."
    forms::Ref<forms::Frame> Frame1{this, "Frame1"};             // "Source File"
    forms::Ref<forms::PictureBox> Picture5{this, "Picture5"};    // the preview's placeholder

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    // "...": the URL constructor.
    void Command3_Click();
    // Writes ImageChoice and ImageSource from the options and Text1. Both navigation handlers call
    // it before moving.
    void CaptureStep();
    void Command1_Click();
    void Command2_Click();
    // Option1_Click and Option2_Click each ignore a click unless their own button ends up set.
    void Option1_Click();
    void Option2_Click();
};

} // namespace wizard
