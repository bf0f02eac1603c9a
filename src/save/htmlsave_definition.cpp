/*
 * Describes the save window for the homepage: a name box preset to ".htm", a file list showing
 * only *.htm, *.html and *.htm3 files, a directory list, a filter box offering HTML or all files,
 * a drive list, a Save Now button, and a label for each of these. makeDefinition builds the whole
 * description as one value, and htmlsaveDefinition hands out a single shared copy built on the
 * first call. Each control row gives its index, name, class, an empty string, left, top, width,
 * height, its text, and an optional font, pattern or item list.
 */
#include "save/htmlsave_definition.h"

#include "forms/definition.h"
#include "resources/pictures.h"

namespace save {

using forms::ControlClass;
using forms::msSansSerif;

namespace {

// The window sets no font, so a control without a font of its own shows forms::defaultFont().
forms::FormDef makeDefinition() {
    // Labels stand beside or above their boxes: Label5 "File Name" spans 120 to 1095 at top 840,
    // and Text1 starts at 1200 on that same line.
    return {
        .name = "htmlsave",
        .caption = "Save HTML File",
        .left = 2220,
        .top = 570,
        .width = 5895,
        .height = 5730,
        .icon = pictures::FileWindowIcon,
        .smallIcon = pictures::FileWindowIconSmall,
        .appearance = forms::Appearance::ThreeD,
        // clang-format off
        .controls = {
            // The name box.
            {0, "Text1", ControlClass::TextBox, "", 1200, 840, 4575, 285, ".htm"},
            {1, "File1", ControlClass::FileListBox, "", 120, 1440, 2655, 2940, "",
                {.font = msSansSerif(9.75), .pattern = "*.htm;*.html;*.htm3"}},
            {2, "Dir1", ControlClass::DirListBox, "", 2880, 1440, 2895, 3000, "",
                {.font = msSansSerif(9.75)}},
            // The filter box: editable, with a drop-down list.
            {3, "Combo1", ControlClass::ComboBox, "", 600, 4560, 2175, 315,
                "HTML Files (*.htm, *.html)",
                {.items = {"HTML Files (*.htm, *.html)", "All Files (*.*)"}}},
            {4, "Drive1", ControlClass::DriveListBox, "", 3480, 4560, 2295, 315, ""},
            {5, "Command1", ControlClass::CommandButton, "", 1320, 5160, 3255, 375, "Save Now",
                {.font = msSansSerif(9.75)}},
            {6, "Label1", ControlClass::Label, "", 120, 4560, 495, 255, "Filter",
                {.font = msSansSerif(9.75)}},
            {7, "Label5", ControlClass::Label, "", 120, 840, 975, 255, "File Name",
                {.font = msSansSerif(9.75)}},
            {8, "Label4", ControlClass::Label, "", 3000, 4560, 495, 255, "Drive",
                {.font = msSansSerif(9.75)}},
            {9, "Label3", ControlClass::Label, "", 2880, 1200, 855, 255, "Directory",
                {.font = msSansSerif(9.75)}},
            {10, "Label2", ControlClass::Label, "", 120, 1200, 375, 255, "File",
                {.font = msSansSerif(9.75)}},
            {11, "Label6", ControlClass::Label, "", 120, 120, 5175, 495,
                "Please specify the name of your homepage and in which path you want it to be "
                "saved.",
                {.font = msSansSerif(9.75)}},
        },
        // clang-format on
    };
}

} // namespace

const forms::FormDef& htmlsaveDefinition() {
    // Built once, on the first call, as C++ does for function-local statics; every caller gets a
    // reference to this same object for the rest of the program's run.
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace save
