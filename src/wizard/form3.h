#pragma once

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "forms/ref.h"
#include "forms/text_box.h"
#include "wizard/step_window.h"

namespace wizard {

// Step 2: the heading, a text with a size and an optional centring, or a banner image.
class Form3 final : public StepWindow {
    Q_OBJECT

public:
    explicit Form3(WizardContext& context);

    forms::Ref<forms::OptionButton> Option1{this, "Option1"};    // "Text"
    forms::Ref<forms::OptionButton> Option2{this, "Option2"};    // "Image"
    forms::Ref<forms::Frame> Frame1{this, "Frame1"};             // description, size, centring
    forms::Ref<forms::Frame> Frame2{this, "Frame2"};             // "Source File"
    forms::Ref<forms::TextBox> Text1{this, "Text1"};             // the heading's text
    forms::Ref<forms::TextBox> Text2{this, "Text2"};             // the banner image's address
    forms::Ref<forms::ComboBox> Combo1{this, "Combo1"};          // the size list
    forms::Ref<forms::CheckBox> Check1{this, "Check1"};          // "Align heading in the center"
    forms::Ref<forms::Label> Label11{this, "Label11"};           // "Description"
    forms::Ref<forms::Label> Label12{this, "Label12"};           // "Size"
    forms::Ref<forms::Label> Label6{this, "Label6"};             // the preview's heading label
    forms::Ref<forms::PictureBox> Picture2{this, "Picture2"};    // the preview's banner picture
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "<<Back"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Next>>"
    forms::Ref<forms::CommandButton> Command3{this, "Command3"}; // "..." in "Source File"

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    // "..." in "Source File": the URL constructor.
    void Command3_Click();
    void CaptureStep();
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Check1_Click();
    void Combo1_Click();
    void Text1_Change();
    void Text1_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Text1_KeyPress(int keyAscii);
    // The heading label follows the description box in the chosen size.
    void showHeadingText();
};

} // namespace wizard
