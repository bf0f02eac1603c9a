/*
 * Supplies the rows of the live preview panel used by the step windows. The panel is a grey framed
 * picture box holding a text heading or banner, an etched rule, a read-only content box, a link
 * line, image and multimedia placeholders, a second rule and two author lines. The caller picks
 * the tab index of each tabbed row and a variant that alters a few sizes and flags. The rules are
 * pairs of lines that take no tab stop.
 */
#include "wizard/preview_panel_definition.h"

#include "forms/definition.h"
#include "resources/pictures.h"

namespace wizard {

using forms::Appearance;
using forms::Border;
using forms::Color;
using forms::ControlClass;
using forms::msSansSerif;
using forms::NoTab;
using forms::timesNewRoman;

namespace {

// The grey the panel and its pictures start with, fixed whatever the system's colour scheme.
constexpr Color PanelGrey = Color::rgb(192, 192, 192);

// The two lines of an etched rule: dark grey, and 30 twips lower light grey.
constexpr Color RuleDark = Color::rgb(128, 128, 128);
constexpr Color RuleLight = Color::rgb(224, 224, 224);

// This blue is shared by the link line and the e-mail line, so both look like links.
constexpr Color LinkBlue = Color::rgb(0, 0, 255);

} // namespace

// The rows are built in a local vector and appended after the caller's existing rows, so those
// rows keep their places. Each container's row comes before the rows it holds: Picture1 first,
// Picture3 before Line1 and Line2, and Picture4 before Line4 and Line3. Fifteen rows are added:
// eleven use the caller's tab indexes and four lines use NoTab. Text5 starts at left 1200, the
// centre entry of PreviewContentLefts, and is locked, multi-line and borderless; RenderPreview
// later moves it and fills it.
void appendPreviewPanel(std::vector<forms::ControlDef>& controls, const PreviewPanelTabs& tabs,
                        const PreviewPanelVariant& variant) {
    // clang-format off
    const std::vector<forms::ControlDef> panel = {
        {tabs.picture1, "Picture1", ControlClass::PictureBox, "", 3600, 120, 4455, 5775, "",
            {.backColor = PanelGrey, .border = Border::FixedSingle}},
        {tabs.label6, "Label6", ControlClass::Label, "Picture1", 120, 240, 4215, 615, "",
            {.font = timesNewRoman(12),
             .foreColor = Color::system(Color::Role::ButtonText),
             .visible = false}},
        {tabs.picture2, "Picture2", ControlClass::PictureBox, "Picture1", 720, 120, 3015, 735, "",
            {.backColor = PanelGrey,
             .visible = false,
             .border = Border::None,
             .appearance = Appearance::Flat,
             .picture = pictures::Banner}},
        {tabs.picture3, "Picture3", ControlClass::PictureBox, "Picture1", 120, 960, 4215, 255, "",
            {.backColor = PanelGrey,
             .visible = false,
             .border = Border::None,
             .appearance = Appearance::Flat}},
        {NoTab, "Line1", ControlClass::Line, "Picture3", 0, 120, 4200, 120, "",
            {.foreColor = RuleDark, .lineWidth = 2}},
        {NoTab, "Line2", ControlClass::Line, "Picture3", 0, 150, 4200, 150, "",
            {.foreColor = RuleLight, .lineWidth = 2}},
        {tabs.text5, "Text5", ControlClass::TextBox, "Picture1",
            1200, 1200, variant.text5Width, 1815, "",
            {.font = msSansSerif(9.75),
             .foreColor = Color::system(Color::Role::WindowText),
             .backColor = PanelGrey,
             .visible = false,
             .multiLine = true,
             .scrollBars = forms::ScrollBars::None,
             .locked = true,
             .border = Border::None}},
        {tabs.label10, "Label10", ControlClass::Label, "Picture1",
            120, variant.label10Top, 4215, 255, "",
            {.font = msSansSerif(9.75, true, variant.label10Underlined),
             .foreColor = LinkBlue,
             .visible = false}},
        {tabs.picture5, "Picture5", ControlClass::PictureBox, "Picture1", 1200, 3720, 765, 765, "",
            {.backColor = PanelGrey,
             .visible = false,
             .border = Border::None,
             .appearance = Appearance::Flat,
             .picture = pictures::ImagePlaceholder}},
        {tabs.picture6, "Picture6", ControlClass::PictureBox, "Picture1", 2400, 3720, 765, 765, "",
            {.backColor = PanelGrey,
             .visible = false,
             .border = Border::None,
             .appearance = Appearance::Flat,
             .picture = pictures::MediaPlaceholder}},
        {tabs.picture4, "Picture4", ControlClass::PictureBox, "Picture1", 120, 4680, 4215, 255, "",
            {.backColor = PanelGrey,
             .enabled = variant.picture4Enabled,
             .visible = false,
             .border = Border::None,
             .appearance = Appearance::Flat}},
        {NoTab, "Line4", ControlClass::Line, "Picture4", 0, 120, 4200, 120, "",
            {.foreColor = RuleDark, .lineWidth = 2}},
        {NoTab, "Line3", ControlClass::Line, "Picture4", 0, 150, 4200, 150, "",
            {.foreColor = RuleLight, .lineWidth = 2}},
        {tabs.label4, "Label4", ControlClass::Label, "Picture1", 120, 5040, 4215, 255, "",
            {.font = msSansSerif(9.75, true),
             .foreColor = Color::system(Color::Role::ButtonText),
             .visible = false}},
        {tabs.label5, "Label5", ControlClass::Label, "Picture1", 120, 5280, 4215, 255, "",
            {.font = msSansSerif(9.75, true, true), .foreColor = LinkBlue, .visible = false}},
    };
    // clang-format on
    controls.insert(controls.end(), panel.begin(), panel.end());
}

} // namespace wizard
