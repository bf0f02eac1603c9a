/*
 * Describes the registration notice as data: a flat window with the program icon and ten controls
 * in tab order, the Done button, two paragraphs, six bold address lines and a closing line of
 * thanks. form12Definition() builds it once and returns the same object for the rest of the run.
 */
#include "tour/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"

namespace tour {

using forms::ControlClass;
using forms::msSansSerif;

namespace {

// The payee and the postal address stand in bold under one another.
forms::ControlSettings addressLine() {
    // One bold 8.25-point setting shared by all six address lines keeps them alike; the other
    // labels set no font.
    return {.font = msSansSerif(8.25, true)};
}

// Tab numbers follow this list, not the label names: Label9, the top paragraph at 240, takes tab 8
// after the address, and Label8 at 3480 takes tab 9.
forms::FormDef makeDefinition() {
    return {
        .name = "Form12",
        .caption = "Registration",
        .left = 1710,
        .top = 1020,
        .width = 6240,
        .height = 4740,
        .icon = pictures::ProgramIcon,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Command1", ControlClass::CommandButton, "", 2160, 4080, 1815, 375, "Done",
                {.font = msSansSerif(9.75)}},
            {1, "Label1", ControlClass::Label, "", 120, 1080, 6015, 615,
                "   If you would like to register the Kalmora Homepage Wizard all the same, "
                "please send the registration fee of US$10 by money order or bank draft (please "
                "do not send cash), payable to Kalmora Software, to the following address:"},
            {2, "Label2", ControlClass::Label, "", 2280, 1800, 1815, 255, "Kalmora Software",
                addressLine()},
            {3, "Label3", ControlClass::Label, "", 2400, 2040, 1455, 255, "P.O. Box 4127",
                addressLine()},
            {4, "Label4", ControlClass::Label, "", 2280, 2280, 1935, 255, "Eastgate Station",
                addressLine()},
            {5, "Label5", ControlClass::Label, "", 2160, 2520, 2055, 255, "Fernwick FW4 2KL",
                addressLine()},
            {6, "Label6", ControlClass::Label, "", 2640, 2760, 1095, 255, "Westmarch",
                addressLine()},
            {7, "Label7", ControlClass::Label, "", 2400, 3000, 1695, 255, "Marren Isles.",
                addressLine()},
            {8, "Label9", ControlClass::Label, "", 120, 240, 6015, 615,
                "  The Kalmora Homepage Wizard is freeware: you may use it, and give it to your "
                "friends, free of charge for as long as you like. Registering is up to you."},
            {9, "Label8", ControlClass::Label, "", 840, 3480, 4935, 255,
                "Thank you for using the Kalmora Homepage Wizard. Have fun!"},
        },
        // clang-format on
    };
}

} // namespace

// Built once, on the first call, with initialisation C++ runs only once even across threads; later
// calls return the same reference.
const forms::FormDef& form12Definition() {
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace tour
