#pragma once

#include <functional>

#include <QString>

namespace forms {

// Starts another program from a command line, detached, ignoring failure. Tests replace the
// launch so that no test ever starts a real program.
class ProgramLauncher final {
public:
    using Launch = std::function<bool(const QString& commandLine)>;

    ProgramLauncher();

    // True when the program was started; the program itself ignores the answer.
    bool launch(const QString& commandLine) const;
    void setLaunch(Launch launch);
    static bool launchDetached(const QString& commandLine);

private:
    Launch launch_;
};

} // namespace forms
