/*
 * Checks the tour's window definitions, and how the windows look once they are built. The first
 * three tests read only the definitions. They check that the feature windows are Form15 to Form32
 * in order and hold only labels and images. Each image must be its picture's pixel size plus any
 * border, and must point at a resource named after its window and control. Controls must stay
 * inside their window unless the overhang table lists them. The last two tests build a TourRun.
 * They measure label text against label size, then compare each shown window's geometry and title
 * with its definition and save a shot of it.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QWidget>

#include "forms/definition.h"
#include "forms/fonts.h"
#include "support/form_driver.h"
#include "support/shots.h"
#include "tour/definitions.h"
#include "tour_run.h"

namespace {

using forms::ControlClass;
using forms::ControlDef;
using forms::FormDef;

// Controls whose definitions reach past their window's client area, and by how much
// (twips past the right and the bottom edge). The window cuts them there.
struct Overhang {
    // Twips by which the control's left plus width passes the window's width.
    int right;
    // Twips by which the control's top plus height passes the window's height.
    int bottom;
};
// Keyed by window name and control name. Any control not listed here must overhang by zero on both
// sides.
const std::map<std::pair<QString, QString>, Overhang> overhangs = {
    {{"Form16", "Image1"}, {0, 1770}},
    {{"Form20", "Image2"}, {0, 1140}},
    {{"Form22", "Image1"}, {1155, 0}},
    // Labels wider than their windows; their short texts end within the window.
    {{"Form17", "Label1"}, {990, 0}},
    {{"Form32", "Label1"}, {2310, 0}},
};

struct PictureSize {
    int width;
    int height;
    // True when the image control has a fixed single border, which adds two pixels to each of its
    // dimensions.
    bool bordered;
};

// The pictures' own sizes in pixels.
const std::map<std::pair<QString, QString>, PictureSize> pictureSizes = {
    {{"Form15", "Image2"}, {275, 144, true}},  {{"Form15", "Image1"}, {264, 166, true}},
    {{"Form16", "Image1"}, {494, 445, true}},  {{"Form17", "Image1"}, {243, 282, true}},
    {{"Form18", "Image1"}, {464, 232, true}},  {{"Form19", "Image1"}, {270, 288, true}},
    {{"Form20", "Image2"}, {422, 238, false}}, {{"Form20", "Image1"}, {516, 169, false}},
    {{"Form21", "Image2"}, {101, 20, false}},  {{"Form21", "Image1"}, {137, 24, false}},
    {{"Form22", "Image1"}, {640, 249, true}},  {{"Form23", "Image1"}, {343, 209, true}},
    {{"Form24", "Image1"}, {429, 267, true}},  {{"Form25", "Image1"}, {451, 163, true}},
    {{"Form26", "Image1"}, {153, 246, true}},  {{"Form27", "Image1"}, {574, 120, true}},
    {{"Form28", "Image1"}, {392, 197, true}},  {{"Form29", "Image1"}, {272, 190, true}},
    {{"Form31", "Image2"}, {286, 139, true}},  {{"Form31", "Image1"}, {345, 122, true}},
    {{"Form32", "Image1"}, {154, 251, true}},
};

// The three tour windows come first, then every feature window, so the overhang test covers both
// kinds.
std::vector<const FormDef*> tourDefinitions() {
    std::vector<const FormDef*> all = {&tour::form12Definition(), &tour::form13Definition(),
                                       &tour::form14Definition()};
    for (const FormDef& window : tour::featureWindowDefinitions()) {
        all.push_back(&window);
    }
    return all;
}

TEST(TourWindowsTest, TheFeatureWindowsAreForm15ToForm32InOrderWithTheTourIcon) {
    const auto& windows = tour::featureWindowDefinitions();
    ASSERT_EQ(windows.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        const FormDef& window = windows[static_cast<std::size_t>(i)];
        // Window i must be named Form(15+i), so index 0 is Form15 and index 17 is Form32.
        EXPECT_EQ(window.name, QStringLiteral("Form%1").arg(15 + i));
        EXPECT_EQ(window.icon, QStringLiteral(":/pictures/tour_icon.png"));
        EXPECT_EQ(window.style, forms::WindowStyle::FixedSingle);
        // Static windows: nothing in them takes the focus or input.
        for (const ControlDef& control : window.controls) {
            EXPECT_TRUE(control.kind == ControlClass::Label || control.kind == ControlClass::Image)
                << window.name.toStdString() << "." << control.name.toStdString();
        }
    }
    // Form14 shares the feature windows' icon, while Form12 and Form13 use the other icon.
    EXPECT_EQ(tour::form14Definition().icon, QStringLiteral(":/pictures/tour_icon.png"));
    EXPECT_EQ(tour::form12Definition().icon, QStringLiteral(":/pictures/kalmora_icon.png"));
    EXPECT_EQ(tour::form13Definition().icon, QStringLiteral(":/pictures/kalmora_icon.png"));
}

TEST(TourWindowsTest, ImagesAreTheirPictureSizePlusTheBorderAndNamedAfterWindowAndControl) {
    // Collects each table entry that some image matches. The final size check then catches table
    // entries that no image uses.
    std::set<std::pair<QString, QString>> seen;
    for (const FormDef& window : tour::featureWindowDefinitions()) {
        for (const ControlDef& control : window.controls) {
            if (control.kind != ControlClass::Image) {
                continue;
            }
            SCOPED_TRACE(window.name.toStdString() + "." + control.name.toStdString());
            const auto found = pictureSizes.find({window.name, control.name});
            // An image missing from the table stops the test here, before found is dereferenced.
            ASSERT_NE(found, pictureSizes.end());
            seen.insert(found->first);
            const PictureSize& picture = found->second;
            // A bordered 275 by 144 picture must give a control of pixelsToTwips(277) by
            // pixelsToTwips(146). An unbordered one adds nothing.
            const int border = picture.bordered ? 2 : 0;
            EXPECT_EQ(control.width, forms::pixelsToTwips(picture.width + border));
            EXPECT_EQ(control.height, forms::pixelsToTwips(picture.height + border));
            EXPECT_EQ(control.settings.border == forms::Border::FixedSingle, picture.bordered);
            EXPECT_EQ(control.settings.picture,
                      QStringLiteral(":/pictures/%1_%2.png")
                          .arg(window.name.toLower(), control.name.toLower()));
            // Loads the picture resource itself, so the table is checked against the real image
            // and not only against the definition.
            EXPECT_EQ(QPixmap(control.settings.picture).size(),
                      QSize(picture.width, picture.height));
        }
    }
    EXPECT_EQ(seen.size(), pictureSizes.size());
}

TEST(TourWindowsTest, OnlyTheListedControlsReachPastTheirWindow) {
    for (const FormDef* window : tourDefinitions()) {
        for (const ControlDef& control : window->controls) {
            // Lines are checked on their own terms: left and width must each lie within the
            // window's width, and top and height within its height, instead of summing position
            // and extent.
            if (control.kind == ControlClass::Line) {
                EXPECT_LE(std::max(control.left, control.width), window->width);
                EXPECT_LE(std::max(control.top, control.height), window->height);
                continue;
            }
            const auto found = overhangs.find({window->name, control.name});
            const Overhang overhang = found != overhangs.end() ? found->second : Overhang{0, 0};
            // For example, Form22.Image1 ending 1155 twips past the window's width must give
            // exactly 1155. A control that ends inside gives a negative value, which is clamped to
            // 0.
            EXPECT_EQ(std::max(0, control.left + control.width - window->width), overhang.right)
                << window->name.toStdString() << "." << control.name.toStdString();
            EXPECT_EQ(std::max(0, control.top + control.height - window->height), overhang.bottom)
                << window->name.toStdString() << "." << control.name.toStdString();
        }
    }
}

// Every caption shows whole: its wrapped lines fit the label's height, and a label that
// reaches past its window ends its text within the window.
TEST(TourWindowsTest, EveryLabelShowsItsWholeText) {
    TourRun run;
    std::vector<forms::Form*> windows = {&run.form12, &run.form13, &run.form14};
    for (const auto& window : run.featureWindows) {
        windows.push_back(window.get());
    }
    for (forms::Form* window : windows) {
        // Loading builds the control widgets whose sizes and fonts are measured below.
        window->load();
        for (forms::Control* control : window->controls()) {
            auto* label = qobject_cast<QLabel*>(control->widget());
            if (label == nullptr || label->width() <= 1) {
                continue; // Form13's one-pixel label is meant to show nothing
            }
            SCOPED_TRACE(window->name().toStdString() + "." + control->name().toStdString());
            // A label wider than its window shows text only up to the window's edge. The usable
            // width is the smaller of the label's width and the distance from the label's x to the
            // window's width.
            const int visibleWidth =
                std::min(label->width(), window->window()->width() - label->x());
            const QFontMetrics metrics(label->font());
            // The 10000-pixel height leaves the wrap free vertically, so the returned box is the
            // height the text needs when wrapped at the label's width.
            const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000),
                                                      Qt::TextWordWrap, label->text());
            // A box a pixel or two lower than the mapped font's line still shows its letters.
            EXPECT_LE(needed.height(), label->height() + 2) << qPrintable(label->text());
            EXPECT_LE(needed.width(), visibleWidth) << qPrintable(label->text());
        }
    }
}

TEST(TourWindowsTest, EveryWindowShowsAtItsPlaceAndSize) {
    TourRun run;
    // Form13 and Form14 must be open before they can be looked at.
    ASSERT_TRUE(run.openFeatureMenu());
    auto look = [](const forms::Form& window) {
        const FormDef& definition = window.definition();
        SCOPED_TRACE(definition.name.toStdString());
        const QWidget* widget = window.window();
        // The definitions are in twips, and each converted value must equal the shown window's
        // geometry.
        EXPECT_EQ(widget->geometry(),
                  QRect(forms::twipsToPixels(definition.left), forms::twipsToPixels(definition.top),
                        forms::twipsToPixels(definition.width),
                        forms::twipsToPixels(definition.height)));
        EXPECT_EQ(widget->windowTitle(), definition.caption);
        support::saveShot(window.window()->grab(), QStringLiteral("tour_") + definition.name);
    };
    look(run.form13);
    look(run.form14);
    // Each feature button opens its window. Closing that window before the next click leaves one
    // feature window open at a time.
    for (const auto& [button, window] : tour::Form14::featureButtons()) {
        ASSERT_TRUE(support::click(run.form14, QLatin1String(button)));
        look(run.featureWindow(QLatin1String(window)));
        ASSERT_TRUE(support::pressCloseBox(run.featureWindow(QLatin1String(window))));
    }
    // The menu and the products window are closed first, and Form12 is then shown modally on its
    // own and checked last.
    ASSERT_TRUE(support::pressCloseBox(run.form14));
    ASSERT_TRUE(support::pressCloseBox(run.form13));
    run.form12.showModal();
    look(run.form12);
}

} // namespace
