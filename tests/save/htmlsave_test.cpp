/*
 * Exercises the save window's Save Now path from end to end. The name in the box is joined to the
 * open directory and the page bytes are written there; the name can come from typing, list clicks,
 * drags or keys. expectSavedAndHandedOver checks a success: the file equals expectedPage, the
 * wizard's windows are unloaded and the completion window is modal on top. expectFailureReported
 * checks a failure: the warning text names the file and reason, and nothing was unloaded. Failure
 * cases are prepared in numbered subdirectories, triggered under support::runUnder conditions, and
 * compared against snapshots of the tree. A second fixture starts the window after its working
 * directory has been removed.
 */
#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>

#include "forms/drive_list_box.h"
#include "save_window_fixture.h"
#include "support/fault_conditions.h"
#include "support/file_faults.h"
#include "support/files.h"
#include "support/form_driver.h"

namespace save {
namespace {

using Condition = support::FaultCondition;

class HtmlsaveTest : public SaveWindowFixture {
protected:
    // Save Now is the button named Command1. The result only says whether the click was delivered.
    bool pressSaveNow() { return support::click(save, QStringLiteral("Command1")); }

    // The save failed: its message names the file and the reason, and once it is closed the
    // save window is still open, the wizard's windows still loaded, no completion window.
    void expectFailureReported(const QString& path, const QString& reason) {
        // The ASSERTs here return from this helper only, so a missing box skips the remaining
        // checks here but not those of the calling test.
        QMessageBox* box = support::openMessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(),
                  QStringLiteral("The page could not be saved as %1.\n%2").arg(path, reason));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Save HTML File"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        // The state checks run only after OK is pressed, because the message box is modal over the
        // save window.
        ASSERT_TRUE(support::pressOk(box));
        EXPECT_TRUE(save.isVisible());
        EXPECT_FALSE(save.busyPointer());
        EXPECT_TRUE(form1.isLoaded());
        EXPECT_TRUE(form8.isLoaded());
        EXPECT_FALSE(form9.isLoaded());
        EXPECT_EQ(runtime.topModalForm(), &save);
    }

