// draw-pictures: draws the program's pictures and icons and writes them into one folder
// (resources/pictures unless another is given). Every run writes the same bytes.

#include <array>
#include <cstdio>
#include <functional>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include "ico_file.h"
#include "icon_pictures.h"
#include "night_pictures.h"
#include "png_file.h"
#include "preview_pictures.h"

namespace {

struct Picture {
    const char* fileName;
    std::function<QImage()> draw;
};

const std::array<Picture, 8> pictureList{{
    {"welcome.png", pictures::drawWelcome},
    {"splash.png", pictures::drawSplash},
    {"kalmora_icon.png", pictures::drawProgramIcon},
    {"file_window_icon.png", [] { return pictures::drawFileWindowIcon(32); }},
    {"file_window_icon_16.png", [] { return pictures::drawFileWindowIcon(16); }},
    {"banner.png", pictures::drawBanner},
    {"image_placeholder.png", pictures::drawImagePlaceholder},
    {"media_placeholder.png", pictures::drawMediaPlaceholder},
}};

bool writeIco(const QString& path, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(pictures::icoFileBytes(pictures::drawProgramIcon())) < 0 || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

void reportFailure(const QString& path, const QString& error) {
    std::fprintf(stderr, "draw-pictures: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(error));
}

} // namespace

int main(int argc, char* argv[]) {
    // The pictures need fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the pictures and icons of Kalmora Homepage Wizard."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("Where to write them (resources/pictures)."));
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    const QDir folder(arguments.isEmpty() ? QStringLiteral("resources/pictures")
                                          : arguments.first());
    if (!folder.mkpath(QStringLiteral("."))) {
        reportFailure(folder.path(), QStringLiteral("cannot create the folder"));
        return 1;
    }

    // Another font would draw other letters, and the committed pictures would no longer match.
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Serif"))) {
        std::fprintf(stderr, "draw-pictures: the font Liberation Serif (Debian package "
                             "fonts-liberation) is not installed\n");
        return 1;
    }

    QString error;
    for (const Picture& picture : pictureList) {
        const QString path = folder.filePath(QString::fromLatin1(picture.fileName));
        if (!pictures::writePng(picture.draw(), path, error)) {
            reportFailure(path, error);
            return 1;
        }
    }
    const QString icoPath = folder.filePath(QStringLiteral("kalmora.ico"));
    if (!writeIco(icoPath, error)) {
        reportFailure(icoPath, error);
        return 1;
    }
    return 0;
}
