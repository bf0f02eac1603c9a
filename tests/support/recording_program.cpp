#include "support/recording_program.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/files.h"
#include "support/form_driver.h"

namespace support {
namespace {

// One argument a line; written to a second file first and then renamed, so that a reader never
// sees half of it.
constexpr char Script[] = "#!/bin/sh\n"
                          "printf '%s\\n' \"$@\" > \"$0.arguments.part\"\n"
                          "mv \"$0.arguments.part\" \"$0.arguments\"\n";

QString argumentsFile(const QString& programPath) {
    return programPath + QStringLiteral(".arguments");
}

} // namespace

bool writeRecordingProgram(const QString& path) {
    if (!writeFile(path, Script)) {
        return false;
    }
    if (!QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner)) {
        ADD_FAILURE() << "cannot make " << qPrintable(path) << " executable";
        return false;
    }
    return true;
}

QStringList recordedArguments(const QString& programPath) {
    if (!waitFor([&] { return hasRun(programPath); })) {
        ADD_FAILURE() << qPrintable(programPath) << " did not run";
        return {};
    }
    const QString text = QString::fromUtf8(contentOf(argumentsFile(programPath)));
    return text.split(u'\n', Qt::SkipEmptyParts);
}

bool hasRun(const QString& programPath) {
    return QFile::exists(argumentsFile(programPath));
}

} // namespace support