    void expectSavedAndHandedOver(const QString& path) {
        // Equality with expectedPage also proves that an older, longer file was truncated and not
        // just partly overwritten.
        EXPECT_EQ(support::contentOf(path), expectedPage());
        EXPECT_EQ(wizard.FilePath, path);
        EXPECT_FALSE(save.isLoaded());
        EXPECT_FALSE(form1.isLoaded());
        EXPECT_FALSE(form8.isLoaded());
        EXPECT_TRUE(form9.isVisible());
        EXPECT_EQ(runtime.topModalForm(), &form9);
        EXPECT_TRUE(support::noMessageBoxOpen());
    }
};

TEST_F(HtmlsaveTest, ActivationPresetsTheNameAndFocusesTheNameBox) {
    EXPECT_EQ(save.Text1->text(), QStringLiteral("untitled.htm"));
    EXPECT_EQ(save.Text1->selStart(), 0);
    EXPECT_FALSE(save.Text1->locked());
    EXPECT_EQ(save.window()->focusWidget(), save.Text1->widget());
}

TEST_F(HtmlsaveTest, WindowCarriesItsIconInBothSizes) {
    const QList<QSize> sizes = save.window()->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

TEST_F(HtmlsaveTest, SaveNowWritesExactlyThePageBytesAndShowsTheCompletionWindow) {
    openDirectory(diskPath());
    ASSERT_TRUE(pressSaveNow());
    expectSavedAndHandedOver(diskPath(QStringLiteral("untitled.htm")));
    // The file ends right at the closing tag, with nothing written after it.
    EXPECT_TRUE(support::contentOf(diskPath(QStringLiteral("untitled.htm"))).endsWith("</HTML>"));
    EXPECT_FALSE(save.busyPointer());
}

TEST_F(HtmlsaveTest, SaveNowReplacesALongerOldFileEntirely) {
    const QString path = diskPath(QStringLiteral("untitled.htm"));
    // 100000 bytes of 'o' are far longer than the page, so any bytes left past the page's end
    // would fail the equality check.
    support::writeFile(path, QByteArray(100000, 'o'));
    openDirectory(diskPath());
    ASSERT_TRUE(pressSaveNow());
    expectSavedAndHandedOver(path);
}

TEST_F(HtmlsaveTest, DoubleClickOnAListedFileSavesOverIt) {
    support::writeFile(diskPath(QStringLiteral("a.htm")), "a");
    support::writeFile(diskPath(QStringLiteral("old.htm")), "an old page, longer than nothing");
    openDirectory(diskPath());
    ASSERT_TRUE(
        support::clickListItem(save, QStringLiteral("File1"), QStringLiteral("old.htm"), true));
    expectSavedAndHandedOver(diskPath(QStringLiteral("old.htm")));
    // The other listed file keeps its single byte.
    EXPECT_EQ(support::contentOf(diskPath(QStringLiteral("a.htm"))), "a");
}

// Tab from the name box into the list of one page: Down, which cannot move further, chooses it as a
// click does.
TEST_F(HtmlsaveTest, DownInAListOfOnePageChoosesItAndSaveNowSavesOverIt) {
    support::writeFile(diskPath(QStringLiteral("old.htm")), "an old page");
    openDirectory(diskPath());
    // Focus goes to the name box first so that one Tab lands on the file list, as the next ASSERT
    // confirms.
    support::focusControl(*save.Text1);
    ASSERT_TRUE(support::pressTab());
    ASSERT_EQ(support::focusedControlName(save), QStringLiteral("File1"));
    ASSERT_TRUE(support::pressKey(save, QStringLiteral("File1"), Qt::Key_Down));
    EXPECT_EQ(save.Text1->text(), QStringLiteral("old.htm"));
    ASSERT_TRUE(pressSaveNow());
    expectSavedAndHandedOver(diskPath(QStringLiteral("old.htm")));
}

// A press dragged across the pages chooses the one it is released on: the name box takes it, and
// Save Now saves over that page and no other.
TEST_F(HtmlsaveTest, SaveNowSavesOverThePageThatADraggedPressChose) {
    // Each file holds its own name, so the later checks show which file was overwritten.
    for (const char* name : {"a.htm", "b.htm", "c.htm"}) {
        support::writeFile(diskPath(QLatin1String(name)), name);
    }
    openDirectory(diskPath());
    // The press starts on b.htm and is released on c.htm; only the item under the release counts.
    ASSERT_TRUE(support::dragAcrossListItems(save, QStringLiteral("File1"),
                                             {QStringLiteral("b.htm"), QStringLiteral("c.htm")}));
    EXPECT_EQ(save.File1->fileName(), QStringLiteral("c.htm"));
    EXPECT_EQ(save.Text1->text(), QStringLiteral("c.htm"));
    ASSERT_TRUE(pressSaveNow());
    expectSavedAndHandedOver(diskPath(QStringLiteral("c.htm")));
    EXPECT_EQ(support::contentOf(diskPath(QStringLiteral("b.htm"))), "b.htm");
    EXPECT_EQ(support::contentOf(diskPath(QStringLiteral("a.htm"))), "a.htm");
}

// A double click below the items, with nothing chosen, keeps the preset untitled.htm and saves
// under it.
TEST_F(HtmlsaveTest, DoubleClickOnTheBlankPartWithNoFileChosenSavesAsSaveNow) {
    support::writeFile(diskPath(QStringLiteral("a.htm")), "a");
    openDirectory(diskPath());
    ASSERT_TRUE(support::doubleClickListBlank(save, QStringLiteral("File1")));
    expectSavedAndHandedOver(diskPath(QStringLiteral("untitled.htm")));
    EXPECT_EQ(support::contentOf(diskPath(QStringLiteral("a.htm"))), "a");
}

// The name is used as given, so a file literally called *.htm is written and the two files it
// would match stay untouched.
TEST_F(HtmlsaveTest, NameWithAWildcardIsTakenLiterally) {
    support::writeFile(diskPath(QStringLiteral("a.htm")), "a");
    support::writeFile(diskPath(QStringLiteral("b.htm")), "b");
    openDirectory(diskPath());
    ASSERT_TRUE(typeName(QStringLiteral("*.htm")));
    ASSERT_EQ(save.Text1->text(), QStringLiteral("*.htm"));
    ASSERT_TRUE(pressSaveNow());
    expectSavedAndHandedOver(diskPath(QStringLiteral("*.htm")));
    EXPECT_EQ(support::contentOf(diskPath(QStringLiteral("a.htm"))), "a");
    EXPECT_EQ(support::contentOf(diskPath(QStringLiteral("b.htm"))), "b");
}

// "untitled" deleted from the front, then "p", the dead key and "a", then "gina" typed in front
// of the extension: the composed letter reaches the name box from the input method, and the
// file is named as typed.
TEST_F(HtmlsaveTest, NameTypedWithADeadKeyIsSavedAsTyped) {
    openDirectory(diskPath());
    const QString box = QStringLiteral("Text1");
    ASSERT_EQ(save.Text1->text(), QStringLiteral("untitled.htm"));
    ASSERT_EQ(save.Text1->selStart(), 0);
    // The caret is at 0 after activation, so eight Deletes remove the eight letters of "untitled"
    // and leave ".htm".
    for (int key = 0; key < 8; ++key) {
        ASSERT_TRUE(support::pressKey(save, box, Qt::Key_Delete));
    }
    ASSERT_EQ(save.Text1->text(), QStringLiteral(".htm"));
    ASSERT_TRUE(support::typeWithDeadKeys(save, box, QStringLiteral("p\u00e1gina")));
    ASSERT_EQ(save.Text1->text(), QStringLiteral("p\u00e1gina.htm"));
    ASSERT_TRUE(pressSaveNow());
    expectSavedAndHandedOver(diskPath(QStringLiteral("p\u00e1gina.htm")));
}

TEST_F(HtmlsaveTest, EmptyNameShowsTheMessageAndWritesNothing) {
    openDirectory(diskPath());
    // Ctrl+A followed by Delete clears the box whatever text it held.
    ASSERT_TRUE(support::pressKey(save, QStringLiteral("Text1"), Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(support::pressKey(save, QStringLiteral("Text1"), Qt::Key_Delete));
    ASSERT_EQ(save.Text1->text(), QString());
    ASSERT_TRUE(pressSaveNow());
    QMessageBox* box = support::openMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Please select a file to save in."));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Select File"));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    ASSERT_TRUE(support::pressOk(box));
    EXPECT_TRUE(save.isVisible());
    EXPECT_TRUE(form1.isLoaded());
    EXPECT_FALSE(form9.isLoaded());
    // The directory staying empty shows that no file was created at all.
    EXPECT_TRUE(QDir(diskPath()).isEmpty());
    EXPECT_TRUE(wizard.FilePath.isEmpty());
}

// A name pasted with a NUL in it names no file: the save is refused with the reason, and no
// file is written under the characters before the NUL (found by the random-use test).
TEST_F(HtmlsaveTest, NamePastedWithANulIsRefusedAndWritesNothing) {
    openDirectory(diskPath());
    ASSERT_TRUE(support::pressKey(save, QStringLiteral("Text1"), Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(support::pressKey(save, QStringLiteral("Text1"), Qt::Key_Delete));
    // The name must survive the paste whole, as the ASSERT below checks, so that the save sees the
    // NUL and not only the characters before it.
    const QString name = support::withNul(QStringLiteral("nul"), QStringLiteral("inside.htm"));
    QGuiApplication::clipboard()->setText(name);
    ASSERT_TRUE(support::pressKey(save, QStringLiteral("Text1"), Qt::Key_V, Qt::ControlModifier));
    ASSERT_EQ(save.Text1->text(), name);

    ASSERT_TRUE(pressSaveNow());
    // The expected path is built from the whole name, NUL included. The directory must stay empty,
    // so no file named after the leading characters was written.
    expectFailureReported(diskPath(name), qt_error_string(EINVAL));
    EXPECT_TRUE(QDir(diskPath()).isEmpty());
}

TEST_F(HtmlsaveTest, CloseBoxWritesNothingAndUnloadsTheWizardsWindows) {
    openDirectory(diskPath());
    // Closing the save window ends the program: every wizard window is unloaded and the probe
    // records exactly one quit. The test waits for the quit because it may arrive later.
    ASSERT_TRUE(support::pressCloseBox(save));
    EXPECT_FALSE(save.isLoaded());
    EXPECT_FALSE(form1.isLoaded());
    EXPECT_FALSE(form8.isLoaded());
    EXPECT_FALSE(form9.isLoaded());
    EXPECT_TRUE(QDir(diskPath()).isEmpty());
    EXPECT_TRUE(support::waitFor([&] { return probe.quits() == 1; })) << "the program ends";
}

// A page that cannot be written: the message names the file and the system's reason, the
// window stays open, nothing is unloaded, no completion window, and every file keeps its bytes.
// Every case runs as root too: permissions are tested as an unprivileged user, a full disk with
// a file-size limit that cuts the write short (and with a real full disk in the test below).
TEST_F(HtmlsaveTest, FailedSaveKeepsEveryFileAndTheWindowAndSaysWhy) {
    // Each case gets a fresh numbered subdirectory, prepares it and returns the name to type.
    // condition tells runUnder how to press Save Now, and reason is the expected text after the
    // newline in the message.
    struct FailureCase {
        const char* what;
        Condition condition;
        QString reason;
        std::function<QString(const QDir&)> prepare; // returns the name to type
    };
    const std::vector<FailureCase> cases = {
        {"name too long for the file system", Condition::Plain, qt_error_string(ENAMETOOLONG),
         [](const QDir& dir) -> QString {
             support::writeFile(dir.filePath(QStringLiteral("keep.htm")), "keep");
             // 300 letters plus ".htm" make a 304-character name.
             return QString(300, u'n') + QStringLiteral(".htm");
         }},
        {"name of an existing directory", Condition::Plain, qt_error_string(EISDIR),
         [](const QDir& dir) -> QString {
             dir.mkdir(QStringLiteral("folder.htm"));
             // The file inside the directory must survive too, which the snapshot compare checks.
             support::writeFile(dir.filePath(QStringLiteral("folder.htm/inside.htm")), "inside");
             return QStringLiteral("folder.htm");
         }},
        {"a regular file as the parent directory", Condition::Plain, qt_error_string(ENOTDIR),
         [](const QDir& dir) -> QString {
             support::writeFile(dir.filePath(QStringLiteral("plain.htm")), "a page that must stay");
             // The name contains a slash, so the page would have to go under a regular file.
             return QStringLiteral("plain.htm/page.htm");
         }},
        {"a pipe of that name", Condition::Plain, QStringLiteral("Not a regular file"),
         [](const QDir& dir) -> QString {
             const QString path = dir.filePath(QStringLiteral("pipe.htm"));
             EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
             return QStringLiteral("pipe.htm");
         }},
        {"read-only file in a directory the user may write", Condition::Unprivileged,
         qt_error_string(EACCES),
         [](const QDir& dir) -> QString {
             const QString path = dir.filePath(QStringLiteral("locked.htm"));
             support::writeFile(path, "an old page, longer than nothing at all");
             // The directory and the file both go to the unprivileged user, so the failure comes
             // from the file's read-only mode alone.
             EXPECT_TRUE(support::giveToUnprivilegedUser(dir.path()));
             EXPECT_TRUE(support::giveToUnprivilegedUser(path));
             QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             return QStringLiteral("locked.htm");
         }},
        {"directory without write permission", Condition::Unprivileged, qt_error_string(EACCES),
         [](const QDir& dir) -> QString {
             const QString path = dir.filePath(QStringLiteral("old.htm"));
             support::writeFile(path, "an old page");
             EXPECT_TRUE(support::giveToUnprivilegedUser(dir.path()));
             EXPECT_TRUE(support::giveToUnprivilegedUser(path));
             // The owner keeps read and search on the directory but loses write, while the old
             // file inside stays as it was.
             QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                   QFile::ReadOther | QFile::ExeOther);
             return QStringLiteral("old.htm");
         }},
        {"no room: the write is cut short", Condition::FileSizeLimit, qt_error_string(EFBIG),
         [](const QDir& dir) -> QString {
             support::writeFile(dir.filePath(QStringLiteral("untitled.htm")), "the old page");
             return QStringLiteral("untitled.htm");
         }},
        {"no room for a new file", Condition::FileSizeLimit, qt_error_string(EFBIG),
         [](const QDir&) -> QString { return QStringLiteral("new.htm"); }},
    };
    // The unprivileged user must reach the cases' directories.
    ASSERT_TRUE(QFile::setPermissions(diskPath(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
    // Numbers the subdirectories 1, 2 and so on, so each case starts in its own empty directory.
    int index = 0;
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        QDir dir(diskPath(QString::number(++index)));
        ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
        const QString name = c.prepare(dir);
        // The snapshot covers the whole disk tree after preparation, so any write, truncation or
        // removal by the save shows up in the compare.
        const auto before = support::snapshot(diskPath());
        openDirectory(dir.path());
        ASSERT_TRUE(typeName(name));
        ASSERT_EQ(save.Text1->text(), name);

        // Only the press runs under the case's condition; typing and the checks run normally.
        ASSERT_TRUE(support::runUnder(c.condition, [&] { return pressSaveNow(); }));
        expectFailureReported(dir.filePath(name), c.reason);
        // Gives the owner back read, write and search on the case's directory, undoing the
        // restricted mode set by the permission cases.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(support::snapshot(diskPath()), before);
    }
}

// The full disk as a user meets it: a small file system filled to its last byte.
TEST_F(HtmlsaveTest, SaveToAFullDiskKeepsTheOldPageAndSucceedsOnceThereIsRoom) {
    const QString mountPoint = diskPath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    // Mounts a small file system, sized 64 by the helper, at mountPoint. When it cannot be
    // mounted, the test is skipped with the helper's reason.
    const support::SmallFileSystem small(mountPoint, 64);
    if (!small.mounted()) {
        GTEST_SKIP() << qPrintable(small.skipReason());
    }
    const QDir dir(small.path());
    const QString old = dir.filePath(QStringLiteral("untitled.htm"));
    support::writeFile(old, "the old page");
    // Fills the remaining space with a file named filler, so there is room neither for a new file
    // nor for a rewrite of the old one.
    ASSERT_TRUE(small.fill(QStringLiteral("filler")));
    const auto before = support::snapshot(dir.path());
    openDirectory(dir.path());

    // A new name and the existing page both fail with ENOSPC, and the old page's bytes survive the
    // failed rewrite.
    for (const QString& name : {QStringLiteral("new.htm"), QStringLiteral("untitled.htm")}) {
        SCOPED_TRACE(qPrintable(name));
        ASSERT_TRUE(typeName(name));
        ASSERT_TRUE(pressSaveNow());
        expectFailureReported(dir.filePath(name), qt_error_string(ENOSPC));
        EXPECT_EQ(support::snapshot(dir.path()), before);
    }

    // After the space is freed, the name box still holds untitled.htm from the last pass, so Save
    // Now rewrites the old page.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("filler"))));
    ASSERT_TRUE(pressSaveNow());
    expectSavedAndHandedOver(old);
}

TEST_F(HtmlsaveTest, SaveCutShortByASizeLimitSucceedsOnceTheLimitIsGone) {
    const QString path = diskPath(QStringLiteral("untitled.htm"));
    support::writeFile(path, "the old page");
    openDirectory(diskPath());
    // The limit holds only for this press. The second press runs without it and must succeed over
    // the same file.
    ASSERT_TRUE(support::runUnder(Condition::FileSizeLimit, [&] { return pressSaveNow(); }));
    expectFailureReported(path, qt_error_string(EFBIG));
    EXPECT_EQ(support::contentOf(path), "the old page");
    ASSERT_TRUE(pressSaveNow());
    expectSavedAndHandedOver(path);
}

// The program started in a directory that was removed since: the lists start at its nearest
// existing parent, and the page is written there, never anywhere the lists do not show.
class RemovedWorkingDirectoryTest : public SaveWindowFixture {
protected:
    // The working directory is removed before the base SetUp, so the save window starts in a
    // current directory that no longer exists. deeper is entered and then removed together with
    // its parent gone, which leaves the temporary home as the nearest existing ancestor.
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("gone/deeper")));
        const QByteArray gone = QFile::encodeName(QDir(home.path()).filePath("gone"));
        const QByteArray deeper = gone + QByteArray("/deeper");
        ASSERT_EQ(::chdir(deeper.constData()), 0);
        ASSERT_EQ(::rmdir(deeper.constData()), 0);
        ASSERT_EQ(::rmdir(gone.constData()), 0);
        ASSERT_TRUE(QDir::currentPath().isEmpty()) << "the current directory is gone";
        SaveWindowFixture::SetUp();
    }

    // Returns to the starting directory. startedIn was read at construction, before SetUp removed
    // the current directory.
    void TearDown() override { ::chdir(QFile::encodeName(startedIn).constData()); }

    QString homePath() const { return QDir::cleanPath(home.path()); }

    const QString startedIn = QDir::currentPath();
    QTemporaryDir home;
};

TEST_F(RemovedWorkingDirectoryTest, ListsStartAtTheNearestParentAndThePageIsWrittenThere) {
    EXPECT_EQ(save.Dir1->path(), homePath());
    EXPECT_EQ(save.Dir1->list(save.Dir1->listIndex()), homePath());
    // The directory list shows the root plus one entry per path component. For /tmp/x the
    // components are "tmp" and "x", so the list holds 3 entries.
    const QStringList ancestors = homePath().split(u'/', Qt::SkipEmptyParts);
    EXPECT_EQ(save.Dir1->listCount(), ancestors.size() + 1) << "the root, the ancestors, no more";
    EXPECT_FALSE(save.Dir1->entries().contains(QStringLiteral("..")));
    EXPECT_EQ(save.File1->path(), homePath());
    EXPECT_TRUE(homePath().startsWith(save.Drive1->drive()));

    // Records whether a page already sits in the root, so the check below only catches a new one
    // written there.
    const bool inRootBefore = QFileInfo::exists(QStringLiteral("/untitled.htm"));
    ASSERT_TRUE(support::click(save, QStringLiteral("Command1")));
    const QString path = QDir(homePath()).filePath(QStringLiteral("untitled.htm"));
    EXPECT_EQ(wizard.FilePath, path);
    EXPECT_EQ(support::contentOf(path), expectedPage());
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/untitled.htm")), inRootBefore);
    EXPECT_TRUE(form9.isVisible());
}

} // namespace
} // namespace save
