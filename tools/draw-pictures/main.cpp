// draw-pictures: draws the program's pictures and icons and writes them into one folder
// (resources/pictures unless another is given). Every run writes the same bytes.

#include <cstdio>
#include <functional>
#include <vector>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include "classic_look.h"
#include "dialog_icons.h"
#include "feature_pictures.h"
#include "ico_file.h"
#include "icon_pictures.h"
#include "night_pictures.h"
#include "png_file.h"
#include "preview_pictures.h"
#include "tour_icon.h"

namespace {

// Pairs an output file name with the function that draws its picture; `draw` is called only when
// main reaches that entry, so each picture is drawn just before it is written.
struct Picture {
    const char* fileName;
    std::function<QImage()> draw;
};

// The pictures in the order main writes them; the two file window icons share one drawing function
// at 32 and 16 pixels.
const std::vector<Picture> pictureList{{
    {"welcome.png", pictures::drawWelcome},
    {"splash.png", pictures::drawSplash},
    {"kalmora_icon.png", pictures::drawProgramIcon},
    {"file_window_icon.png", [] { return pictures::drawFileWindowIcon(32); }},
    {"file_window_icon_16.png", [] { return pictures::drawFileWindowIcon(16); }},
    {"banner.png", pictures::drawBanner},
    {"image_placeholder.png", pictures::drawImagePlaceholder},
    {"media_placeholder.png", pictures::drawMediaPlaceholder},
    {"color_picker_icon.png", pictures::drawColorPickerIcon},
    {"url_constructor_icon.png", pictures::drawUrlConstructorIcon},
    {"tour_icon.png", pictures::drawTourIcon},
    {"form15_image2.png", pictures::drawForm15Image2},
    {"form15_image1.png", pictures::drawForm15Image1},
    {"form16_image1.png", pictures::drawForm16Image1},
    {"form17_image1.png", pictures::drawForm17Image1},
    {"form18_image1.png", pictures::drawForm18Image1},
    {"form19_image1.png", pictures::drawForm19Image1},
    {"form20_image2.png", pictures::drawForm20Image2},
    {"form20_image1.png", pictures::drawForm20Image1},
    {"form21_image2.png", pictures::drawForm21Image2},
    {"form21_image1.png", pictures::drawForm21Image1},
    {"form22_image1.png", pictures::drawForm22Image1},
    {"form23_image1.png", pictures::drawForm23Image1},
    {"form24_image1.png", pictures::drawForm24Image1},
    {"form25_image1.png", pictures::drawForm25Image1},
    {"form26_image1.png", pictures::drawForm26Image1},
    {"form27_image1.png", pictures::drawForm27Image1},
    {"form28_image1.png", pictures::drawForm28Image1},
    {"form29_image1.png", pictures::drawForm29Image1},
    {"form31_image2.png", pictures::drawForm31Image2},
    {"form31_image1.png", pictures::drawForm31Image1},
    {"form32_image1.png", pictures::drawForm32Image1},
}};

// QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed write
// leaves any earlier file in place; the || chain stops at the first failing step and `error` takes
// that step's message.
bool writeIco(const QString& path, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(pictures::icoFileBytes(pictures::drawProgramIcon())) < 0 || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

// Every failure in main is printed through here except the missing-font message.
void reportFailure(const QString& path, const QString& error) {
    std::fprintf(stderr, "draw-pictures: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(error));
}

} // namespace

// Returns 0 once every PNG in pictureList and the .ico file are written, and 1 at the first
// failure, leaving files already written in the folder.
int main(int argc, char* argv[]) {
    // The pictures need fonts but no screen; the offscreen screen's fixed 96 dots per inch also
    // keeps the widgets in the screenshots at the same size on every desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set above because QApplication reads it when it is constructed.
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the pictures and icons of Kalmora Homepage Wizard."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("Where to write them (resources/pictures)."));
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    // Only the first positional argument is used; any others are ignored.
    const QDir folder(arguments.isEmpty() ? QStringLiteral("resources/pictures")
                                          : arguments.first());
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        reportFailure(folder.path(), QStringLiteral("cannot create the folder"));
        return 1;
    }

    // Another font would draw other letters, and the committed pictures would no longer match.
    const QStringList families = QFontDatabase::families();
    // Stops before writing anything if any of the three families is missing.
    for (const char* family : {"Liberation Serif", "Liberation Sans", "Liberation Mono"}) {
        if (!families.contains(QString::fromLatin1(family))) {
            std::fprintf(stderr,
                         "draw-pictures: the font %s (Debian package fonts-liberation) is not "
                         "installed\n",
                         family);
            return 1;
        }
    }

    // Called once, before the first picture is drawn.
    pictures::applyClassicLook();
    QString error;
    // `error` is shared by the PNG loop and writeIco and is read only after a call has returned
    // false.
    for (const Picture& picture : pictureList) {
        const QString path = folder.filePath(QString::fromLatin1(picture.fileName));
        if (!pictures::writePng(picture.draw(), path, error)) {
            reportFailure(path, error);
            return 1;
        }
    }
    // The .ico is written last and draws the program icon a second time rather than reusing the
    // PNG.
    const QString icoPath = folder.filePath(QStringLiteral("kalmora.ico"));
    if (!writeIco(icoPath, error)) {
        reportFailure(icoPath, error);
        return 1;
    }
    return 0;
}
