#include "forms/program_launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace forms {
namespace {

// The executable file that the name stands for, or the empty text: a name without a directory
// is looked up on PATH, any other is a path from the working folder.
QString executableNamed(const QString& name) {
    if (name.isEmpty()) {
        return {};
    }
    if (!name.contains(QDir::separator()) && !name.contains(u'/')) {
        return QStandardPaths::findExecutable(name);
    }
    const QFileInfo file(name);
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

} // namespace

ProgramLauncher::ProgramLauncher()
    : launch_(&ProgramLauncher::launchDetached)
    , openUrl_(&ProgramLauncher::openWithDesktop) {}

bool ProgramLauncher::launch(const QString& commandLine) const {
    return launch_ ? launch_(commandLine) : false;
}

void ProgramLauncher::setLaunch(Launch launch) {
    launch_ = std::move(launch);
}

// A command line whose program path holds blanks without quotes is read the way Windows reads
// one: the text up to the first blank, then up to the second, and so on, to the whole line,
// until one of them names an executable file. That program starts with the rest of the line as
// its arguments.
bool ProgramLauncher::launchDetached(const QString& commandLine) {
    qsizetype end = commandLine.indexOf(u' ');
    for (;;) {
        const QString program = executableNamed(commandLine.left(end));
        if (!program.isEmpty()) {
            const QString rest = end < 0 ? QString() : commandLine.mid(end + 1);
            return QProcess::startDetached(program, QProcess::splitCommand(rest));
        }
        if (end < 0) {
            return false;
        }
        end = commandLine.indexOf(u' ', end + 1);
    }
}

bool ProgramLauncher::openUrl(const QUrl& address) const {
    return openUrl_ ? openUrl_(address) : false;
}

void ProgramLauncher::setOpenUrl(OpenUrl openUrl) {
    openUrl_ = std::move(openUrl);
}

bool ProgramLauncher::openWithDesktop(const QUrl& address) {
    return address.isValid() && QDesktopServices::openUrl(address);
}

} // namespace forms
