/*
 * Drives the local file picker over a small temporary tree and checks the reference it leaves in
 * the wizard's LocalFileRef. Each test starts from the fixture: the files are written, the picker
 * is shown modally, and its directory list is moved onto the tree. Clicks, drags and keys reach
 * controls by name through the form driver. OK, Cancel and double-clicks hide the picker but keep
 * it loaded. The close box unloads it instead. A later opening of a picker that was only hidden
 * keeps its directory, filter and selection.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QUrl>
#include <QWidget>

#include "dialog_fixture.h"
#include "forms/combo_box.h"
#include "forms/dir_list_box.h"
#include "forms/file_list_box.h"
#include "state/file_paths.h"
#include "support/files.h"
#include "support/form_driver.h"
#include "support/shots.h"

namespace dialogs {
namespace {

// The picker over a small tree:
//   disk/ sun.gif  photo.jpg  PHOTO2.JPEG  notes.txt  "my sun.gif"  pics/ inner.gif
class LocalFileTest : public DialogFixture {
protected:
    // The names cover one with a space, an upper-case extension and a file inside a subdirectory.
    // This lets listing order, filters and references be checked against them.
    void SetUp() override {
        DialogFixture::SetUp();
        QDir root(diskPath());
        ASSERT_TRUE(root.mkpath(QStringLiteral("pics")));
        for (const char* name :
             {"sun.gif", "photo.jpg", "PHOTO2.JPEG", "notes.txt", "my sun.gif", "pics/inner.gif"}) {
            // The files are written before open(), so the first listing already holds all of them.
            support::writeFile(root.filePath(QLatin1String(name)), "x");
        }
        // The picker has to be shown before its directory list can be moved, so open() comes
        // first.
        open();
        // The chooser moves to the tree the way the drive handler moves it.
        ASSERT_TRUE(localFile.Dir1->setPath(diskPath()));
    }

    // Opened the way the URL constructor's "File" opens it.
    void open() { localFile.showModal(); }

    // The reference that "file:///" is followed by for a file of the temporary tree.
    QString referenceOf(const QString& name) const {
        // With an empty name, this gives the reference of the directory itself, which is what OK
        // names when no file is chosen.
        return state::localFileReference(diskPath(), name, state::nativePathStyle());
    }
};

TEST_F(LocalFileTest, StartsWithEveryFileListedAndNoneSelected) {
    EXPECT_EQ(localFile.File1->pattern(), QStringLiteral("*.*"));
    EXPECT_EQ(localFile.Combo1->text(), QStringLiteral("All Files (*.*)"));
    // The order ignores case, so "photo.jpg" comes before "PHOTO2.JPEG". The subdirectory "pics"
    // does not appear among the files.
    EXPECT_EQ(localFile.File1->entries(),
              QStringList({"my sun.gif", "notes.txt", "photo.jpg", "PHOTO2.JPEG", "sun.gif"}));
    // An index of -1 means nothing is selected yet.
    EXPECT_EQ(localFile.File1->listIndex(), -1);
    support::saveShot(localFile.window()->grab(), QStringLiteral("local_file"));
}

TEST_F(LocalFileTest, OkGivesAReferenceThatFollowsFileSlashes) {
    ASSERT_TRUE(
        support::clickListItem(localFile, QStringLiteral("File1"), QStringLiteral("sun.gif")));
    ASSERT_TRUE(support::click(localFile, QStringLiteral("Command1")));
    EXPECT_EQ(wizard.LocalFileRef, referenceOf(QStringLiteral("sun.gif")));
    EXPECT_FALSE(localFile.isVisible());
    // Because OK only hides the picker, its state is still there for the next opening.
    EXPECT_TRUE(localFile.isLoaded()) << "OK only hides the picker";
    EXPECT_EQ(runtime.activeForm(), &step);
#ifndef Q_OS_WIN
    // The absolute path without its leading "/": "file:///" and the reference name the file.
    const QString address = QStringLiteral("file:///") + wizard.LocalFileRef.toText();
    EXPECT_EQ(QUrl(address).toLocalFile(), diskPath(QStringLiteral("sun.gif")));
    // The decoded path must also name a real file, not just match as text.
    EXPECT_TRUE(QFileInfo(QUrl(address).toLocalFile()).isFile());
#endif
}

// The file that a press dragged across the list is released on, or that Space chooses under
// the focus mark, is the one that OK names.
TEST_F(LocalFileTest, OkNamesTheFileThatTheListShowsChosen) {
    // The press starts on "notes.txt" and is released on "PHOTO2.JPEG". Only the release point
    // decides the selection.
    ASSERT_TRUE(support::dragAcrossListItems(
        localFile, QStringLiteral("File1"),
        {QStringLiteral("notes.txt"), QStringLiteral("photo.jpg"), QStringLiteral("PHOTO2.JPEG")}));
    EXPECT_EQ(localFile.File1->fileName(), QStringLiteral("PHOTO2.JPEG"));
    ASSERT_TRUE(support::click(localFile, QStringLiteral("Command1")));
    EXPECT_EQ(wizard.LocalFileRef, referenceOf(QStringLiteral("PHOTO2.JPEG")));

    open();
    // The reopened picker still has "PHOTO2.JPEG" chosen. Up moves the focus mark to "photo.jpg",
    // which sits just above it, and Space chooses it.
    ASSERT_TRUE(support::pressKey(localFile, QStringLiteral("File1"), Qt::Key_Up));
    ASSERT_TRUE(support::pressKey(localFile, QStringLiteral("File1"), Qt::Key_Space));
    EXPECT_EQ(localFile.File1->fileName(), QStringLiteral("photo.jpg"));
    ASSERT_TRUE(support::click(localFile, QStringLiteral("Command1")));
    EXPECT_EQ(wizard.LocalFileRef, referenceOf(QStringLiteral("photo.jpg")));
}

TEST_F(LocalFileTest, DoubleClickGivesWhatSelectingAndOkGive) {
    // The final true makes the click a double-click, so no separate OK click follows.
    ASSERT_TRUE(support::clickListItem(localFile, QStringLiteral("File1"),
                                       QStringLiteral("my sun.gif"), true));
    EXPECT_EQ(wizard.LocalFileRef, referenceOf(QStringLiteral("my sun.gif")));
    EXPECT_FALSE(localFile.isVisible());
}

TEST_F(LocalFileTest, OkWithNoFileSelectedNamesTheDirectory) {
    ASSERT_TRUE(support::click(localFile, QStringLiteral("Command1")));
    EXPECT_EQ(wizard.LocalFileRef, referenceOf(QString()));
    EXPECT_TRUE(wizard.LocalFileRef.toText().endsWith(u'/'));
}

TEST_F(LocalFileTest, DoubleClickOnTheBlankPartWithNoFileChosenNamesTheDirectoryAsOkDoes) {
    ASSERT_TRUE(support::doubleClickListBlank(localFile, QStringLiteral("File1")));
    EXPECT_EQ(wizard.LocalFileRef, referenceOf(QString()));
    EXPECT_FALSE(localFile.isVisible());
    EXPECT_EQ(runtime.activeForm(), &step);
}

TEST_F(LocalFileTest, CancelEmptiesTheReferenceAndTheCloseBoxKeepsIt) {
    // An earlier value is seeded so the test can tell a kept reference from an emptied one.
    wizard.LocalFileRef = QStringLiteral("earlier/sun.gif");
    ASSERT_TRUE(support::pressCloseBox(localFile));
    EXPECT_FALSE(localFile.isLoaded()) << "the close box unloads the picker";
    EXPECT_EQ(wizard.LocalFileRef, QStringLiteral("earlier/sun.gif"));
    EXPECT_EQ(runtime.activeForm(), &step);

    open();
    // The close box unloaded the picker, so this opening starts fresh and the tree must be set
    // again, as SetUp does.
    ASSERT_TRUE(localFile.Dir1->setPath(diskPath()));
    ASSERT_TRUE(
        support::clickListItem(localFile, QStringLiteral("File1"), QStringLiteral("notes.txt")));
    ASSERT_TRUE(support::click(localFile, QStringLiteral("Command2")));
    // isText separates an empty text value from an empty value that holds no text.
    EXPECT_TRUE(wizard.LocalFileRef.isText());
    EXPECT_EQ(wizard.LocalFileRef, QString());
    EXPECT_FALSE(localFile.isVisible());
    EXPECT_TRUE(localFile.isLoaded());
}

TEST_F(LocalFileTest, FiltersSetThePatternAndOtherTextLeavesIt) {
    ASSERT_TRUE(support::chooseListItem(localFile, QStringLiteral("Combo1"), 1));
    // The JPEG filter holds two masks joined by ";". "PHOTO2.JPEG" still matches "*.jpeg", so
    // matching ignores case.
    EXPECT_EQ(localFile.File1->pattern(), QStringLiteral("*.jpg;*.jpeg"));
    EXPECT_EQ(localFile.File1->entries(), QStringList({"photo.jpg", "PHOTO2.JPEG"}));
    ASSERT_TRUE(support::chooseListItem(localFile, QStringLiteral("Combo1"), 2));
    EXPECT_EQ(localFile.File1->entries(), QStringList({"my sun.gif", "sun.gif"}));
    // Typed text that is none of the captions leaves the list as it was.
    ASSERT_TRUE(support::pressKey(localFile, QStringLiteral("Combo1"), Qt::Key_End));
    ASSERT_TRUE(support::typeText(localFile, QStringLiteral("Combo1"), QStringLiteral("x")));
    EXPECT_EQ(localFile.Combo1->text(), QStringLiteral("GIF Files (*.gif)x"));
    EXPECT_EQ(localFile.File1->pattern(), QStringLiteral("*.gif"));
    ASSERT_TRUE(support::pressKey(localFile, QStringLiteral("Combo1"), Qt::Key_Backspace));
    EXPECT_EQ(localFile.File1->pattern(), QStringLiteral("*.gif")) << "the caption typed back";
    ASSERT_TRUE(support::chooseListItem(localFile, QStringLiteral("Combo1"), 0));
    EXPECT_EQ(localFile.File1->pattern(), QStringLiteral("*.*"));
    // All five files in the root come back once "*.*" is chosen again.
    EXPECT_EQ(localFile.File1->listCount(), 5);
}

TEST_F(LocalFileTest, NextOpeningKeepsPlaceFilterAndSelectionWithTheListReread) {
    // The directory list may fill after the picker appears, so the test waits for entries before
    // looking up "pics".
    ASSERT_TRUE(support::waitFor([&] { return localFile.Dir1->listCount() > 0; }));
    const int pics = static_cast<int>(localFile.Dir1->entries().indexOf(QStringLiteral("pics")));
    ASSERT_GE(pics, 0);
    // list(pics) gives the path of that entry, which becomes the chooser's new place.
    ASSERT_TRUE(localFile.Dir1->setPath(localFile.Dir1->list(pics)));
    ASSERT_TRUE(support::chooseListItem(localFile, QStringLiteral("Combo1"), 2));
    ASSERT_TRUE(
        support::clickListItem(localFile, QStringLiteral("File1"), QStringLiteral("inner.gif")));
    ASSERT_TRUE(support::click(localFile, QStringLiteral("Command1")));
    // The file is written while the picker is hidden, so it shows up only if the next opening
    // reads the directory again.
    support::writeFile(diskPath(QStringLiteral("pics/new.gif")), "new");

    open();
    EXPECT_EQ(localFile.Dir1->path(), diskPath(QStringLiteral("pics")));
    EXPECT_EQ(localFile.Combo1->text(), QStringLiteral("GIF Files (*.gif)"));
    EXPECT_EQ(localFile.File1->entries(), QStringList({"inner.gif", "new.gif"}));
    // The selection is found again by name even though the reread list gained an entry.
    EXPECT_EQ(localFile.File1->fileName(), QStringLiteral("inner.gif"));
    ASSERT_TRUE(support::click(localFile, QStringLiteral("Command1")));
    EXPECT_EQ(wizard.LocalFileRef,
              state::localFileReference(diskPath(QStringLiteral("pics")),
                                        QStringLiteral("inner.gif"), state::nativePathStyle()));
}

} // namespace
} // namespace dialogs
