/*
 * Drives the save window's drive box, directory list, file list, filter combo and name box through
 * simulated input, and checks that they stay in step. Before each test the fixture builds a small
 * tree under diskPath and opens it. Each test then clicks, presses keys or chooses combo items
 * through the support driver, and reads back the paths, the listed entries and the selected index.
 * One test calls file_chooser::saveFilterPattern directly to pin down how the combo's text maps to
 * a file pattern.
 */
#include <array>

#include <gtest/gtest.h>

#include "save/file_chooser.h"
#include "save_window_fixture.h"
#include "support/files.h"
#include "support/form_driver.h"

namespace save {
namespace {

// The save window's chooser over a small tree:
//   disk/ index.htm page.html old.htm3 notes.txt  WEB/ home.htm  WEB/deeper/
class FileChooserTest : public SaveWindowFixture {
protected:
    // The base SetUp must run first because it provides diskPath and the save window.
    // openDirectory comes last so that the lists are read after every file exists.
    void SetUp() override {
        SaveWindowFixture::SetUp();
        QDir root(diskPath());
        ASSERT_TRUE(root.mkpath(QStringLiteral("WEB/deeper")));
        for (const char* name :
             {"index.htm", "page.html", "old.htm3", "notes.txt", "WEB/home.htm"}) {
            support::writeFile(root.filePath(QLatin1String(name)), "x");
        }
        openDirectory(diskPath());
    }
};

// Each pass reopens the top directory and then enters WEB in one of two ways: a selecting click
// followed by Return, or a double click. Both ways must move the directory and file lists and
// leave no file selected, which is index -1.
TEST_F(FileChooserTest, OpeningASubdirectoryListsItsFilesWithNoneSelected) {
    for (const bool byEnter : {false, true}) {
        openDirectory(diskPath());
        if (byEnter) {
            ASSERT_TRUE(
                support::clickListItem(save, QStringLiteral("Dir1"), QStringLiteral("WEB")));
            ASSERT_TRUE(support::pressKey(save, QStringLiteral("Dir1"), Qt::Key_Return));
        } else {
            ASSERT_TRUE(
                support::clickListItem(save, QStringLiteral("Dir1"), QStringLiteral("WEB"), true));
        }
        EXPECT_EQ(save.Dir1->path(), diskPath(QStringLiteral("WEB")));
        EXPECT_EQ(save.File1->path(), diskPath(QStringLiteral("WEB")));
        EXPECT_EQ(save.File1->entries(), QStringList{QStringLiteral("home.htm")});
        EXPECT_EQ(save.File1->listIndex(), -1);
    }
}

// Choosing index.htm first shows that a single click on WEB neither clears the chosen file nor
// rereads the file list.
TEST_F(FileChooserTest, SingleClickOnADirectoryEntryChangesNothing) {
    ASSERT_TRUE(support::clickListItem(save, QStringLiteral("File1"), QStringLiteral("index.htm")));
    const QStringList files = save.File1->entries();
    ASSERT_TRUE(support::clickListItem(save, QStringLiteral("Dir1"), QStringLiteral("WEB")));
    EXPECT_EQ(save.Dir1->path(), diskPath());
    EXPECT_EQ(save.File1->path(), diskPath());
    EXPECT_EQ(save.File1->entries(), files);
    EXPECT_EQ(save.File1->fileName(), QStringLiteral("index.htm"));
}

TEST_F(FileChooserTest, ChoosingAFilePutsItsNameIntoTheUnlockedNameBoxWithTheCaretAtTheStart) {
    ASSERT_TRUE(support::clickListItem(save, QStringLiteral("File1"), QStringLiteral("index.htm")));
    EXPECT_EQ(save.Text1->text(), QStringLiteral("index.htm"));
    EXPECT_EQ(save.Text1->selStart(), 0);
    EXPECT_FALSE(save.Text1->locked());
    // Files are listed in name order: index.htm, old.htm3, page.html. Down from index.htm
    // therefore reaches old.htm3, and the name box follows it.
    ASSERT_TRUE(support::pressKey(save, QStringLiteral("File1"), Qt::Key_Down));
    EXPECT_EQ(save.Text1->text(), QStringLiteral("old.htm3"));
}

// On opening, the list includes old.htm3. Once item 0 is chosen from the combo, only the .htm and
// .html names stay. notes.txt appears only under All Files.
TEST_F(FileChooserTest, FilterDecidesWhichFilesAreListed) {
    const QStringList html{QStringLiteral("index.htm"), QStringLiteral("page.html")};
    const QStringList every{QStringLiteral("index.htm"), QStringLiteral("notes.txt"),
                            QStringLiteral("old.htm3"), QStringLiteral("page.html")};
    EXPECT_EQ(save.File1->entries(),
              (QStringList{QStringLiteral("index.htm"), QStringLiteral("old.htm3"),
                           QStringLiteral("page.html")}));
    ASSERT_TRUE(support::chooseListItem(save, QStringLiteral("Combo1"), 1));
    EXPECT_EQ(save.Combo1->text(), QStringLiteral("All Files (*.*)"));
    EXPECT_EQ(save.File1->entries(), every);
    ASSERT_TRUE(support::chooseListItem(save, QStringLiteral("Combo1"), 0));
    EXPECT_EQ(save.File1->entries(), html) << "the .htm3 file is gone once HTML is chosen";
    // Typing a space makes the combo text differ from every item, which saveFilterPattern maps to
    // *.*, so all files come back.
    ASSERT_TRUE(support::typeText(save, QStringLiteral("Combo1"), QStringLiteral(" ")));
    EXPECT_EQ(save.File1->entries(), every);
}

// Only the two exact item texts give their own pattern. A change of case, a trailing space or
// empty text each fall back to *.*.
TEST_F(FileChooserTest, SaveFilterPatternComparesTheWholeTextExactly) {
    struct Case {
        const char* text;
        const char* pattern;
    };
    constexpr std::array cases = {
        Case{"HTML Files (*.htm, *.html)", "*.htm;*.html"},
        Case{"All Files (*.*)", "*.*"},
        Case{"html files (*.htm, *.html)", "*.*"},
        Case{"HTML Files (*.htm, *.html) ", "*.*"},
        Case{"", "*.*"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file_chooser::saveFilterPattern(QLatin1String(c.text)), QLatin1String(c.pattern))
            << c.text;
    }
}

// The drives are "/", a path that does not exist and a real directory, and the current drive is
// the first. One Down reaches the missing path, and a second Down reaches the readable one.
TEST_F(FileChooserTest, ChosenDriveMovesBothListsAndOneThatCannotBeReadMovesNeither) {
    QDir(diskPath()).mkdir(QStringLiteral("disk"));
    support::writeFile(diskPath(QStringLiteral("disk/on-disk.htm")), "x");
    save.Drive1->setDrives(
        {QStringLiteral("/"), diskPath(QStringLiteral("gone")), diskPath(QStringLiteral("disk"))});
    openDirectory(diskPath(QStringLiteral("WEB")));

    // Choosing the unreadable drive changes only the drive box: both lists stay on WEB and no
    // message box appears.
    ASSERT_TRUE(support::pressKey(save, QStringLiteral("Drive1"), Qt::Key_Down));
    EXPECT_EQ(save.Drive1->drive(), diskPath(QStringLiteral("gone")));
    EXPECT_EQ(save.Dir1->path(), diskPath(QStringLiteral("WEB")));
    EXPECT_EQ(save.File1->entries(), QStringList{QStringLiteral("home.htm")});
    EXPECT_TRUE(support::noMessageBoxOpen());

    // The readable drive moves the directory list and the file list together to its root.
    ASSERT_TRUE(support::pressKey(save, QStringLiteral("Drive1"), Qt::Key_Down));
    EXPECT_EQ(save.Dir1->path(), diskPath(QStringLiteral("disk")));
    EXPECT_EQ(save.File1->path(), diskPath(QStringLiteral("disk")));
    EXPECT_EQ(save.File1->entries(), QStringList{QStringLiteral("on-disk.htm")});
}

// A file created while the window is hidden is not listed until showModal activates the window
// again and the list is reread.
TEST_F(FileChooserTest, ActivationRereadsTheFileList) {
    save.hide();
    support::writeFile(diskPath(QStringLiteral("later.htm")), "x");
    EXPECT_FALSE(save.File1->entries().contains(QStringLiteral("later.htm")));
    save.showModal();
    EXPECT_TRUE(save.File1->entries().contains(QStringLiteral("later.htm")));
}

} // namespace
} // namespace save
