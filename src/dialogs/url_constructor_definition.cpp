#include "dialogs/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"

namespace dialogs {

using forms::ControlClass;
using forms::msSansSerif;
using forms::timesNewRoman;

namespace {

// The window sets no font: a control without a font of its own shows forms::defaultFont().
forms::FormDef makeDefinition() {
    return {
        .name = "url_constructor",
        .caption = "URL Constructor",
        .left = 1935,
        .top = 2385,
        .width = 6690,
        .height = 2490,
        .icon = pictures::UrlConstructorIcon,
        .appearance = forms::Appearance::ThreeD,
        // clang-format off
        .controls = {
            {0, "Option10", ControlClass::OptionButton, "", 3600, 1320, 735, 255, "None"},
            {1, "Option9", ControlClass::OptionButton, "", 3600, 960, 735, 255, "File"},
            // The target box.
            {2, "Text5", ControlClass::TextBox, "", 5400, 360, 1215, 285, ""},
            // The file-name box.
            {3, "Text4", ControlClass::TextBox, "", 3960, 360, 1335, 285, ""},
            // The port box: five characters hold every port up to 65535.
            {4, "Text3", ControlClass::TextBox, "", 3480, 360, 375, 285, "",
                {.maxLength = 5}},
            // The protocol box: only the options change it.
            {5, "Text1", ControlClass::TextBox, "", 120, 360, 1215, 285, "http://",
                {.locked = true}},
            // The domain box.
            {6, "Text2", ControlClass::TextBox, "", 1320, 360, 2055, 285, ""},
            {7, "Option1", ControlClass::OptionButton, "", 120, 960, 1575, 255, "World Wide Web",
                {.value = true}},
            {8, "Option2", ControlClass::OptionButton, "", 120, 1320, 975, 195, "FTP Site"},
            {9, "Option3", ControlClass::OptionButton, "", 120, 1680, 1215, 255, "Send E-mail"},
            {10, "Option4", ControlClass::OptionButton, "", 120, 2040, 1215, 255, "Gopher Site"},
            {11, "Option5", ControlClass::OptionButton, "", 1800, 960, 1455, 255,
                "Telnet Session"},
            {12, "Option6", ControlClass::OptionButton, "", 1800, 1320, 1695, 255,
                "Usenet Newsgroup"},
            {13, "Option7", ControlClass::OptionButton, "", 1800, 1680, 1575, 255,
                "WAIS Database"},
            {14, "Option8", ControlClass::OptionButton, "", 1800, 2040, 1095, 255, "Local Host"},
            {15, "Command1", ControlClass::CommandButton, "", 4920, 1320, 1455, 375, "OK"},
            // The separators between the boxes.
            {16, "Label8", ControlClass::Label, "", 5280, 360, 135, 255, "#",
                {.font = msSansSerif(12)}},
            {17, "Label7", ControlClass::Label, "", 3840, 360, 135, 255, "/",
                {.font = timesNewRoman(14.25)}},
            {18, "Label1", ControlClass::Label, "", 3360, 240, 135, 375, ":",
                {.font = msSansSerif(18)}},
            // The boxes' captions.
            {19, "Label6", ControlClass::Label, "", 5760, 120, 495, 255, "Target"},
            {20, "Label5", ControlClass::Label, "", 4320, 120, 855, 255, "File Name"},
            {21, "Label4", ControlClass::Label, "", 3480, 120, 375, 255, "Port"},
            {22, "Label3", ControlClass::Label, "", 1920, 120, 1095, 255, "Domain Name"},
            {23, "Label2", ControlClass::Label, "", 480, 120, 615, 255, "Protocol"},
        },
        // clang-format on
    };
}

} // namespace

const forms::FormDef& urlConstructorDefinition() {
    // Built once on the first call; every caller gets the same constant definition for the rest of
    // the run.
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace dialogs
