#include "wizard/form8.h"

#include "state/page_builder.h"
#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/page_color.h"
#include "wizard/preview.h"
#include "wizard/wizard_context.h"

namespace wizard {

Form8::Form8(WizardContext& context)
    : StepWindow(context, form8Definition(), 8) {}

void Form8::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form8::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form8::Command2_Click);
    connect(Option1, &forms::OptionButton::Click, this, &Form8::Option1_Click);
    connect(Option2, &forms::OptionButton::Click, this, &Form8::Option2_Click);
    connect(Text1, &forms::TextBox::Change, this, &Form8::Text1_Change);
    connect(Text1, &forms::TextBox::KeyDown, this, &Form8::Text1_KeyDown);
    connect(Text1, &forms::TextBox::KeyPress, this, &Form8::Text1_KeyPress);
    connect(Text2, &forms::TextBox::Change, this, &Form8::Text2_Change);
    connect(Text2, &forms::TextBox::KeyDown, this, &Form8::Text2_KeyDown);
    connect(Text2, &forms::TextBox::KeyPress, this, &Form8::Text2_KeyPress);
}

void Form8::Form_Load() {
    state().AuthorChoice = 2;
}

void Form8::Form_Activate() {
    setCurrentStep();
    RenderPreview(*this, state());
}

// "Yes" gives the rule box and the author labels the current page colour before it shows them.
void Form8::Option1_Click() {
    if (!Option1->value()) {
        return;
    }
    state().AuthorChoice = 1;
    Frame1->setEnabled(true);
    const forms::Color page = pageColor(state());
    Picture4->setBackColor(page);
    Picture4->setVisible(true);
    Label4->setBackColor(page);
    Label4->setVisible(true);
    Label5->setBackColor(page);
    Label5->setVisible(true);
    Label12->setEnabled(true);
    Label13->setEnabled(true);
}

void Form8::Option2_Click() {
    if (!Option2->value()) {
        return;
    }
    state().AuthorChoice = 2;
    Frame1->setEnabled(false);
    Picture4->setVisible(false);
    Label4->setVisible(false);
    Label5->setVisible(false);
    Label12->setEnabled(false);
    Label13->setEnabled(false);
}

void Form8::Text1_Change() {
    mirror(*Text1, *Label4);
}

// Key down and key press come before the key acts: the label gets the text it already shows,
// and the Change that follows the edit brings the new text.
void Form8::Text1_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    Q_UNUSED(key);
    Q_UNUSED(modifiers);
    mirror(*Text1, *Label4);
}

void Form8::Text1_KeyPress(int keyAscii) {
    Q_UNUSED(keyAscii);
    mirror(*Text1, *Label4);
}

void Form8::Text2_Change() {
    mirror(*Text2, *Label5);
}

void Form8::Text2_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    Q_UNUSED(key);
    Q_UNUSED(modifiers);
    mirror(*Text2, *Label5);
}

void Form8::Text2_KeyPress(int keyAscii) {
    Q_UNUSED(keyAscii);
    mirror(*Text2, *Label5);
}

void Form8::mirror(const forms::TextBox& box, forms::Label& label) {
    label.setCaption(box.text());
    label.setBackColor(pageColor(state()));
}

void Form8::CaptureStep() {
    state::WizardState& s = state();
    if (Option1->value()) {
        s.AuthorChoice = 1;
        s.AuthorName = Text1->text();
        s.AuthorEmail = Text2->text();
    } else {
        s.AuthorChoice = 2;
        s.AuthorName = QString();
        s.AuthorEmail = QString();
    }
}

void Form8::Command1_Click() {
    CaptureStep();
    moveBack();
}

// "Finish!": the save window never leads back to the steps, so the line breaks of the text
// content are converted exactly once.
void Form8::Command2_Click() {
    CaptureStep();
    state::ConvertLineBreaks(state());
    moveForward();
}

} // namespace wizard
