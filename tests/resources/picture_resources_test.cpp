#include <gtest/gtest.h>

#include <array>
#include <set>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPoint>
#include <QSize>

namespace {

// The 16 colours of the classic VGA palette, which the icons keep to.
const std::set<QRgb> vgaColors{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

enum class Depth { TrueColor, Palette, SixteenColors };

struct EmbeddedPicture {
    const char* path;
    QSize size;
    Depth depth;
};

constexpr std::array<EmbeddedPicture, 32> embeddedPictures{{
    {":/pictures/welcome.png", QSize(298, 385), Depth::TrueColor},
    {":/pictures/splash.png", QSize(200, 200), Depth::TrueColor},
    {":/pictures/kalmora_icon.png", QSize(32, 32), Depth::SixteenColors},
    {":/pictures/file_window_icon.png", QSize(32, 32), Depth::SixteenColors},
    {":/pictures/file_window_icon_16.png", QSize(16, 16), Depth::SixteenColors},
    {":/pictures/banner.png", QSize(200, 50), Depth::Palette},
    {":/pictures/image_placeholder.png", QSize(50, 50), Depth::Palette},
    {":/pictures/media_placeholder.png", QSize(50, 50), Depth::Palette},
    {":/pictures/color_picker_icon.png", QSize(32, 32), Depth::SixteenColors},
    {":/pictures/url_constructor_icon.png", QSize(32, 32), Depth::SixteenColors},
    {":/pictures/tour_icon.png", QSize(32, 32), Depth::SixteenColors},
    {":/pictures/form15_image2.png", QSize(275, 144), Depth::TrueColor},
    {":/pictures/form15_image1.png", QSize(264, 166), Depth::TrueColor},
    {":/pictures/form16_image1.png", QSize(494, 445), Depth::TrueColor},
    {":/pictures/form17_image1.png", QSize(243, 282), Depth::TrueColor},
    {":/pictures/form18_image1.png", QSize(464, 232), Depth::TrueColor},
    {":/pictures/form19_image1.png", QSize(270, 288), Depth::TrueColor},
    {":/pictures/form20_image2.png", QSize(422, 238), Depth::TrueColor},
    {":/pictures/form20_image1.png", QSize(516, 169), Depth::TrueColor},
    {":/pictures/form21_image2.png", QSize(101, 20), Depth::TrueColor},
    {":/pictures/form21_image1.png", QSize(137, 24), Depth::TrueColor},
    {":/pictures/form22_image1.png", QSize(640, 249), Depth::TrueColor},
    {":/pictures/form23_image1.png", QSize(343, 209), Depth::TrueColor},
    {":/pictures/form24_image1.png", QSize(429, 267), Depth::TrueColor},
    {":/pictures/form25_image1.png", QSize(451, 163), Depth::TrueColor},
    {":/pictures/form26_image1.png", QSize(153, 246), Depth::TrueColor},
    {":/pictures/form27_image1.png", QSize(574, 120), Depth::TrueColor},
    {":/pictures/form28_image1.png", QSize(392, 197), Depth::TrueColor},
    {":/pictures/form29_image1.png", QSize(272, 190), Depth::TrueColor},
    {":/pictures/form31_image2.png", QSize(286, 139), Depth::TrueColor},
    {":/pictures/form31_image1.png", QSize(345, 122), Depth::TrueColor},
    {":/pictures/form32_image1.png", QSize(154, 251), Depth::TrueColor},
}};

// The distinct colours that the pixels of `image` use, transparent ones left out.
std::set<QRgb> opaqueColorsUsed(const QImage& image) {
    std::set<QRgb> colors;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                colors.insert(pixel);
            } else {
                EXPECT_EQ(qAlpha(pixel), 0) << "half transparent pixel at " << x << "," << y;
            }
        }
    }
    return colors;
}

TEST(PictureResourcesTest, EveryPictureLoadsWithItsSizeAndColorDepth) {
    for (const EmbeddedPicture& picture : embeddedPictures) {
        SCOPED_TRACE(picture.path);
        const QImage image(QString::fromLatin1(picture.path));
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
        case Depth::SixteenColors: {
            EXPECT_EQ(image.format(), QImage::Format_Indexed8);
            const std::set<QRgb> used = opaqueColorsUsed(image);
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
    EXPECT_EQ(opaqueColorsUsed(QImage(QStringLiteral(":/pictures/banner.png"))).size(), 8u);
}

TEST(PictureResourcesTest, IconsAreTransparentAroundTheirShape) {
    for (const char* path :
         {":/pictures/kalmora_icon.png", ":/pictures/file_window_icon.png",
          ":/pictures/file_window_icon_16.png", ":/pictures/color_picker_icon.png",
          ":/pictures/url_constructor_icon.png", ":/pictures/tour_icon.png"}) {
        const QImage icon(QString::fromLatin1(path));
        ASSERT_TRUE(icon.hasAlphaChannel()) << path;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << path;
    }
}

// The tour icon's disc mixes red and yellow pixel by pixel, as a 16-colour icon shows orange.
TEST(PictureResourcesTest, TourIconDithersItsDiscInRedAndYellow) {
    const QImage icon =
        QImage(QStringLiteral(":/pictures/tour_icon.png")).convertToFormat(QImage::Format_ARGB32);
    const std::set<QRgb> redAndYellow{qRgb(255, 0, 0), qRgb(255, 255, 0)};
    const QPoint middle(18, 14);
    const QRgb pixel = icon.pixel(middle);
    EXPECT_TRUE(redAndYellow.contains(pixel)) << std::hex << pixel;
    EXPECT_TRUE(redAndYellow.contains(icon.pixel(middle + QPoint(1, 0))));
    EXPECT_NE(icon.pixel(middle + QPoint(1, 0)), pixel);
    EXPECT_NE(icon.pixel(middle + QPoint(0, 1)), pixel);
    EXPECT_EQ(icon.pixel(middle + QPoint(1, 1)), pixel);
}

TEST(PictureResourcesTest, WindowsIconFileShowsTheProgramIcon) {
    QImageReader reader(QDir(QStringLiteral(PICTURES_DIR)).filePath(QStringLiteral("kalmora.ico")),
                        "ico");
    const QImage fromIco = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(fromIco.isNull()) << reader.errorString().toStdString();
    const QImage fromPng = QImage(QStringLiteral(":/pictures/kalmora_icon.png"))
                               .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(fromIco.size(), fromPng.size());
    for (int y = 0; y < fromPng.height(); ++y) {
        for (int x = 0; x < fromPng.width(); ++x) {
            const QRgb expected = fromPng.pixel(x, y);
            const QRgb actual = fromIco.pixel(x, y);
            ASSERT_EQ(qAlpha(actual), qAlpha(expected)) << "at " << x << "," << y;
            if (qAlpha(expected) != 0) {
                ASSERT_EQ(actual, expected) << "at " << x << "," << y;
            }
        }
    }
}

} // namespace
