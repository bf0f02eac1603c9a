#include "forms/program_launcher.h"

#include <QProcess>
#include <QStringList>

namespace forms {

ProgramLauncher::ProgramLauncher()
    : launch_(&ProgramLauncher::launchDetached) {}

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

} // namespace forms
