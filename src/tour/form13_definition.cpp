/*
 * Describes the products window as data: a three-column table with a header row of Product,
 * Description and Internet Site, one row per product holding a coloured name, a description and
 * two or three blue download addresses, and the button into the feature menu. Eight line controls
 * with no tab index draw the grid. form13Definition() builds the definition once and returns the
 * same object on every call.
 */
#include "tour/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"

namespace tour {

using forms::Color;
using forms::ControlClass;
using forms::msSansSerif;
using forms::NoTab;

namespace {

// A download address drawn like a link, though a plain label; the blank after one of its "/"
// is where the label wraps it onto its second line.
forms::ControlSettings address() {
    // Not bold, with the third font flag set, in blue; Form13 connects no handler to these labels,
    // so the look is all they carry. Their 3015 width makes the label break the address at that
    // blank.
    return {.font = msSansSerif(9.75, false, true), .foreColor = Color::rgb(0, 0, 255)};
}

// Sets only the text colour; the font is left unset here, unlike productName().
forms::ControlSettings textColor(int red, int green, int blue) {
    return {.foreColor = Color::rgb(red, green, blue)};
}

// Product names are 12-point, larger than the window's 9.75, each row in its own colour.
forms::ControlSettings productName(int red, int green, int blue) {
    return {.font = msSansSerif(12), .foreColor = Color::rgb(red, green, blue)};
}

// The grid's horizontal lines at 360, 2280, 4680 and 6120 bound the rows, and its vertical lines
// at 0, 1560, 5400 and 8880 bound the columns; the second row's name, description and first
// address all start at top 2400. Command1 sits in the first row's name column, at 1440 just under
// Label1, which ends at 480 + 915 = 1395. Tab order follows this list rather than the label
// numbers: Label15 and Label16 take tabs 13 and 14, Label14 takes 15.
forms::FormDef makeDefinition() {
    return {
        .name = "Form13",
        .caption = "Our Products",
        .left = 330,
        .top = 405,
        .width = 8970,
        .height = 6195,
        .font = msSansSerif(9.75),
        .icon = pictures::ProgramIcon,
        .appearance = forms::Appearance::Flat,
        // clang-format off
        .controls = {
            {0, "Label1", ControlClass::Label, "", 240, 480, 1095, 915, "Dunfrel HTML Editor",
                productName(0, 0, 192)},
            {1, "Label2", ControlClass::Label, "", 1800, 360, 15, 255, "Label2"},
            {2, "Label3", ControlClass::Label, "", 360, 120, 855, 255, "Product",
                textColor(64, 0, 0)},
            {3, "Label4", ControlClass::Label, "", 3000, 120, 1095, 255, "Description",
                textColor(0, 64, 0)},
            {4, "Label5", ControlClass::Label, "", 6600, 120, 1095, 375, "Internet Site",
                textColor(0, 64, 64)},
            {5, "Label6", ControlClass::Label, "", 1920, 480, 3375, 1695,
                "HTML editor that edits color and handles projects. It suuports most of the "
                "commonly used HTML tags and comes with a table constructor, form constructor, "
                "and frame constructor that lets you create your homepages with ease.",
                textColor(0, 0, 128)},
            {6, "Label7", ControlClass::Label, "", 120, 2400, 1335, 255, "Corvix",
                productName(128, 0, 128)},
            {7, "Label8", ControlClass::Label, "", 5640, 480, 3015, 615,
                "http://www.kalmora.example/ download/dunfrel.zip", address()},
            {8, "Label9", ControlClass::Label, "", 5640, 1680, 3015, 615,
                "http://mirror.kalmora.example/ dunfrel/dunfrel.zip", address()},
            {9, "Label10", ControlClass::Label, "", 5640, 1080, 3015, 495,
                "ftp://ftp.kalmora.example/pub/ dunfrel/dunfrel.zip", address()},
            {10, "Label11", ControlClass::Label, "", 1920, 2400, 3375, 2175,
                "A utility that estimates your Internet access cost as you surf the Net. You can "
                "set your own critical level of spending after which Gravenor will let you know "
                "you have exceeded your limit. The Gravenor appears in the minimised window so "
                "you can see it all the time. An indicator light shows how close you are to the "
                "critical level.",
                textColor(128, 0, 0)},
            {11, "Label12", ControlClass::Label, "", 1920, 4800, 3375, 1215,
                "An alternative to your browser's bookmark. Stores URLs, passwords, and e-mail "
                "addresses and links them together so you'll know which password is used at "
                "which web sites",
                textColor(0, 64, 0)},
            {12, "Label13", ControlClass::Label, "", 240, 4800, 975, 255, "Holmtree",
                productName(128, 64, 0)},
            {13, "Label15", ControlClass::Label, "", 5640, 4800, 3015, 495,
                "http://www.kalmora.example/ download/holmtree.zip", address()},
            {14, "Label16", ControlClass::Label, "", 5640, 5400, 3015, 495,
                "http://mirror.kalmora.example/ holmtree/holmtree.zip", address()},
            {15, "Label14", ControlClass::Label, "", 5640, 2400, 3015, 615,
                "http://www.kalmora.example/ download/corvix.zip", address()},
            {16, "Label17", ControlClass::Label, "", 5640, 3000, 2895, 615,
                "ftp://ftp.kalmora.example/pub/ corvix/corvix.zip", address()},
            {17, "Command1", ControlClass::CommandButton, "", 60, 1440, 1455, 795,
                "New!!! Check out the Pro version!!!"},
            // The table's grid.
            {NoTab, "Line1", ControlClass::Line, "", 0, 360, 8880, 360},
            {NoTab, "Line4", ControlClass::Line, "", 0, 2280, 8880, 2280},
            {NoTab, "Line5", ControlClass::Line, "", 0, 4680, 8880, 4680},
            {NoTab, "Line6", ControlClass::Line, "", 0, 6120, 8880, 6120},
            {NoTab, "Line7", ControlClass::Line, "", 0, 6120, 0, 360},
            {NoTab, "Line3", ControlClass::Line, "", 1560, 6120, 1560, 360},
            {NoTab, "Line2", ControlClass::Line, "", 5400, 6120, 5400, 360},
            {NoTab, "Line8", ControlClass::Line, "", 8880, 6120, 8880, 360},
        },
        // clang-format on
    };
}

} // namespace

// Built once, on the first call, by a function-local static; every later call returns the same
// definition.
const forms::FormDef& form13Definition() {
    static const forms::FormDef definition = makeDefinition();
    return definition;
}

} // namespace tour
