/*
 * Lays out step 1: the "Color" and "Image" options, each over a frame holding a code or address
 * box and a "..." button, then the "Next>>" button and the shared preview panel added by
 * appendPreviewPanel(). The result is built once and reaches Form2's constructor through
 * form2Definition(), and Form2 finds the controls by the names given here.
 */
#include "wizard/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"
#include "wizard/preview_panel_definition.h"

namespace wizard {

using forms::Color;
using forms::ControlClass;
using forms::msSansSerif;

namespace {

forms::FormDef makeDefinition() {
    // The first number of each row is the tab index, not a position in the list. "Color" starts
    // selected and Frame1 starts disabled, the same state that Form2's "Color" handler sets. Text1
    // and Command3 sit in Frame1, and Text2 and Command1 in Frame2, at coordinates measured from
    // their frame.
    forms::FormDef definition{
        .name = "Form2",
        .caption = "Step 1 - Homepage Background",
        .left = 1080,
        .top = 585,
        .width = 8160,
        .height = 6000,
        .font = msSansSerif(12),
        .icon = pictures::ProgramIcon,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Option1", ControlClass::OptionButton, "", 120, 1440, 975, 375, "Color",
                {.value = true}},
            {1, "Label1", ControlClass::Label, "", 120, 240, 3255, 615,
                "What do you want to insert for the background?",
                {.foreColor = Color::rgb(0, 0, 192)}},
            {2, "Option2", ControlClass::OptionButton, "", 120, 3000, 1215, 375, "Image"},
            // The background image's address.
            {3, "Text1", ControlClass::TextBox, "Frame1", 120, 360, 2655, 360, "",
                {.font = msSansSerif(9.75)}},
            // The colour code.
            {4, "Text2", ControlClass::TextBox, "Frame2", 120, 360, 2655, 360, "",
                {.font = msSansSerif(9.75)}},
            {7, "Frame1", ControlClass::Frame, "", 120, 3360, 3375, 855, "Source File",
                {.enabled = false}},
            {8, "Frame2", ControlClass::Frame, "", 120, 1800, 3375, 855, "HEX Code"},
            // Opens the colour picker.
            {9, "Command1", ControlClass::CommandButton, "Frame2", 2880, 360, 375, 375, "..."},
            // Opens the URL constructor.
            {10, "Command3", ControlClass::CommandButton, "Frame1", 2880, 360, 375, 375, "..."},
            // Navigation: step 1 has no way back.
            {6, "Command2", ControlClass::CommandButton, "", 1080, 5280, 1455, 375, "Next>>"},
        },
        // clang-format on
    };
    // The panel's controls take the tab indices left free: this list uses 0 to 4 and 6 to 10, and
    // the panel takes 5 and 11 to 20, so the form's indices run from 0 to 20 with each used once.
    appendPreviewPanel(definition.controls,
                       {.picture1 = 5,
                        .label6 = 20,
                        .picture2 = 11,
                        .picture3 = 12,
                        .text5 = 16,
                        .label10 = 17,
                        .picture5 = 19,
                        .picture6 = 18,
                        .picture4 = 13,
                        .label4 = 14,
                        .label5 = 15},
                       {.text5Width = 7815});
    return definition;
}

} // namespace

const forms::FormDef& form2Definition() {
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace wizard
