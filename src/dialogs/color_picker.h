#pragma once

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/h_scroll_bar.h"
#include "forms/picture_box.h"
#include "forms/ref.h"
#include "forms/text_box.h"

namespace state {
class DialogDeliveries;
class Value;
struct WizardState;
} // namespace state

namespace dialogs {

// Step 1's colour picker: three bars set the page colour's red, green and blue live, a swatch
// shows the colour and "OK" turns it into the colour code for step 1's "HEX Code" box. It is
// only ever hidden, so it keeps its bars between openings, and it closes with the program; its
// close box is refused.
class color_picker final : public forms::Form {
    Q_OBJECT

public:
    color_picker(forms::Runtime& runtime, state::WizardState& wizard,
                 state::DialogDeliveries& deliveries);

    forms::Ref<forms::HScrollBar> HScroll1{this, "HScroll1"};    // red
    forms::Ref<forms::HScrollBar> HScroll2{this, "HScroll2"};    // green
    forms::Ref<forms::HScrollBar> HScroll3{this, "HScroll3"};    // blue
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "OK"
    forms::Ref<forms::TextBox> Text1{this, "Text1"};             // red value
    forms::Ref<forms::TextBox> Text2{this, "Text2"};             // green value
    forms::Ref<forms::TextBox> Text3{this, "Text3"};             // blue value
    forms::Ref<forms::PictureBox> Picture1{this, "Picture1"};    // the swatch

    // "#" and two uppercase hexadecimal digits each for red, green and blue (0 to 255 each).
    static QString colorCode(int red, int green, int blue);

protected:
    void connectEvents() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

private:
    void HScroll1_Change();
    void HScroll1_Scroll();
    void HScroll2_Change();
    void HScroll2_Scroll();
    void HScroll3_Change();
    void HScroll3_Scroll();
    void Command1_Click();

    // What each bar handler does for its own bar: component, swatch, value box.
    void takeComponent(const forms::HScrollBar& bar, state::Value& component,
                       forms::TextBox& valueBox);
    void paintSwatch();

    state::WizardState* wizard_;
    state::DialogDeliveries* deliveries_;
};

} // namespace dialogs
