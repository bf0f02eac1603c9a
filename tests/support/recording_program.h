#pragma once

#include <QString>
#include <QStringList>

// A stand-in for another program that tests start for real: a shell script that writes the
// arguments it was started with into a file beside itself.
namespace support {

// Writes the script at the path, executable; reports a failure and returns false when it cannot.
bool writeRecordingProgram(const QString& path);

// The arguments of the script's run, once it has written them (waiting for it), or nothing after
// reporting a failure when it has not run.
QStringList recordedArguments(const QString& programPath);

// Whether the script has run at all so far.
bool hasRun(const QString& programPath);

} // namespace support
