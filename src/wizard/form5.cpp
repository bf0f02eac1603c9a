/*
 * Runs the content step. Text1's text is copied into the preview's Text5 on every change and key
 * event. The alignment options move Text5 and store AlignChoice at once. Back or Next writes the
 * text, AlignChoice and AlignWord to the shared state; AlignWord is set only when the step is
 * left. Loading presets AlignChoice to 2, which matches the "Center" option set in the layout.
 */
#include "wizard/form5.h"

#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/page_color.h"
#include "wizard/preview.h"
#include "wizard/wizard_context.h"

namespace wizard {

Form5::Form5(WizardContext& context)
    : StepWindow(context, form5Definition(), 4) {}

void Form5::connectEvents() {
    connect(Command3, &forms::CommandButton::Click, this, &Form5::Command3_Click);
    connect(Command1, &forms::CommandButton::Click, this, &Form5::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form5::Command2_Click);
    connect(Option1, &forms::OptionButton::Click, this, &Form5::Option1_Click);
    connect(Option2, &forms::OptionButton::Click, this, &Form5::Option2_Click);
    connect(Option3, &forms::OptionButton::Click, this, &Form5::Option3_Click);
    connect(Text1, &forms::TextBox::Change, this, &Form5::Text1_Change);
    connect(Text1, &forms::TextBox::KeyDown, this, &Form5::Text1_KeyDown);
    connect(Text1, &forms::TextBox::KeyPress, this, &Form5::Text1_KeyPress);
}

void Form5::Form_Load() {
    state().AlignChoice = 2;
}

void Form5::Form_Activate() {
    setCurrentStep();
    RenderPreview(*this, state());
}

void Form5::Option1_Click() {
    alignContent(1);
}

void Form5::Option2_Click() {
    alignContent(2);
}

void Form5::Option3_Click() {
    alignContent(3);
}

void Form5::alignContent(int choice) {
    state().AlignChoice = choice;
    // choice runs from 1 to 3, but the array index starts at zero, so "Center" (2) takes
    // PreviewContentLefts[1]. Each move also resets the box's background to the page colour.
    Text5->setLeft(PreviewContentLefts[choice - 1]);
    Text5->setBackColor(pageColor(state()));
}

// Every edit, typed or set from code, reaches the preview and the record at once.
void Form5::Text1_Change() {
    Text5->setText(Text1->text());
    state().ContentText = Text1->text();
}

// Before the key acts: the preview gets the text it already shows; Change brings the new text.
void Form5::Text1_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    Q_UNUSED(key);
    Q_UNUSED(modifiers);
    Text5->setText(Text1->text());
}

void Form5::Text1_KeyPress(int keyAscii) {
    Q_UNUSED(keyAscii);
    Text5->setText(Text1->text());
}

void Form5::CaptureStep() {
    state::WizardState& s = state();
    s.ContentText = Text1->text();
    // The options are exclusive, so the last branch stands for "Right". AlignChoice 1, 2 and 3
    // pair with "left", "center" and "right".
    if (Option1->value()) {
        s.AlignChoice = 1;
        s.AlignWord = "left";
    } else if (Option2->value()) {
        s.AlignChoice = 2;
        s.AlignWord = "center";
    } else {
        s.AlignChoice = 3;
        s.AlignWord = "right";
    }
}

void Form5::Command1_Click() {
    CaptureStep();
    moveBack();
}

void Form5::Command2_Click() {
    CaptureStep();
    moveForward();
}

void Form5::Command3_Click() {
    // Nothing is stored here. Imported text reaches the state through Text1_Change once the
    // importer puts it into Text1.
    openModal(context().textImporter);
}

} // namespace wizard
