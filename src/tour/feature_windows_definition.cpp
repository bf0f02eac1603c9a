/*
 * Builds the eighteen feature windows, Form15 to Form32, as plain data: each is a flat window with
 * the tour icon, a dark-red description label, sometimes a few more labels, and at most two
 * unscaled pictures. Small helpers turn a Place rectangle and a caption into a FormDef or
 * ControlDef, so each window is one call in buildFeatureWindows(). featureWindowDefinitions() runs
 * that builder once and hands every caller the same vector.
 */
#include "tour/definitions.h"

#include "forms/definition.h"
#include "resources/pictures.h"

namespace tour {

using forms::Color;
using forms::ControlClass;
using forms::ControlDef;
using forms::FormDef;

namespace {

// Left, top, width and height in the units of the definitions' coordinates, in that order, so
// {1470, 645, 6375, 5445} is a frame 6375 wide and 5445 high at (1470, 645).
struct Place {
    int left;
    int top;
    int width;
    int height;
};

// A feature window: the tour icon, a fixed frame, flat, forms::defaultFont().
FormDef featureWindow(const QString& name, const QString& caption, Place place,
                      std::vector<ControlDef> controls) {
    // Designated initialisers leave every FormDef field not named here, the font among them, at
    // its default member value; the icon name is read as Latin-1.
    return {.name = name,
            .caption = caption,
            .left = place.left,
            .top = place.top,
            .width = place.width,
            .height = place.height,
            .icon = QString::fromLatin1(pictures::TourIcon),
            .appearance = forms::Appearance::Flat,
            .controls = std::move(controls)};
}

// Label1 of every feature window: its description, in dark red, wrapped within the label.
ControlDef description(Place place, const QString& caption, forms::ControlSettings settings = {}) {
    // The dark red replaces any foreColor in the caller's settings, while the rest passes through,
    // which is how Form30 gives its description a 12-point font.
    settings.foreColor = Color::rgb(128, 0, 0);
    // Every description takes tab 0 and the name Label1, so a window's further labels start at tab
    // 1 with Label2.
    return {0,
            QStringLiteral("Label1"),
            ControlClass::Label,
            {},
            place.left,
            place.top,
            place.width,
            place.height,
            caption,
            std::move(settings)};
}

// Unlike description(), the caller picks tab and name, and the colour stays whatever settings
// give, so Form21's "becomes" keeps the default colour.
ControlDef label(int tab, const QString& name, Place place, const QString& caption,
                 forms::ControlSettings settings = {}) {
    return {tab,       name,        ControlClass::Label, {},      place.left,
            place.top, place.width, place.height,        caption, std::move(settings)};
}

// Sets only the text colour, leaving font and border at their defaults; used for the blue headings
// and navy notes.
forms::ControlSettings textColor(int red, int green, int blue) {
    return {.foreColor = Color::rgb(red, green, blue)};
}

// Form20 and Form21 show their pictures Plain, every other pictured window Bordered.
enum class Frame { Bordered, Plain };

// A picture of the editor, unscaled from the image's top left corner; a bordered image is two
// pixels wider and higher than its picture.
ControlDef picture(const QString& name, Place place, const char* file, Frame frame) {
    // Pictures get forms::NoTab and no caption; only the border and the Latin-1 file name are set.
    return {forms::NoTab,
            name,
            ControlClass::Image,
            {},
            place.left,
            place.top,
            place.width,
            place.height,
            {},
            {.border = frame == Frame::Bordered ? forms::Border::FixedSingle : forms::Border::None,
             .picture = QString::fromLatin1(file)}};
}

// Windows are pushed in name order, so index i of the result holds Form(15 + i): Form22 sits at
// index 7, matching the order definitions.h gives.
std::vector<FormDef> buildFeatureWindows() {
    std::vector<FormDef> windows;
    // Form15's pictures stack without overlapping: Image2 ends at 420 + 2190 = 2610, above Image1
    // starting at 2700.
    windows.push_back(featureWindow(
        "Form15", "Customisable Tag Coloring", {1470, 645, 6375, 5445},
        {description({2100, 120, 2115, 255}, "Choose your own tag colors!"),
         picture("Image2", {1200, 420, 4155, 2190}, pictures::Form15Image2, Frame::Bordered),
         picture("Image1", {1260, 2700, 3990, 2520}, pictures::Form15Image1, Frame::Bordered)}));
    // The picture runs past the bottom of the client area, which cuts it.
    windows.push_back(featureWindow(
        "Form16", "Table Previewer", {675, 705, 8145, 5355},
        {description({60, 60, 5355, 255}, "Preview your table before inserting the tags!"),
         picture("Image1", {360, 420, 7440, 6705}, pictures::Form16Image1, Frame::Bordered)}));
    // The label reaches past the window's right edge; its text ends well before it.
    windows.push_back(featureWindow(
        "Form17", "Image Previewer", {2160, 1305, 5505, 4800},
        {description({60, 60, 6435, 255}, "Preview images before inserting the tags!"),
         picture("Image1", {840, 360, 3675, 4260}, pictures::Form17Image1, Frame::Bordered)}));
    // Image1 starts at left 120 and is 6990 wide, so it ends at 7110 inside the 7290-wide frame.
    windows.push_back(featureWindow(
        "Form18", "Marquee Previewer", {1245, 1455, 7290, 4035},
        {description({60, 60, 5955, 255},
                     "Actually see how your text scrolls before inserting the HTML code!"),
         picture("Image1", {120, 360, 6990, 3510}, pictures::Form18Image1, Frame::Bordered)}));
    // Longer descriptions get 435 in height instead of 255 or 195, and the picture starts lower to
    // match, here at 600.
    windows.push_back(featureWindow(
        "Form19", "Bookmark Importer", {1440, 645, 6390, 5175},
        {description({60, 120, 6255, 435},
                     "You can now directly import bookmarks and favorites and insert them as "
                     "links inside your document! The items appear in a floating window where "
                     "you can insert them easily."),
         picture("Image1", {1140, 600, 4080, 4350}, pictures::Form19Image1, Frame::Bordered)}));
    // The lower picture runs past the bottom of the client area, which cuts it.
    windows.push_back(featureWindow(
        "Form20", "Strip HTML Tags", {810, 240, 7905, 5850},
        {description({60, 120, 7275, 195}, "The Tag Stripping feature enables you to convert "
                                           "HTML files to text documents easily!"),
         label(1, "Label2", {120, 420, 1875, 195}, "Before", textColor(0, 0, 192)),
         label(2, "Label3", {120, 3240, 3195, 195}, "After", textColor(0, 0, 192)),
         picture("Image2", {60, 3420, 6330, 3570}, pictures::Form20Image2, Frame::Plain),
         picture("Image1", {60, 600, 7740, 2535}, pictures::Form20Image1, Frame::Plain)}));
    // The example reads left to right: Image1 spans 360 to 2415, "becomes" 2820 to 3555, and
    // Image2 starts at 4020.
    windows.push_back(featureWindow(
        "Form21", "Convert HTML to Extended Characters", {1575, 2565, 6690, 1920},
        {description({60, 60, 6195, 195},
                     "You can convert HTML tags to extended characters and vice versa!"),
         label(1, "Label2", {120, 420, 3195, 195}, "Example:", textColor(0, 0, 192)),
         label(2, "Label3", {2820, 900, 735, 255}, "becomes"),
         picture("Image2", {4020, 900, 1515, 300}, pictures::Form21Image2, Frame::Plain),
         picture("Image1", {360, 840, 2055, 360}, pictures::Form21Image1, Frame::Plain)}));
    // Two blanks in the caption; the picture runs past the right edge, which cuts it.
    windows.push_back(featureWindow(
        "Form22", "Internal  Document Previewer", {540, 1065, 8535, 4920},
        {description({60, 60, 6435, 435},
                     "Dunfrel Pro makes use of Microsoft Internet Explorer 3.0 as its internal "
                     "document previewer which means you need to install MSIE to use Dunfrel."),
         label(1, "Label2", {60, 4500, 5295, 255},
               "Note: Microsoft Internet Explorer is a trademark of Microsoft Corp..",
               textColor(0, 0, 128)),
         picture("Image1", {60, 540, 9630, 3765}, pictures::Form22Image1, Frame::Bordered)}));
    // The picture's top at 660 leaves room under the description, which ends at 60 + 435 = 495.
    windows.push_back(featureWindow(
        "Form23", "Link View", {1605, 1455, 6480, 4185},
        {description({60, 60, 6255, 435}, "The new Link View allows you to view all the links "
                                          "coming in and going out of your documents."),
         picture("Image1", {600, 660, 5175, 3165}, pictures::Form23Image1, Frame::Bordered)}));
    // Image1 runs from 660 to 660 + 4035 = 4695 of the frame's 4965 height.
    windows.push_back(featureWindow(
        "Form24", "Compliance Test", {810, 540, 7905, 4965},
        {description({60, 60, 7635, 435},
                     "The Compliance Test analyzes your document to check for compliance with "
                     "the major standards of correct HTML usage namely the HTML 2.0,3.0, and 3.2 "
                     "specifications, and Netscape and MSIE extensions."),
         picture("Image1", {660, 660, 6465, 4035}, pictures::Form24Image1, Frame::Bordered)}));
    // Image1 runs from 720 to 720 + 2475 = 3195 of the frame's 3600 height.
    windows.push_back(featureWindow(
        "Form25", "Template Importer", {765, 1290, 8040, 3600},
        {description({60, 60, 7815, 435},
                     "The Template Importer allows you to import templates which you have "
                     "created from your documents. It enables the reuse of repeating themes in "
                     "HTML code."),
         picture("Image1", {660, 720, 6795, 2475}, pictures::Form25Image1, Frame::Bordered)}));
    // Image1 is tall and narrow, 2325 by 3720, placed at left 2100 so it ends at 4425 of the 6690
    // width.
    windows.push_back(featureWindow(
        "Form26", "Quick Tags", {1470, 1050, 6690, 4545},
        {description({60, 120, 6555, 435},
                     "Quick Tags is a floating window that gives you access to the most commonly "
                     "used HTML tags. It is sizable."),
         picture("Image1", {2100, 660, 2325, 3720}, pictures::Form26Image1, Frame::Bordered)}));
    // The note sits below the picture: Image1 ends at 480 + 1830 = 2310 and Label2 starts at 2520.
    windows.push_back(featureWindow(
        "Form27", "JavaScript Code", {330, 1770, 9000, 2880},
        {description({60, 120, 6555, 255}, "Easily insert JavaScript code with this new feature."),
         label(1, "Label2", {180, 2520, 4155, 255},
               "Note: JavaScript is a trademark of Sun Microsystems, Inc.", textColor(0, 0, 128)),
         picture("Image1", {180, 480, 8640, 1830}, pictures::Form27Image1, Frame::Bordered)}));
    // Image1 spans 420 to 420 + 5910 = 6330 of the 6720 width.
    windows.push_back(featureWindow(
        "Form28", "Multimedia Wizard", {1140, 1380, 6720, 3960},
        {description({60, 60, 6495, 435},
                     "Preview graphics, movie files, or sound files and adjust their width and "
                     "height before inserting the HTML code."),
         picture("Image1", {420, 660, 5910, 2985}, pictures::Form28Image1, Frame::Bordered)}));
    // The description gets 615 in height, more than in any other window with a picture, and Image1
    // starts at 840 below it.
    windows.push_back(featureWindow(
        "Form29", "Table of Contents", {1365, 1680, 6630, 4110},
        {description({60, 60, 6495, 615},
                     "If you have a document that has headings, the Table of Contents feature "
                     "will analyze these headings and create a table of contents at the "
                     "beginning of the document that points to these headings."),
         picture("Image1", {1200, 840, 4110, 2880}, pictures::Form29Image1, Frame::Bordered)}));
    // No picture: the text alone fills the window.
    windows.push_back(featureWindow(
        "Form30", "Project Support", {2325, 2385, 4635, 2190},
        {description({120, 180, 4395, 1875},
                     "Dunfrel Pro's Project feature enables you to save all your documents "
                     "pertaining to a certain web site as a single project. The next time you "
                     "start Dunfrel, you only have to open the project and all the relevant "
                     "documents will be loaded for you.",
                     {.font = forms::msSansSerif(12)})}));
    // The pictures stack: Image1 runs 660 to 660 + 1860 = 2520 and Image2 starts at 2640.
    windows.push_back(featureWindow(
        "Form31", "User Options", {1365, 1065, 6735, 4935},
        {description({60, 120, 6495, 435},
                     "Dunfrel Pro gives the user some control over its application environment. "
                     "You can select your preferences in the Options window."),
         picture("Image2", {1260, 2640, 4320, 2115}, pictures::Form31Image2, Frame::Bordered),
         picture("Image1", {780, 660, 5205, 1860}, pictures::Form31Image1, Frame::Bordered)}));
    // The label reaches past the window's right edge; its text ends well before it.
    windows.push_back(featureWindow(
        "Form32", "Customised Tags", {2895, 1485, 4305, 4395},
        {description({60, 60, 6555, 195}, "Build and save your own custom tags."),
         picture("Image1", {1020, 360, 2340, 3795}, pictures::Form32Image1, Frame::Bordered)}));
    // Returned by value; the vector is moved or elided into the static in
    // featureWindowDefinitions().
    return windows;
}

} // namespace

// Every call returns the same vector, so references into it stay valid for the rest of the run.
const std::vector<FormDef>& featureWindowDefinitions() {
    // C++ runs this initialisation once, on the first call, even if several threads call at once.
    static const std::vector<FormDef> windows = buildFeatureWindows();
    return windows;
}

} // namespace tour
