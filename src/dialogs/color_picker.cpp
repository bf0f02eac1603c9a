#include "dialogs/color_picker.h"

#include "dialogs/definitions.h"
#include "state/dialog_deliveries.h"
#include "state/wizard_state.h"

namespace dialogs {

color_picker::color_picker(forms::Runtime& runtime, state::WizardState& wizard,
                           state::DialogDeliveries& deliveries)
    : forms::Form(runtime, colorPickerDefinition())
    , wizard_(&wizard)
    , deliveries_(&deliveries) {
    // Loaded at its first opening, it stays loaded, hidden, until the program ends.
    setClosesWithProgram(true);
}

QString color_picker::colorCode(int red, int green, int blue) {
    const auto hex = [](int component) {
        return QStringLiteral("%1").arg(component, 2, 16, QLatin1Char('0')).toUpper();
    };
    return QLatin1Char('#') + hex(red) + hex(green) + hex(blue);
}

void color_picker::connectEvents() {
    connect(HScroll1, &forms::HScrollBar::Change, this, &color_picker::HScroll1_Change);
    connect(HScroll1, &forms::HScrollBar::Scroll, this, &color_picker::HScroll1_Scroll);
    connect(HScroll2, &forms::HScrollBar::Change, this, &color_picker::HScroll2_Change);
    connect(HScroll2, &forms::HScrollBar::Scroll, this, &color_picker::HScroll2_Scroll);
    connect(HScroll3, &forms::HScrollBar::Change, this, &color_picker::HScroll3_Change);
    connect(HScroll3, &forms::HScrollBar::Scroll, this, &color_picker::HScroll3_Scroll);
    connect(Command1, &forms::CommandButton::Click, this, &color_picker::Command1_Click);
}

// Whatever step 1 did with the components meanwhile, they follow the bars again. The value
// boxes keep what they show.
void color_picker::Form_Activate() {
    wizard_->PageRed = HScroll1->value();
    wizard_->PageGreen = HScroll2->value();
    wizard_->PageBlue = HScroll3->value();
    paintSwatch();
}

// "OK" is the only way out, so that every opening ends with a colour code written anew. The
// end of the program closes the picker without asking.
void color_picker::Form_Unload(bool& cancel) {
    cancel = true;
}

void color_picker::HScroll1_Change() {
    takeComponent(*HScroll1, wizard_->PageRed, *Text1);
}

void color_picker::HScroll1_Scroll() {
    takeComponent(*HScroll1, wizard_->PageRed, *Text1);
}

void color_picker::HScroll2_Change() {
    takeComponent(*HScroll2, wizard_->PageGreen, *Text2);
}

void color_picker::HScroll2_Scroll() {
    takeComponent(*HScroll2, wizard_->PageGreen, *Text2);
}

void color_picker::HScroll3_Change() {
    takeComponent(*HScroll3, wizard_->PageBlue, *Text3);
}

void color_picker::HScroll3_Scroll() {
    takeComponent(*HScroll3, wizard_->PageBlue, *Text3);
}

// A bar's value becomes its colour component, the swatch's colour and the value box's number.
void color_picker::takeComponent(const forms::HScrollBar& bar, state::Value& component,
                                 forms::TextBox& valueBox) {
    component = bar.value();
    paintSwatch();
    valueBox.setText(QString::number(bar.value()));
}

void color_picker::paintSwatch() {
    Picture1->setBackColor(forms::Color::rgb(wizard_->PageRed.toInt(), wizard_->PageGreen.toInt(),
                                             wizard_->PageBlue.toInt()));
}

void color_picker::Command1_Click() {
    wizard_->ColorCode =
        colorCode(wizard_->PageRed.toInt(), wizard_->PageGreen.toInt(), wizard_->PageBlue.toInt());
    deliveries_->deliverColorCode();
    hide();
}

} // namespace dialogs
