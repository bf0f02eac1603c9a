/*
 * Lays out the welcome window: the welcome picture on the right, two labels of text and the three
 * buttons that Form1 binds as Command1 to Command3. form1Definition() builds it once and returns
 * the same object on every call.
 */
#include "wizard/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"

namespace wizard {

using forms::Appearance;
using forms::Color;
using forms::ControlClass;

namespace {

forms::FormDef makeDefinition() {
    // The text column stays left of the picture: Label2 ends at 120 + 3255 = 3375, before the
    // picture starts at 3600. "How To Register" spans 240 to 3255, the same width as "Yes!" and
    // "Quit" together, which end at 1800 + 1455 = 3255.
    return {
        .name = "Form1",
        .caption = "Kalmora Homepage Wizard",
        .left = 1080,
        .top = 525,
        .width = 8145,
        .height = 6000,
        .font = forms::msSansSerif(12),
        .icon = pictures::ProgramIcon,
        .appearance = Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Picture1", ControlClass::PictureBox, "", 3600, 120, 4455, 5775, "",
                {.picture = pictures::Welcome}},
            {1, "Label2", ControlClass::Label, "", 120, 240, 3255, 2775,
                "Welcome to the Kalmora Homepage Wizard. You will be creating your own homepage "
                "in 8 easy steps. Absolutely no HTML knowledge required! If you want to make "
                "any changes, just click on \"Back\" and go to back to the previous steps.",
                {.foreColor = Color::rgb(0, 0, 192)}},
            {2, "Label1", ControlClass::Label, "", 120, 3480, 2895, 615,
                "Are you ready to create your homepage?",
                {.foreColor = Color::rgb(128, 64, 0)}},
            {3, "Command1", ControlClass::CommandButton, "", 240, 4920, 1455, 375, "Yes!"},
            {4, "Command2", ControlClass::CommandButton, "", 1800, 4920, 1455, 375, "Quit"},
            {5, "Command3", ControlClass::CommandButton, "", 240, 5400, 3015, 375,
                "How To Register"},
        },
        // clang-format on
    };
}

} // namespace

const forms::FormDef& form1Definition() {
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace wizard
