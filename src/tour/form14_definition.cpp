/*
 * Describes the professional edition's feature menu as a form definition: window geometry and
 * icon, three labels, the eighteen feature buttons and the download button. makeDefinition()
 * assembles it once, and form14Definition() hands it out by reference to Form14's constructor,
 * which passes it on to forms::Form. Form14 finds its buttons by the names given here, so renaming
 * a control here means renaming it in Form14::featureButtons() or in its Command4 reference too.
 */
#include "tour/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"
#include "tour/download_page.h"

namespace tour {

using forms::Color;
using forms::ControlClass;

namespace {

// Each control row reads: tab index, name, class, container (empty for the form itself), left,
// top, width, height, caption, then optional properties.
forms::FormDef makeDefinition() {
    // Label2's caption is joined with whatever downloadSiteName() returns when this first runs. In
    // the button grid each row sits 240 below the one above but is 255 tall, so neighbours overlap
    // by 15: Command1 spans 2580 to 2835 and Command2 starts at 2820. The right column starts at
    // 3300, 15 before the left column's edge at 480 + 2835 = 3315. Command4 keeps tab index 21,
    // after every feature button.
    return {
        .name = "Form14",
        .caption = "Dunfrel Pro HTML Editor",
        .left = 1485,
        .top = 570,
        .width = 6690,
        .height = 5535,
        .icon = pictures::TourIcon,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Label1", ControlClass::Label, "", 420, 300, 5835, 435,
                "Try A Powerful HTML Editor!!!",
                {.font = forms::Font{"AntiquaLightSSK", 15.75, true, false, true},
                 .foreColor = Color::rgb(0, 0, 128),
                 .alignment = forms::Alignment::Center}},
            {1, "Label2", ControlClass::Label, "", 60, 1020, 6555, 735,
                " The Professional version of Dunfrel is out!!! Get your latest copy now from "
                "the " + downloadSiteName() + " Software Library!",
                {.font = forms::msSansSerif(12), .foreColor = Color::rgb(0, 0, 192)}},
            {2, "Label3", ControlClass::Label, "", 1920, 2100, 2535, 195,
                "Features in the Pro version:",
                {.font = forms::msSansSerif(9.75), .foreColor = Color::rgb(0, 64, 0)}},
            // The feature buttons: two columns of nine, each button one pixel over its
            // neighbours, so that they share their border lines.
            {3, "Command1", ControlClass::CommandButton, "", 480, 2580, 2835, 255,
                "Customisable Tag Coloring"},
            {4, "Command2", ControlClass::CommandButton, "", 480, 2820, 2835, 255,
                "Table Previewer"},
            {5, "Command5", ControlClass::CommandButton, "", 480, 3060, 2835, 255,
                "Image Previewer"},
            {6, "Command6", ControlClass::CommandButton, "", 480, 3300, 2835, 255,
                "Marquee Previewer"},
            {7, "Command7", ControlClass::CommandButton, "", 480, 3540, 2835, 255,
                "Bookmark Importer"},
            {8, "Command8", ControlClass::CommandButton, "", 480, 3780, 2835, 255,
                "Strip HTML Tags"},
            {9, "Command9", ControlClass::CommandButton, "", 480, 4020, 2835, 255,
                "Convert Extended Characters"},
            {10, "Command10", ControlClass::CommandButton, "", 480, 4260, 2835, 255,
                "Internal Document Previewer"},
            {11, "Command11", ControlClass::CommandButton, "", 480, 4500, 2835, 255,
                "Link View"},
            {12, "Command12", ControlClass::CommandButton, "", 3300, 2580, 2835, 255,
                "HTML Compliance Test"},
            {13, "Command13", ControlClass::CommandButton, "", 3300, 2820, 2835, 255,
                "Template Importer"},
            {14, "Command14", ControlClass::CommandButton, "", 3300, 3060, 2835, 255,
                "Quick Tags"},
            {15, "Command15", ControlClass::CommandButton, "", 3300, 3300, 2835, 255,
                "Customised Tags"},
            {16, "Command16", ControlClass::CommandButton, "", 3300, 3540, 2835, 255,
                "JavaScript Code"},
            {17, "Command17", ControlClass::CommandButton, "", 3300, 3780, 2835, 255,
                "Multimedia Wizard"},
            {18, "Command18", ControlClass::CommandButton, "", 3300, 4020, 2835, 255,
                "Create Table Of Contents"},
            {19, "Command19", ControlClass::CommandButton, "", 3300, 4260, 2835, 255,
                "Project Support"},
            {20, "Command20", ControlClass::CommandButton, "", 3300, 4500, 2835, 255,
                "User Options"},
            {21, "Command4", ControlClass::CommandButton, "", 2040, 4980, 2595, 375,
                "Download Now!!!"},
        },
        // clang-format on
    };
}

} // namespace

// The function-local static is built on the first call, only once even if calls race, and the same
// object is returned for the rest of the run.
const forms::FormDef& form14Definition() {
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace tour
