/*
 * Checks the runtime's outside services. These are launching a program and opening an address
 * through the launcher that a RuntimeProbe records, and the static
 * ProgramLauncher::launchDetached, which splits an unquoted command line at blanks. Also covered
 * are fonts of the definitions resolving to installed families after installFontSubstitutions, and
 * the busy pointer a form puts on its window. The launch test writes real files to a temporary
 * folder and reads back the arguments a recording program received.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include "forms/fonts.h"
#include "forms/program_launcher.h"
#include "forms/runtime.h"
#include "logging_form.h"
#include "support/files.h"
#include "support/form_driver.h"
#include "support/recording_program.h"

namespace {

TEST(ServicesTest, ProgramLaunchGoesThroughTheReplaceableService) {
    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    const QString commandLine =
        QStringLiteral("C:\\Program Files\\Browser\\browser.exe http://example.org/get?p=1");
    // With the probe in place, the launch is only recorded, and probe.launches() returns exactly
    // the command line given.
    EXPECT_TRUE(runtime.launcher().launch(commandLine));
    EXPECT_EQ(probe.launches(), QStringList{commandLine});
}

// A program path with blanks and no quotes: each leading part of the line cut at a blank is
// tried in turn, and the first that names an executable file starts with the rest as arguments.
TEST(ServicesTest, LaunchStartsTheFirstLeadingPartThatNamesAnExecutableWithTheRestAsArguments) {
    QTemporaryDir disk;
    const QDir root(disk.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("my apps")));
    // "my apps/web" names a file that is not executable, so the line goes on past it.
    ASSERT_TRUE(support::writeFile(root.filePath(QStringLiteral("my apps/web")), "not a program"));
    const QString browser = root.filePath(QStringLiteral("my apps/web browser"));
    // writeRecordingProgram makes an executable that keeps its arguments for recordedArguments.
    // The address, with its ? and &, must arrive as one argument unchanged.
    ASSERT_TRUE(support::writeRecordingProgram(browser));
    const QString address = QStringLiteral("http://example.org/get?p=1&q=2");

    EXPECT_TRUE(forms::ProgramLauncher::launchDetached(browser + u' ' + address));
    EXPECT_EQ(support::recordedArguments(browser), QStringList{address});

    // The path and the address are joined by the blank at the end of "missing browser ", so every
    // leading part tried lies in a folder with no such file.
    EXPECT_FALSE(forms::ProgramLauncher::launchDetached(
        root.filePath(QStringLiteral("my apps/missing browser ")) + address))
        << "no leading part names an executable file";
    // An empty command line has no part to try, and fails as well.
    EXPECT_FALSE(forms::ProgramLauncher::launchDetached(QString()));
}

TEST(ServicesTest, OpeningAnAddressGoesThroughTheReplaceableService) {
    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    const QUrl address(QStringLiteral("http://www.example.org/get?p=1"));
    // An opened address is recorded apart from launches, and must not appear as a launch.
    EXPECT_TRUE(runtime.launcher().openUrl(address));
    EXPECT_EQ(probe.openedUrls(), QList<QUrl>{address});
    EXPECT_TRUE(probe.launches().isEmpty());
}

TEST(ServicesTest, FontsOfTheDefinitionsMapOntoInstalledFamilies) {
    // installFontSubstitutions runs before any QFontInfo is taken, since the families checked
    // below rest on it.
    forms::installFontSubstitutions();
    struct Case {
        forms::Font font;
        QString family;
    };
    // A bold font maps to the same family as a regular one, and a family unknown to the system,
    // such as AntiquaLightSSK, falls to Liberation Serif.
    const std::vector<Case> cases = {
        {forms::msSansSerif(8), QStringLiteral("Liberation Sans")},
        {forms::msSansSerif(12, true), QStringLiteral("Liberation Sans")},
        {forms::timesNewRoman(9.75), QStringLiteral("Liberation Serif")},
        {forms::Font{QStringLiteral("AntiquaLightSSK"), 10}, QStringLiteral("Liberation Serif")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.family.toStdString());
        const QFontInfo info(forms::toQFont(c.font));
        EXPECT_EQ(info.family(), c.family);
        EXPECT_NEAR(info.pointSizeF(), c.font.points, 0.5); // whole pixels
        EXPECT_EQ(info.bold(), c.font.bold);
    }
}

TEST(ServicesTest, BusyPointerCoversTheWindow) {
    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    QStringList log;
    LoggingForm window(runtime, LoggingForm::definition(QStringLiteral("A")), log);
    window.show();
    // The busy pointer is Qt::WaitCursor on the top-level window, and turning it off gives back
    // Qt::ArrowCursor.
    window.setBusyPointer(true);
    EXPECT_EQ(window.window()->cursor().shape(), Qt::WaitCursor);
    window.setBusyPointer(false);
    EXPECT_EQ(window.window()->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
