/*
 * Builds the text importer's window definition once and returns that constant object on every
 * call. It lays out a file-name box, a file list filtered to "*.txt", a directory list, a drive
 * list, a one-entry filter box, OK and Cancel, and their labels. Most of these controls carry
 * their own 9.75-point MS Sans Serif font.
 */
#include "dialogs/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"

namespace dialogs {

using forms::ControlClass;
using forms::msSansSerif;

namespace {

// The window sets no font, so a control without a font of its own shows forms::defaultFont().
forms::FormDef makeDefinition() {
    // Each control row reads: index, name, class, an empty string, left, top, width, height,
    // caption or starting text, then optional settings. The name box's ".htm" does not survive
    // opening, because Form11::Form_Activate replaces it with "*.htm" at every activation.
    return {
        .name = "Form11",
        .caption = "Import From Text File",
        .left = 2040,
        .top = 510,
        .width = 5895,
        .height = 5970,
        .icon = pictures::FileWindowIcon,
        .smallIcon = pictures::FileWindowIconSmall,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            // The name box.
            {0, "Text1", ControlClass::TextBox, "", 1200, 840, 4575, 285, ".htm"},
            {1, "File1", ControlClass::FileListBox, "", 120, 1440, 2655, 2940, "",
                {.font = msSansSerif(9.75), .pattern = "*.txt"}},
            {2, "Dir1", ControlClass::DirListBox, "", 2880, 1440, 2895, 3000, "",
                {.font = msSansSerif(9.75)}},
            // The filter box: it has no handler, so the pattern stays "*.txt".
            {3, "Combo1", ControlClass::ComboBox, "", 600, 4560, 2175, 315, "Text Files (*.txt)",
                {.items = {"Text Files (*.txt)"}}},
            {4, "Drive1", ControlClass::DriveListBox, "", 3480, 4560, 2295, 315, ""},
            {5, "Command1", ControlClass::CommandButton, "", 1320, 5280, 1455, 375, "OK"},
            {6, "Command2", ControlClass::CommandButton, "", 3000, 5280, 1455, 375, "Cancel"},
            {7, "Label6", ControlClass::Label, "", 120, 240, 5175, 375,
                "Please locate the text file you wish to import.",
                {.font = msSansSerif(9.75)}},
            {8, "Label2", ControlClass::Label, "", 120, 1200, 375, 255, "File",
                {.font = msSansSerif(9.75)}},
            {9, "Label3", ControlClass::Label, "", 2880, 1200, 855, 255, "Directory",
                {.font = msSansSerif(9.75)}},
            {10, "Label4", ControlClass::Label, "", 3000, 4560, 495, 255, "Drive",
                {.font = msSansSerif(9.75)}},
            {11, "Label5", ControlClass::Label, "", 120, 840, 975, 255, "File Name",
                {.font = msSansSerif(9.75)}},
            {12, "Label1", ControlClass::Label, "", 120, 4560, 495, 255, "Filter",
                {.font = msSansSerif(9.75)}},
        },
        // clang-format on
    };
}

} // namespace

const forms::FormDef& form11Definition() {
    // Built once on the first call; every caller shares this one constant definition for the rest
    // of the run.
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace dialogs
