#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

// A window is written down as data: its frame, its font and a table of its controls, every
// position and size in twips. One builder turns a definition into Qt widgets; no window places a
// widget by hand.

namespace forms {

// Geometry in definitions is in twips: 1440 to the inch, 15 to a logical pixel at 96 dpi.
inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

enum class ControlClass {
    Label,
    TextBox,
    Frame,
    CommandButton,
    OptionButton,
    CheckBox,
    ComboBox,
    HScrollBar,
    PictureBox,
    Image,
    Line,
    DriveListBox,
    DirListBox,
    FileListBox,
};

// A fixed RGB colour, or one of the system's colours, which come from the palette.
struct Color {
    enum class Role { Rgb, ButtonFace, ButtonText, Window, WindowText };

    Role role = Role::Rgb;
    int red = 0;
    int green = 0;
    int blue = 0;

    static constexpr Color rgb(int r, int g, int b) { return {Role::Rgb, r, g, b}; }
    static constexpr Color system(Role role) { return {role, 0, 0, 0}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// A font as a definition names it ("MS Sans Serif", 9.75 pt); the layer maps the family onto an
// installed one by font substitution.
struct Font {
    QString family;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class Alignment { Left, Right, Center };
enum class ScrollBars { None, Horizontal, Vertical, Both };
enum class Border { ClassDefault, None, FixedSingle };
enum class Appearance { ThreeD, Flat };

// A control's settings beyond its place and caption. What a row does not set keeps the class's
// default.
struct ControlSettings {
    std::optional<Font> font = {}; // none: the window's font
    std::optional<Color> foreColor = {};
    std::optional<Color> backColor = {};
    bool enabled = true;
    bool visible = true;
    bool value = false;       // option button: selected; check box: ticked
    bool transparent = false; // label: transparent background
    Alignment alignment = Alignment::Left;
    bool multiLine = false;
    ScrollBars scrollBars = ScrollBars::None;
    bool locked = false;
    int maxLength = 0; // 0: no limit
    Border border = Border::ClassDefault;
    Appearance appearance = Appearance::ThreeD;
    bool tabStop = true;
    QStringList items = {}; // combo box: list items in order
    QString pattern = {};   // file list: masks separated by ";"; empty: "*.*"
    QString picture = {};   // picture box, image: a Qt resource path
    int min = 0;            // horizontal scroll bar
    int max = 32767;
    int scrollValue = 0; // horizontal scroll bar: the value it starts at
    int smallChange = 1;
    int largeChange = 1;
    int lineWidth = 1; // line: width in pixels
};

inline constexpr int NoTab = -1; // lines and images take no place in the tab order

// One control of a window. For a line, left/top/width/height hold x1, y1, x2, y2.
struct ControlDef {
    int tab;
    QString name;
    ControlClass kind;
    QString container; // empty: the window itself
    int left;
    int top;
    int width;
    int height;
    QString caption = {}; // caption or text
    ControlSettings settings = {};
};

// FixedSingle: a fixed frame with a title bar and a close box. Borderless: neither frame nor
// title bar; the desktop's close key still closes it.
enum class WindowStyle { FixedSingle, Borderless };

// Fields after the geometry have defaults, so a definition may leave them out.
struct FormDef {
    QString name;    // "Form2", "htmlsave"
    QString caption; // title bar text
    int left;        // client area on the screen, twips
    int top;
    int width;
    int height;
    std::optional<Font> font = {}; // none: defaultFont() of fonts.h
    QString icon = {};             // Qt resource path; empty: no icon
    QString smallIcon = {};        // the same icon drawn at 16 x 16, where the window has one
    WindowStyle style = WindowStyle::FixedSingle;
    Appearance appearance = Appearance::ThreeD;
    // In the order written; a label, image or line lies over the labels, images and lines
    // before it in its container, and beneath every other control there.
    std::vector<ControlDef> controls = {};
};

inline Font msSansSerif(double points, bool bold = false, bool underline = false) {
    return {QStringLiteral("MS Sans Serif"), points, bold, false, underline};
}

inline Font timesNewRoman(double points) {
    return {QStringLiteral("Times New Roman"), points};
}

} // namespace forms
