/*
 * Builds the local-file picker's window definition once and returns that constant object on every
 * call. It has a file list and a directory list side by side, a drive list, a filter box, OK and
 * Cancel, and labels. The filter box starts on "All Files (*.*)", which matches the file list's
 * own default of every file.
 */
#include "dialogs/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"

namespace dialogs {

using forms::ControlClass;
using forms::msSansSerif;

namespace {

// The window sets no font: the controls carry their own, and the filter box and the
// instruction show forms::defaultFont().
forms::FormDef makeDefinition() {
    // The filter box's items must match local_file's Filters captions character for character,
    // because applyFilter compares the box's text for equality. An item that differs, or any typed
    // text, leaves the file list's pattern as it was.
    return {
        .name = "local_file",
        .caption = "Local File",
        .left = 2055,
        .top = 870,
        .width = 5670,
        .height = 4950,
        .icon = pictures::FileWindowIcon,
        .smallIcon = pictures::FileWindowIconSmall,
        .appearance = forms::Appearance::ThreeD,
        // clang-format off
        .controls = {
            {0, "Drive1", ControlClass::DriveListBox, "", 3240, 3000, 2295, 360, "",
                {.font = msSansSerif(9.75)}},
            {1, "Dir1", ControlClass::DirListBox, "", 2640, 720, 2895, 2190, "",
                {.font = msSansSerif(9.75)}},
            // No pattern of its own: every file, "*.*".
            {2, "File1", ControlClass::FileListBox, "", 120, 720, 2415, 2700, "",
                {.font = msSansSerif(9.75)}},
            {3, "Command1", ControlClass::CommandButton, "", 1200, 4320, 1575, 375, "OK",
                {.font = msSansSerif(9.75)}},
            {4, "Command2", ControlClass::CommandButton, "", 2880, 4320, 1575, 375, "Cancel",
                {.font = msSansSerif(9.75)}},
            // The filter box: editable, with a drop-down list.
            {5, "Combo1", ControlClass::ComboBox, "", 720, 3600, 4815, 315, "All Files (*.*)",
                {.items = {"All Files (*.*)", "JPEG Files (*.jpg,*.jpeg)", "GIF Files (*.gif)"}}},
            {6, "Label2", ControlClass::Label, "", 120, 480, 375, 255, "File",
                {.font = msSansSerif(9.75)}},
            {7, "Label3", ControlClass::Label, "", 2640, 480, 855, 255, "Directory",
                {.font = msSansSerif(9.75)}},
            {8, "Label4", ControlClass::Label, "", 2640, 3000, 495, 255, "Drive",
                {.font = msSansSerif(9.75)}},
            {9, "Label1", ControlClass::Label, "", 120, 120, 4935, 255,
                "Please locate the file you want. "},
            {10, "Label5", ControlClass::Label, "", 120, 3600, 495, 255, "Filter",
                {.font = msSansSerif(9.75)}},
        },
        // clang-format on
    };
}

} // namespace

const forms::FormDef& localFileDefinition() {
    // Built once on the first call and shared by every later caller until the program ends.
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace dialogs
