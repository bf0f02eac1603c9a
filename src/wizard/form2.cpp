#include "wizard/form2.h"

#include "state/dialog_deliveries.h"
#include "state/wizard_state.h"
#include "wizard/definitions.h"
#include "wizard/page_color.h"
#include "wizard/preview.h"
#include "wizard/wizard_context.h"

namespace wizard {

Form2::Form2(WizardContext& context)
    : StepWindow(context, form2Definition(), 1) {}

void Form2::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &Form2::Command1_Click);
    connect(Command3, &forms::CommandButton::Click, this, &Form2::Command3_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form2::Command2_Click);
    connect(Option1, &forms::OptionButton::Click, this, &Form2::Option1_Click);
    connect(Option2, &forms::OptionButton::Click, this, &Form2::Option2_Click);
}

// The first load handler of the preload list: the colour components that step 2's load
// handler reads are set here.
void Form2::Form_Load() {
    state::WizardState& s = state();
    s.ColorCode = QString();
    s.PageRed = 192;
    s.PageGreen = 192;
    s.PageBlue = 192;
    s.SavedRed = 192;
    s.SavedGreen = 192;
    s.SavedBlue = 192;
    s.HeadingSize = 24;
    s.BackgroundChoice = 1;
    s.CurrentStep = 1;
}

// A box is filled from a dialog only when that dialog has delivered a new result: a colour
// code or address typed by hand survives coming back to the step.
void Form2::Form_Activate() {
    if (context().deliveries.takeColorCode()) {
        Text2->setText(state().ColorCode);
    }
    takeDeliveredUrl(*Text1);
    setCurrentStep();
    RenderPreview(*this, state());
}

// "Color": the colour chosen before "Image" comes back from the saved copy.
void Form2::Option1_Click() {
    state::WizardState& s = state();
    s.PageRed = s.SavedRed;
    s.PageGreen = s.SavedGreen;
    s.PageBlue = s.SavedBlue;
    Frame2->setEnabled(true);
    Frame1->setEnabled(false);
    const forms::Color page = pageColor(s);
    Picture3->setBackColor(page);
    Picture4->setBackColor(page);
    Label6->setBackColor(page);
    Text5->setBackColor(page);
    Label4->setBackColor(page);
    Label5->setBackColor(page);
    Picture1->setBackColor(page);
    s.BackgroundChoice = 1;
}

// "Image": the colour is kept in the saved copy and the preview turns a neutral grey. Only a
// change of selection runs this, so a second click cannot overwrite the saved copy with grey.
void Form2::Option2_Click() {
    state::WizardState& s = state();
    s.SavedRed = s.PageRed;
    s.SavedGreen = s.PageGreen;
    s.SavedBlue = s.PageBlue;
    s.PageRed = 192;
    s.PageGreen = 192;
    s.PageBlue = 192;
    Frame1->setEnabled(true);
    Frame2->setEnabled(false);
    const forms::Color face = forms::Color::system(forms::Color::Role::ButtonFace);
    Picture1->setBackColor(face);
    Picture3->setBackColor(face);
    Picture4->setBackColor(face);
    Label6->setBackColor(face);
    Text5->setBackColor(face);
    Label4->setBackColor(face);
    Label5->setBackColor(face);
    s.BackgroundChoice = 2;
}

void Form2::CaptureStep() {
    state::WizardState& s = state();
    if (Option1->value()) {
        s.BackgroundChoice = 1;
        s.BodyTag = QStringLiteral("<BODY BGCOLOR=\"") + Text2->text() + QStringLiteral("\">");
    } else {
        s.BackgroundChoice = 2;
        s.BodyTag = QStringLiteral("<BODY BACKGROUND=\"") + Text1->text() + QStringLiteral("\">");
    }
}

void Form2::Command2_Click() {
    CaptureStep();
    moveForward();
}

void Form2::Command1_Click() {
    openModal(context().colorPicker);
}

void Form2::Command3_Click() {
    openModal(context().urlConstructor);
}

} // namespace wizard
