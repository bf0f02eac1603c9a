/*
 * Builds the completion window's layout: a message, three address labels, and the "Done" and "Our
 * Products" buttons. The layout is held in one static definition that is returned by reference.
 */
#include "wizard/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"

namespace wizard {

using forms::Color;
using forms::ControlClass;
using forms::msSansSerif;

namespace {

// The download addresses are drawn like links but are plain labels.
forms::ControlSettings downloadAddress() {
    // The third font argument is the same underline flag the preview's link label uses. Form9
    // connects no handler to these labels.
    return {.font = msSansSerif(12, false, true), .foreColor = Color::rgb(0, 0, 255)};
}

// No preview panel is appended, so the definition is returned straight from the initializer. Tab
// indexes 0 to 5 are each used once.
forms::FormDef makeDefinition() {
    return {
        .name = "Form9",
        .caption = "Homepage Complete",
        .left = 1140,
        .top = 1245,
        .width = 7320,
        .height = 4680,
        .font = msSansSerif(12),
        .icon = pictures::ProgramIcon,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Label1", ControlClass::Label, "", 600, 240, 6255, 1575,
                "Congratulations! You have just finished creating your own homepage. You may "
                "want to do some HTML editing by using a word processor or a dedicated HTML "
                "editor. We recommend you to use our Dunfrel HTML Editor for this purpose. At "
                "present, you can download this editor at:",
                {.foreColor = Color::rgb(0, 0, 128)}},
            {1, "Command1", ControlClass::CommandButton, "", 1800, 3840, 1695, 495, "Done"},
            {2, "Label2", ControlClass::Label, "", 480, 2160, 6255, 375,
                "http://www.kalmora.example/download/dunfrel.zip",
                downloadAddress()},
            {3, "Label3", ControlClass::Label, "", 480, 2640, 6615, 375,
                "http://mirror.kalmora.example/dunfrel/dunfrel.zip",
                downloadAddress()},
            {4, "Label4", ControlClass::Label, "", 600, 3120, 5895, 375,
                "ftp://ftp.kalmora.example/pub/dunfrel/dunfrel.zip",
                downloadAddress()},
            {5, "Command2", ControlClass::CommandButton, "", 3720, 3840, 1695, 495,
                "Our Products"},
        },
        // clang-format on
    };
}

} // namespace

// Built on the first call and shared by every later call.
const forms::FormDef& form9Definition() {
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace wizard
