#include "wizard/form3.h"

#include <array>

#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/page_color.h"
#include "wizard/preview.h"
#include "wizard/wizard_context.h"

namespace wizard {

namespace {

// The heading size in points that each item of the size list stands for, in list order.
constexpr std::array HeadingSizes = {24, 18, 14, 12, 10, 8};

} // namespace

Form3::Form3(WizardContext& context)
    : StepWindow(context, form3Definition(), 2) {}

void Form3::connectEvents() {
    connect(Command3, &forms::CommandButton::Click, this, &Form3::Command3_Click);
    connect(Command1, &forms::CommandButton::Click, this, &Form3::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form3::Command2_Click);
    connect(Option1, &forms::OptionButton::Click, this, &Form3::Option1_Click);
    connect(Option2, &forms::OptionButton::Click, this, &Form3::Option2_Click);
    connect(Check1, &forms::CheckBox::Click, this, &Form3::Check1_Click);
    connect(Combo1, &forms::ComboBox::Click, this, &Form3::Combo1_Click);
    connect(Text1, &forms::TextBox::Change, this, &Form3::Text1_Change);
    connect(Text1, &forms::TextBox::KeyDown, this, &Form3::Text1_KeyDown);
    connect(Text1, &forms::TextBox::KeyPress, this, &Form3::Text1_KeyPress);
}

// Runs after step 1's load handler, so the page colour is already set.
void Form3::Form_Load() {
    Frame1->setEnabled(true);
    Frame2->setEnabled(false);
    Label11->setEnabled(true);
    Label12->setEnabled(true);
    Label6->setVisible(true);
    Picture2->setVisible(false);
    Label6->setBackColor(pageColor(state()));
    state().HeadingChoice = 1;
}

void Form3::Form_Activate() {
    takeDeliveredUrl(*Text2);
    setCurrentStep();
    RenderPreview(*this, state());
}

// "Text": the heading label comes back as it was before "Image"; its caption, size and
// alignment are left alone, and so are the description box, the size list and the check box.
void Form3::Option1_Click() {
    Frame1->setEnabled(true);
    Frame2->setEnabled(false);
    Label11->setEnabled(true);
    Label12->setEnabled(true);
    Check1->setEnabled(true);
    Label6->setVisible(true);
    Label6->setBackColor(pageColor(state()));
    Picture2->setVisible(false);
    state().HeadingChoice = 1;
}

// "Image": the banner takes the heading's place.
void Form3::Option2_Click() {
    Frame1->setEnabled(false);
    Frame2->setEnabled(true);
    Label11->setEnabled(false);
    Label12->setEnabled(false);
    Check1->setEnabled(false);
    Label6->setVisible(false);
    Picture2->setVisible(true);
    state().HeadingChoice = 2;
}

void Form3::Check1_Click() {
    if (Check1->value()) {
        state().HeadingCentered = 1;
        Label6->setAlignment(forms::Alignment::Center);
    } else {
        state().HeadingCentered = 0;
        Label6->setAlignment(forms::Alignment::Left);
    }
}

// Only an item chosen from the list sets the size; text typed into the list's box raises no
// click and changes nothing.
void Form3::Combo1_Click() {
    const int index = Combo1->listIndex();
    if (index < 0 || index >= int(HeadingSizes.size())) {
        return;
    }
    state().HeadingSize = HeadingSizes[index];
    Label6->setFontSize(HeadingSizes[index]);
}

void Form3::Text1_Change() {
    showHeadingText();
}

// Before the key acts: the label gets the text it already shows; Change brings the new text.
void Form3::Text1_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    Q_UNUSED(key);
    Q_UNUSED(modifiers);
    showHeadingText();
}

void Form3::Text1_KeyPress(int keyAscii) {
    Q_UNUSED(keyAscii);
    showHeadingText();
}

// HeadingSize holds the empty text after the step was left with "Image"; the label then keeps
// the size it has, the one last chosen from the list.
void Form3::showHeadingText() {
    if (state().HeadingSize.isNumber()) {
        Label6->setFontSize(state().HeadingSize.toNumber());
    }
    Label6->setCaption(Text1->text());
}

void Form3::CaptureStep() {
    state::WizardState& s = state();
    if (Option1->value()) {
        s.HeadingChoice = 1;
        s.HeadingIsText = 1;
        s.HeadingText = Text1->text();
        // The size as the heading label reports it, a single-precision number.
        s.HeadingSize = double(float(Label6->fontSize()));
        s.HeadingImage = QString();
        if (Check1->value()) {
            s.HeadingCentered = 1;
            Label6->setAlignment(forms::Alignment::Center);
        } else {
            s.HeadingCentered = 0;
            Label6->setAlignment(forms::Alignment::Left);
        }
    } else {
        // HeadingCentered and the heading label's alignment stay as they are.
        s.HeadingChoice = 2;
        s.HeadingIsText = 0;
        s.HeadingText = QString();
        s.HeadingSize = QString();
        s.HeadingImage = Text2->text();
    }
}

void Form3::Command1_Click() {
    CaptureStep();
    moveBack();
}

void Form3::Command2_Click() {
    CaptureStep();
    moveForward();
}

void Form3::Command3_Click() {
    openModal(context().urlConstructor);
}

} // namespace wizard
