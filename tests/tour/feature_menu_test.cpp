/*
 * Tests the feature menu window, Form14, reached from the products window: each button opens its
 * own window above the menu and the menu is active again once it closes, the download button
 * starts a browser at a fixed path or else opens the page in the default browser, and the
 * announcement and button layout hold. Most tests go through TourRun, whose probe reports program
 * launches and opened addresses. The last download test swaps in the launcher's real detached
 * start, with a recording script placed on PATH.
 */
#include <array>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/program_launcher.h"
#include "support/form_driver.h"
#include "support/recording_program.h"
#include "tour/download_page.h"
#include "tour_run.h"

namespace {

// The button's name on the menu, the window it opens, and the title that window must show.
struct Feature {
    const char* button;
    const char* window;
    const char* caption;
};

// Which window each feature button opens, and that window's caption.
constexpr std::array<Feature, 18> features{{
    {"Command1", "Form15", "Customisable Tag Coloring"},
    {"Command2", "Form16", "Table Previewer"},
    {"Command5", "Form17", "Image Previewer"},
    {"Command6", "Form18", "Marquee Previewer"},
    {"Command7", "Form19", "Bookmark Importer"},
    {"Command8", "Form20", "Strip HTML Tags"},
    {"Command9", "Form21", "Convert HTML to Extended Characters"},
    {"Command10", "Form22", "Internal  Document Previewer"},
    {"Command11", "Form23", "Link View"},
    {"Command12", "Form24", "Compliance Test"},
    {"Command13", "Form25", "Template Importer"},
    {"Command14", "Form26", "Quick Tags"},
    {"Command15", "Form32", "Customised Tags"},
    {"Command16", "Form27", "JavaScript Code"},
    {"Command17", "Form28", "Multimedia Wizard"},
    {"Command18", "Form29", "Table of Contents"},
    {"Command19", "Form30", "Project Support"},
    {"Command20", "Form31", "User Options"},
}};

// The command line the download button launches begins with this path, blanks and all; the tests
// split the line just after it.
const QString browserPath =
    QStringLiteral("c:\\program files\\netscape\\navigator\\program\\netscape.exe");

// Each button is pressed twice, so its window must load again after the close box unloads it;
// nothing is launched at any point.
TEST(FeatureMenuTest, EachFeatureButtonOpensItsOwnWindowAgainAndAgainFromItsDefinition) {
    TourRun run;
    ASSERT_TRUE(run.openFeatureMenu());
    for (const Feature& feature : features) {
        SCOPED_TRACE(feature.button);
        forms::Form& window = run.featureWindow(QLatin1String(feature.window));
        // One spy per window, made before its first opening, so the count reads 1 after the first
        // opening and 2 after the second.
        QSignalSpy loads(&window, &forms::Form::loaded);
        for (int opening = 1; opening <= 2; ++opening) {
            ASSERT_TRUE(support::click(run.form14, QLatin1String(feature.button)));
            // Exactly these windows are visible, the feature window last; no earlier feature
            // window lingers.
            EXPECT_EQ(run.visibleWindows(),
                      QStringList({"Opener", "Form13", "Form14", feature.window}));
            EXPECT_EQ(run.activeWindow(), QLatin1String(feature.window));
            EXPECT_EQ(window.window()->windowTitle(), QLatin1String(feature.caption));
            EXPECT_EQ(loads.count(), opening);
            ASSERT_TRUE(support::pressCloseBox(window));
            EXPECT_FALSE(window.isLoaded());
            EXPECT_EQ(run.activeWindow(), QStringLiteral("Form14"));
        }
    }
    EXPECT_EQ(run.probe.launches(), QStringList());
}

// Command1 opens Form15; while it is open, the clicks on Command2 and Command4 and the menu's
// close box must all be ignored, so Form16 never loads, no program starts and the menu stays open.
TEST(FeatureMenuTest, TheMenuTakesNoInputWhileAFeatureWindowIsOpen) {
    TourRun run;
    ASSERT_TRUE(run.openFeatureMenu());
    ASSERT_TRUE(support::click(run.form14, QStringLiteral("Command1")));
    ASSERT_TRUE(support::click(run.form14, QStringLiteral("Command2")));
    ASSERT_TRUE(support::click(run.form14, QStringLiteral("Command4")));
    ASSERT_TRUE(support::pressCloseBox(run.form14));
    EXPECT_FALSE(run.featureWindow(QStringLiteral("Form16")).isLoaded());
    EXPECT_EQ(run.probe.launches(), QStringList());
    EXPECT_EQ(run.visibleWindows(), QStringList({"Opener", "Form13", "Form14", "Form15"}));
}

TEST(FeatureMenuTest, CommandOneHasTheFocusWhenTheMenuOpens) {
    TourRun run;
    ASSERT_TRUE(run.openFeatureMenu());
    EXPECT_EQ(run.form14.window()->focusWidget(),
              run.form14.control(QStringLiteral("Command1"))->widget());
}

// expectedFallbacks is how often the default browser opens the page per press: once when the fixed
// browser fails to start, never when it starts.
struct DownloadCase {
    const char* name;
    bool browserStarts;
    int expectedFallbacks; // per press
};

TEST(FeatureMenuTest, DownloadNowStartsTheFixedBrowserOrElseTheDefaultOneOncePerPress) {
    const std::array<DownloadCase, 2> cases{{
        {"fixed browser missing", false, 1},
        {"fixed browser present", true, 0},
    }};
    for (const DownloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        TourRun run;
        run.probe.setProgramsStart(c.browserStarts);
        ASSERT_TRUE(run.openFeatureMenu());
        for (int press = 1; press <= 2; ++press) {
            ASSERT_TRUE(support::click(run.form14, QStringLiteral("Command4")));
            // An ASSERT, so front() below always has a launch to read.
            ASSERT_EQ(run.probe.launches().size(), press);
            EXPECT_EQ(run.probe.openedUrls().size(), press * c.expectedFallbacks);
            // The menu stays open and active, and nothing is reported.
            EXPECT_EQ(run.visibleWindows(), QStringList({"Opener", "Form13", "Form14"}));
            EXPECT_EQ(run.activeWindow(), QStringLiteral("Form14"));
            EXPECT_TRUE(support::noMessageBoxOpen());
        }
        // The path exactly as written, unquoted, one blank, then the download page.
        const QString commandLine = run.probe.launches().front();
        // The line is the path, one blank, then the address; mid(size + 1) takes everything after
        // that blank.
        ASSERT_TRUE(commandLine.startsWith(browserPath + QLatin1Char(' ')));
        const QString address = commandLine.mid(browserPath.size() + 1);
        // Both presses launch the very same command line.
        EXPECT_EQ(run.probe.launches(), QStringList({commandLine, commandLine}));
        // StrictMode makes a malformed address invalid rather than repaired.
        const QUrl page(address, QUrl::StrictMode);
        ASSERT_TRUE(page.isValid()) << qPrintable(address);
        EXPECT_EQ(page.scheme(), QStringLiteral("http"));
        EXPECT_TRUE(page.host().endsWith(QStringLiteral(".example"))) << qPrintable(address);
        EXPECT_EQ(page.path(), QStringLiteral("/cgi-bin/texis/swlib/hotfiles/info.html"));
        EXPECT_TRUE(page.query().startsWith(QStringLiteral("fcode="))) << qPrintable(address);
        // The query must carry a value after "fcode=", not end there.
        EXPECT_GT(page.query().size(), QStringLiteral("fcode=").size());
        // Each fallback opens exactly the address the browser was given.
        for (const QUrl& opened : run.probe.openedUrls()) {
            EXPECT_EQ(opened, page);
        }
    }
}

// "Download Now!!!" through the real launcher: the fixed line starts the browser at its path,
// blanks and all, with the page's address as its only argument; where no such program exists,
// the desktop's default browser opens the page instead.
TEST(FeatureMenuTest, DownloadNowThroughTheRealLauncherStartsTheBrowserAtItsPathOrFallsBack) {
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "browser present" : "browser missing");
        QTemporaryDir folder;
        // The old PATH is kept so it can be put back after the launch.
        const QByteArray path = qgetenv("PATH");
        // The path holds no "/" here, so it is looked up on PATH, where this folder stands first.
        qputenv("PATH", QFile::encodeName(folder.path()) + ':' + path);
        // Backslashes are not separators here, so the browser is one file directly in the folder,
        // named by the whole path.
        const QString browser = QDir(folder.path()).filePath(browserPath);
        if (present) {
            ASSERT_TRUE(support::writeRecordingProgram(browser));
        }
        TourRun run;
        // Replaces the probe's launch with the launcher's detached start, so a real process
        // starts.
        run.runtime.launcher().setLaunch(&forms::ProgramLauncher::launchDetached);
        ASSERT_TRUE(run.openFeatureMenu());
        ASSERT_TRUE(support::click(run.form14, QStringLiteral("Command4")));
        // Restored once the launch has happened, before the checks that wait for the script.
        qputenv("PATH", path);

