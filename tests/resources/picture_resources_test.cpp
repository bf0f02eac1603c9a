/*
 * Checks that each embedded picture loads from its resource path with the expected size and colour
 * depth, that icon pixels are either fully opaque or fully transparent and use only the 16 VGA
 * colours, and that a few pictures have specific traits. The embeddedPictures table feeds the main
 * test. opaqueColorsUsed is shared by the depth checks and the banner's colour count. The last
 * test compares the committed icon file with the embedded icon PNG, pixel by pixel.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPoint>
#include <QSize>

#include "resources/pictures.h"

namespace {

// The 16 colours of the classic VGA palette, which the icons keep to.
const std::set<QRgb> vgaColors{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// TrueColor means not indexed and without alpha, Palette means 8-bit indexed without alpha, and
// SixteenColors means indexed with transparency allowed and every opaque colour in vgaColors.
enum class Depth { TrueColor, Palette, SixteenColors };

struct EmbeddedPicture {
    const char* path;
    QSize size;
    Depth depth;
};

// The element count in the type must equal the number of entries; a surplus entry fails to
// compile, and a missing one is zero-filled with a null path whose image fails to load.
constexpr std::array<EmbeddedPicture, 32> embeddedPictures{{
    {pictures::Welcome, QSize(298, 385), Depth::TrueColor},
    {pictures::Splash, QSize(200, 200), Depth::TrueColor},
    {pictures::ProgramIcon, QSize(32, 32), Depth::SixteenColors},
    {pictures::FileWindowIcon, QSize(32, 32), Depth::SixteenColors},
    {pictures::FileWindowIconSmall, QSize(16, 16), Depth::SixteenColors},
    {pictures::Banner, QSize(200, 50), Depth::Palette},
    {pictures::ImagePlaceholder, QSize(50, 50), Depth::Palette},
    {pictures::MediaPlaceholder, QSize(50, 50), Depth::Palette},
    {pictures::ColorPickerIcon, QSize(32, 32), Depth::SixteenColors},
    {pictures::UrlConstructorIcon, QSize(32, 32), Depth::SixteenColors},
    {pictures::TourIcon, QSize(32, 32), Depth::SixteenColors},
    {pictures::Form15Image2, QSize(275, 144), Depth::TrueColor},
    {pictures::Form15Image1, QSize(264, 166), Depth::TrueColor},
    {pictures::Form16Image1, QSize(494, 445), Depth::TrueColor},
    {pictures::Form17Image1, QSize(243, 282), Depth::TrueColor},
    {pictures::Form18Image1, QSize(464, 232), Depth::TrueColor},
    {pictures::Form19Image1, QSize(270, 288), Depth::TrueColor},
    {pictures::Form20Image2, QSize(422, 238), Depth::TrueColor},
    {pictures::Form20Image1, QSize(516, 169), Depth::TrueColor},
    {pictures::Form21Image2, QSize(101, 20), Depth::TrueColor},
    {pictures::Form21Image1, QSize(137, 24), Depth::TrueColor},
    {pictures::Form22Image1, QSize(640, 249), Depth::TrueColor},
    {pictures::Form23Image1, QSize(343, 209), Depth::TrueColor},
    {pictures::Form24Image1, QSize(429, 267), Depth::TrueColor},
    {pictures::Form25Image1, QSize(451, 163), Depth::TrueColor},
    {pictures::Form26Image1, QSize(153, 246), Depth::TrueColor},
    {pictures::Form27Image1, QSize(574, 120), Depth::TrueColor},
    {pictures::Form28Image1, QSize(392, 197), Depth::TrueColor},
    {pictures::Form29Image1, QSize(272, 190), Depth::TrueColor},
    {pictures::Form31Image2, QSize(286, 139), Depth::TrueColor},
    {pictures::Form31Image1, QSize(345, 122), Depth::TrueColor},
    {pictures::Form32Image1, QSize(154, 251), Depth::TrueColor},
}};

// The distinct colours that the pixels of `image` use, transparent ones left out.
std::set<QRgb> opaqueColorsUsed(const QImage& image) {
    std::set<QRgb> colors;
    // ARGB32 gives every pixel as a full colour plus alpha, whether the source is indexed or true
    // colour, so the loop needs no palette lookup.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            // Only fully opaque pixels are collected. Any other alpha must be exactly 0, so an
            // alpha of 128 records a failure, but scanning goes on.
            if (qAlpha(pixel) == 255) {
                colors.insert(pixel);
            } else {
                // A failure recorded here counts against whichever test called the helper.
                EXPECT_EQ(qAlpha(pixel), 0) << "half transparent pixel at " << x << "," << y;
            }
        }
    }
    return colors;
}

TEST(PictureResourcesTest, EveryPictureLoadsWithItsSizeAndColorDepth) {
    for (const EmbeddedPicture& picture : embeddedPictures) {
        // Adds the path to every failure message raised in this iteration.
        SCOPED_TRACE(picture.path);
        const QImage image(QString::fromLatin1(picture.path));
        // ASSERT ends the whole test, so the pictures after one that fails to load go unchecked.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), picture.size);
        switch (picture.depth) {
        case Depth::TrueColor:
            EXPECT_NE(image.format(), QImage::Format_Indexed8);
            EXPECT_FALSE(image.hasAlphaChannel());
            break;
        case Depth::Palette:
            EXPECT_EQ(image.format(), QImage::Format_Indexed8);
            EXPECT_FALSE(image.hasAlphaChannel());
            break;
        // Braces are needed because this case declares a local.
        case Depth::SixteenColors: {
            EXPECT_EQ(image.format(), QImage::Format_Indexed8);
            const std::set<QRgb> used = opaqueColorsUsed(image);
            // Each colour must also be one of the 16 in vgaColors, which bounds the size as well.
            EXPECT_LE(used.size(), 16u);
            for (const QRgb color : used) {
                EXPECT_TRUE(vgaColors.contains(color)) << std::hex << color;
            }
            break;
        }
        }
    }
}

TEST(PictureResourcesTest, BannerUsesEightColors) {
    // Uses a literal resource path rather than the table, and pins the exact count of opaque
    // colours to 8, where the table only requires an indexed format.
    EXPECT_EQ(opaqueColorsUsed(QImage(QStringLiteral(":/pictures/banner.png"))).size(), 8u);
}

TEST(PictureResourcesTest, IconsAreTransparentAroundTheirShape) {
    for (const char* path :
         {pictures::ProgramIcon, pictures::FileWindowIcon, pictures::FileWindowIconSmall,
          pictures::ColorPickerIcon, pictures::UrlConstructorIcon, pictures::TourIcon}) {
        const QImage icon(QString::fromLatin1(path));
        ASSERT_TRUE(icon.hasAlphaChannel()) << path;
        // Only the top-left pixel is checked; it must be fully transparent.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << path;
    }
}

// The tour icon's disc mixes red and yellow pixel by pixel, as a 16-colour icon shows orange.
TEST(PictureResourcesTest, TourIconDithersItsDiscInRedAndYellow) {
    const QImage icon =
        QImage(QStringLiteral(":/pictures/tour_icon.png")).convertToFormat(QImage::Format_ARGB32);
    const std::set<QRgb> redAndYellow{qRgb(255, 0, 0), qRgb(255, 255, 0)};
    // Traced from (18,14): the pixel there and its right neighbour must be different members of
    // redAndYellow, the pixel below must also differ, and the diagonal (19,15) must match the
    // pixel, giving a checkerboard. The pixel below is only checked as different, not as red or
    // yellow.
    const QPoint middle(18, 14);
    const QRgb pixel = icon.pixel(middle);
    EXPECT_TRUE(redAndYellow.contains(pixel)) << std::hex << pixel;
    EXPECT_TRUE(redAndYellow.contains(icon.pixel(middle + QPoint(1, 0))));
    EXPECT_NE(icon.pixel(middle + QPoint(1, 0)), pixel);
    EXPECT_NE(icon.pixel(middle + QPoint(0, 1)), pixel);
    EXPECT_EQ(icon.pixel(middle + QPoint(1, 1)), pixel);
}

TEST(PictureResourcesTest, WindowsIconFileShowsTheProgramIcon) {
    // Reads the file from the source pictures folder rather than from resources, with the format
    // named explicitly.
    QImageReader reader(QDir(QStringLiteral(PICTURES_DIR)).filePath(QStringLiteral("kalmora.ico")),
                        "ico");
    const QImage fromIco = reader.read().convertToFormat(QImage::Format_ARGB32);
    // Converting a failed read still gives a null image, so this check after conversion catches
    // it.
    ASSERT_FALSE(fromIco.isNull()) << reader.errorString().toStdString();
    const QImage fromPng = QImage(QStringLiteral(":/pictures/kalmora_icon.png"))
                               .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(fromIco.size(), fromPng.size());
    for (int y = 0; y < fromPng.height(); ++y) {
        for (int x = 0; x < fromPng.width(); ++x) {
            const QRgb expected = fromPng.pixel(x, y);
            const QRgb actual = fromIco.pixel(x, y);
            ASSERT_EQ(qAlpha(actual), qAlpha(expected)) << "at " << x << "," << y;
            // Fully transparent pixels are compared by alpha alone, since their colour channels
            // may differ between the two files.
            if (qAlpha(expected) != 0) {
                ASSERT_EQ(actual, expected) << "at " << x << "," << y;
            }
        }
    }
}

} // namespace
