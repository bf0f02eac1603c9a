/*
 * Builds the horizontal-line step's layout once. It holds a question label, the "Yes" and "No"
 * options with "No" set, the two navigation buttons and the shared preview panel. The window's
 * controls take the numbers 0 to 4, and the panel's take 5 to 15.
 */
#include "wizard/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"
#include "wizard/navigation_buttons.h"
#include "wizard/preview_panel_definition.h"

namespace wizard {

using forms::Color;
using forms::ControlClass;
using forms::msSansSerif;

namespace {

// The window font is underlined, so every control that shows text carries its own regular
// font; the underline shows nowhere.
forms::FormDef makeDefinition() {
    // Each text control repeats msSansSerif(12) itself, and the navigation buttons get it through
    // the helpers' last argument.
    forms::FormDef definition{
        .name = "Form4",
        .caption = "Step 3 - Horizontal Line",
        .left = 1035,
        .top = 570,
        .width = 8160,
        .height = 6030,
        .font = msSansSerif(12, false, true),
        .icon = pictures::ProgramIcon,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Label1", ControlClass::Label, "", 240, 240, 3255, 975,
                "Do you want to insert a horizontal line after the heading?",
                {.font = msSansSerif(12), .foreColor = Color::rgb(0, 0, 255)}},
            {1, "Option1", ControlClass::OptionButton, "", 240, 2280, 855, 300, "Yes",
                {.font = msSansSerif(12)}},
            {2, "Option2", ControlClass::OptionButton, "", 240, 2880, 855, 300, "No",
                {.font = msSansSerif(12), .value = true}},
            // Navigation.
            backButton(3, "Command1", {.font = msSansSerif(12)}),
            forwardButton(4, "Next>>", {.font = msSansSerif(12)}),
        },
        // clang-format on
    };
    // Among the step layouts shown, only this one passes label10Underlined, and it sets it to
    // false. That fits the underlined window font described above.
    appendPreviewPanel(definition.controls,
                       {.picture1 = 5,
                        .label6 = 14,
                        .picture2 = 11,
                        .picture3 = 7,
                        .text5 = 15,
                        .label10 = 10,
                        .picture5 = 13,
                        .picture6 = 12,
                        .picture4 = 6,
                        .label4 = 9,
                        .label5 = 8},
                       {.label10Underlined = false});
    return definition;
}

} // namespace

const forms::FormDef& form4Definition() {
    // Built on the first call only. Later calls return the same object, which stays valid for the
    // rest of the program.
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace wizard
