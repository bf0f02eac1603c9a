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

// Step 8: the author's name and e-mail address; "Finish!" leads to the save window.
class Form8 final : public StepWindow {
    Q_OBJECT

public:
    explicit Form8(WizardContext& context);

    forms::Ref<forms::OptionButton> Option1{this, "Option1"};    // "Yes"
    forms::Ref<forms::OptionButton> Option2{this, "Option2"};    // "No"
    forms::Ref<forms::TextBox> Text1{this, "Text1"};             // "Name"
    forms::Ref<forms::TextBox> Text2{this, "Text2"};             // "E-Mail"
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "<<Back"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Finish!"
    forms::Ref<forms::Frame> Frame1{this, "Frame1"};             // name and e-mail
    forms::Ref<forms::Label> Label12{this, "Label12"};           // "Name"
    forms::Ref<forms::Label> Label13{this, "Label13"};           // "E-Mail"
    // The preview's rule box and author labels.
    forms::Ref<forms::PictureBox> Picture4{this, "Picture4"};
    forms::Ref<forms::Label> Label4{this, "Label4"};
    forms::Ref<forms::Label> Label5{this, "Label5"};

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
    void Text1_Change();
    void Text1_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Text1_KeyPress(int keyAscii);
    void Text2_Change();
    void Text2_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Text2_KeyPress(int keyAscii);
    // An author label shows the whole text of its box on the page colour.
    void mirror(const forms::TextBox& box, forms::Label& label);
};

} // namespace wizard
