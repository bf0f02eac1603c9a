#include "forms/program_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>

namespace forms {

ProgramLauncher::ProgramLauncher()
    : launch_(&ProgramLauncher::launchDetached)
    , openUrl_(&ProgramLauncher::openWithDesktop) {}

bool ProgramLauncher::launch(const QString& commandLine) const {
    return launch_ ? launch_(commandLine) : false;
}

void ProgramLauncher::setLaunch(Launch launch) {
    launch_ = std::move(launch);
}

bool ProgramLauncher::launchDetached(const QString& commandLine) {
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty()) {
        return false;
    }
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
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
