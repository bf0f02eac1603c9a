#pragma once

#include <functional>

#include <QString>
#include <QUrl>

namespace forms {

// Starts another program from a command line, detached, or opens an address with the desktop's
// default browser; both ignore failure. Tests replace both so that no test ever starts a real
// program.
class ProgramLauncher final {
public:
    using Launch = std::function<bool(const QString& commandLine)>;
    using OpenUrl = std::function<bool(const QUrl& address)>;

    ProgramLauncher();

    // True when the program was started; the program itself ignores the answer.
    bool launch(const QString& commandLine) const;
    void setLaunch(Launch launch);
    // Starts the first leading part of the line, cut at a blank, that names an executable file,
    // with the rest of the line as its arguments; false when none does or the start failed.
    static bool launchDetached(const QString& commandLine);

    // True when the desktop took the address; the program itself ignores the answer.
    bool openUrl(const QUrl& address) const;
    void setOpenUrl(OpenUrl openUrl);
    static bool openWithDesktop(const QUrl& address);

private:
    Launch launch_;
    OpenUrl openUrl_;
};

} // namespace forms
