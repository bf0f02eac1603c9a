#include "dialog_fixture.h"

namespace dialogs {
namespace {

forms::FormDef stepDefinition() {
    return {
        .name = "Step",
        .caption = "Step",
        .left = 600,
        .top = 600,
        .width = 6000,
        .height = 4500,
        .controls = {{0,
                      "Text1",
                      forms::ControlClass::TextBox,
                      "",
                      120,
                      120,
                      5000,
                      3000,
                      "",
                      {.multiLine = true, .scrollBars = forms::ScrollBars::Vertical}}},
    };
}

} // namespace

StepStandIn::StepStandIn(forms::Runtime& runtime, state::WizardState& wizard)
    : forms::Form(runtime, stepDefinition())
    , wizard_(&wizard) {}

void StepStandIn::connectEvents() {
    connect(Text1, &forms::TextBox::Change, this, &StepStandIn::Text1_Change);
}

void StepStandIn::Form_Activate() {
    ++activations;
}

void StepStandIn::Text1_Change() {
    wizard_->ContentText = Text1->text();
}

void DialogFixture::SetUp() {
    ASSERT_TRUE(disk.isValid());
    step.show();
}

QString DialogFixture::diskPath(const QString& name) const {
    // An empty name gives the cleaned directory itself; any other name gives that entry's path
    // inside it.
    return name.isEmpty() ? QDir::cleanPath(disk.path()) : QDir(disk.path()).filePath(name);
}

} // namespace dialogs
