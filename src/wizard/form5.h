#pragma once

#include "forms/command_button.h"
#include "forms/option_button.h"
#include "forms/ref.h"
#include "forms/text_box.h"
#include "wizard/step_window.h"

namespace wizard {

// Step 4: the text content and its alignment.
class Form5 final : public StepWindow {
    Q_OBJECT

public:
    explicit Form5(WizardContext& context);

    forms::Ref<forms::TextBox> Text1{this, "Text1"};             // the content box
    forms::Ref<forms::OptionButton> Option1{this, "Option1"};    // "Left"
    forms::Ref<forms::OptionButton> Option2{this, "Option2"};    // "Center"
    forms::Ref<forms::OptionButton> Option3{this, "Option3"};    // "Right"
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "<<Back"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Next>>"
    forms::Ref<forms::CommandButton> Command3{this, "Command3"}; // "Import From Text File"
    forms::Ref<forms::TextBox> Text5{this, "Text5"};             // the preview's text box

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    // "Import From Text File": the text importer, which puts the file's text into Text1.
    void Command3_Click();
    void CaptureStep();
    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Text1_Change();
    void Text1_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Text1_KeyPress(int keyAscii);
    // Moves the preview text box to the left edge of an alignment (1, 2, 3).
    void alignContent(int choice);
};

} // namespace wizard