        const QString address = tour::downloadPageAddress();
        if (present) {
            // recordedArguments waits for the script; the address must be its only argument
            // despite the blanks in the path.
            EXPECT_EQ(support::recordedArguments(browser), QStringList{address});
            EXPECT_TRUE(run.probe.openedUrls().isEmpty()) << "no fallback";
        } else {
            // Nothing ran under that name, and the page opened once through the fallback.
            EXPECT_FALSE(support::hasRun(browser));
            EXPECT_EQ(run.probe.openedUrls(), QList<QUrl>{QUrl(address)});
        }
        EXPECT_EQ(run.activeWindow(), QStringLiteral("Form14"));
        EXPECT_TRUE(support::noMessageBoxOpen());
    }
}

// The announcement is fixed text at both ends with a non-blank site name between them.
TEST(FeatureMenuTest, TheAnnouncementNamesTheDownloadSite) {
    TourRun run;
    ASSERT_TRUE(run.openFeatureMenu());
    auto* announcement = support::findControl<forms::Label>(run.form14, QStringLiteral("Label2"));
    ASSERT_NE(announcement, nullptr);
    const QString text = announcement->caption();
    const QString opening = QStringLiteral(
        " The Professional version of Dunfrel is out!!! Get your latest copy now from the ");
    const QString closing = QStringLiteral(" Software Library!");
    ASSERT_TRUE(text.startsWith(opening)) << qPrintable(text);
    ASSERT_TRUE(text.endsWith(closing)) << qPrintable(text);
    // The middle is what remains after both ends, e.g. a 100-character caption with ends of 80 and
    // 18 characters leaves 2.
    EXPECT_FALSE(text.mid(opening.size(), text.size() - opening.size() - closing.size())
                     .trimmed()
                     .isEmpty());
}

// QRect's right() and bottom() are the last pixel inside, so an equal value means two buttons
// share one column or row of pixels.
TEST(FeatureMenuTest, NeighbouringFeatureButtonsOverlapByOnePixel) {
    TourRun run;
    ASSERT_TRUE(run.openFeatureMenu());
    auto geometry = [&run](const char* name) {
        return run.form14.control(QLatin1String(name))->widget()->geometry();
    };
    // Columns: the left one ends on the pixel where the right one starts.
    EXPECT_EQ(geometry("Command1").right(), geometry("Command12").left());
    // Rows: each button's bottom line is the next one's top line.
    const std::array<const char*, 9> leftColumn{"Command1", "Command2",  "Command5",
                                                "Command6", "Command7",  "Command8",
                                                "Command9", "Command10", "Command11"};
    // row + 1 < size stops before the last button, which has nothing below it: nine buttons give
    // eight comparisons.
    for (std::size_t row = 0; row + 1 < leftColumn.size(); ++row) {
        EXPECT_EQ(geometry(leftColumn[row]).bottom(), geometry(leftColumn[row + 1]).top())
            << leftColumn[row];
    }
}

} // namespace
