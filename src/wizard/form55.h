#pragma once

#include "forms/command_button.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/ref.h"
#include "forms/text_box.h"
#include "wizard/step_window.h"

namespace wizard {

// Step 5: a link to another web page.
class Form55 final : public StepWindow {
    Q_OBJECT

public:
    explicit Form55(WizardContext& context);

    forms::Ref<forms::OptionButton> Option1{this, "Option1"};    // "Yes"
    forms::Ref<forms::OptionButton> Option2{this, "Option2"};    // "No"
    forms::Ref<forms::TextBox> Text1{this, "Text1"};             // "Target URL"
    forms::Ref<forms::TextBox> Text2{this, "Text2"};             // "Description Of Link"
    forms::Ref<forms::CommandButton> Command3{this, "Command3"}; // "<<Back"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Next>>"
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "..."
    forms::Ref<forms::Frame> Frame1{this, "Frame1"};             // "Target URL"
    forms::Ref<forms::Frame> Frame2{this, "Frame2"};             // "Description Of Link"
    forms::Ref<forms::Label> Label10{this, "Label10"};           // the preview's link label

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    // "...": the URL constructor.
    void Command1_Click();
    void CaptureStep();
    void Command3_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Text2_Change();
    void Text2_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Text2_KeyPress(int keyAscii);
    // The link label shows the whole description as it stands.
    void mirrorDescription();
};

} // namespace wizard
