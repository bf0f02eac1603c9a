#include <array>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "forms/dir_list_box.h"
#include "forms/drive_list_box.h"
#include "forms/file_list_box.h"
#include "forms/runtime.h"
#include "logging_form.h"
#include "support/form_driver.h"
#include "support/mouse_gestures.h"

namespace {

using forms::ControlClass;

void makeFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
}

// The point of a list's row, for the mouse.
QPoint rowPoint(const forms::Control& control, int row) {
    const auto* view = static_cast<const QListWidget*>(control.widget());
    return view->visualItemRect(view->item(row)).center();
}

// A window with the three lists, loaded over a small tree:
//   root/ b.htm A.HTM c.txt .hidden.htm  sub/ Zeta/ alpha/ .secret/
//   root/sub/ inner.htm
class FileListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tree.isValid());
        const QDir root(tree.path());
        for (const char* dir : {"sub", "Zeta", "alpha", ".secret"}) {
            ASSERT_TRUE(root.mkdir(QLatin1String(dir)));
        }
        for (const char* file : {"b.htm", "A.HTM", "c.txt", ".hidden.htm", "sub/inner.htm"}) {
            makeFile(root.filePath(QLatin1String(file)));
        }
        forms::ControlDef files{
            0, QStringLiteral("File1"), ControlClass::FileListBox, {}, 120, 120, 2655, 2940};
        files.settings.pattern = QStringLiteral("*.htm;*.html");
        window = std::make_unique<LoggingForm>(
            runtime,
            LoggingForm::definition(
                QStringLiteral("Lists"),
                {files,
                 {1, QStringLiteral("Dir1"), ControlClass::DirListBox, {}, 2880, 120, 2895, 3000},
                 {2,
                  QStringLiteral("Drive1"),
                  ControlClass::DriveListBox,
                  {},
                  120,
                  3300,
                  2295,
                  315}}),
            log);
        window->show();
        File1 = support::findControl<forms::FileListBox>(*window, QStringLiteral("File1"));
        Dir1 = support::findControl<forms::DirListBox>(*window, QStringLiteral("Dir1"));
        Drive1 = support::findControl<forms::DriveListBox>(*window, QStringLiteral("Drive1"));
        ASSERT_TRUE(File1 && Dir1 && Drive1);
        QObject::connect(File1, &forms::FileListBox::Click, window.get(),
                         [this] { events.append(QStringLiteral("Click ") + File1->fileName()); });
        QObject::connect(File1, &forms::FileListBox::DblClick, window.get(),
                         [this] { events.append(QStringLiteral("DblClick")); });
        QObject::connect(Dir1, &forms::DirListBox::Change, window.get(),
                         [this] { events.append(QStringLiteral("Change ") + Dir1->path()); });
    }

    // Moves the focus into the file list by the keyboard: Tab from the last control.
    bool tabIntoFileList() {
        support::focusControl(*Drive1);
        return support::pressTab() &&
               support::focusedControlName(*window) == QStringLiteral("File1");
    }

    QString treePath() const { return QDir::toNativeSeparators(QDir::cleanPath(tree.path())); }
    QString inTree(const QString& name) const {
        return QDir::toNativeSeparators(QDir(tree.path()).filePath(name));
    }

    QTemporaryDir tree;
    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
    std::unique_ptr<LoggingForm> window;
    forms::FileListBox* File1 = nullptr;
    forms::DirListBox* Dir1 = nullptr;
    forms::DriveListBox* Drive1 = nullptr;
    QStringList events;
};

TEST_F(FileListsTest, AllStartAtTheProgramsCurrentDirectory) {
    const QString current = QDir::toNativeSeparators(QDir::currentPath());
    EXPECT_EQ(Dir1->path(), current);
    EXPECT_EQ(File1->path(), current);
    EXPECT_TRUE(current.startsWith(Drive1->drive())) << qPrintable(Drive1->drive());
    EXPECT_EQ(File1->listIndex(), -1);
}

TEST_F(FileListsTest, DriveListOffersBrowsableRootsWithTheSystemRootFirst) {
    const QStringList roots = forms::DriveListBox::mountedRoots();
    ASSERT_FALSE(roots.isEmpty());
#ifndef Q_OS_WIN
    EXPECT_EQ(roots.front(), QStringLiteral("/"));
    for (const QString& root : roots) {
        EXPECT_FALSE(root.startsWith(QStringLiteral("/proc")) ||
                     root.startsWith(QStringLiteral("/sys")) ||
                     root.startsWith(QStringLiteral("/dev")))
            << qPrintable(root);
        EXPECT_TRUE(QFileInfo(root).isDir()) << qPrintable(root);
    }
#endif
    EXPECT_EQ(roots.size(), QSet<QString>(roots.begin(), roots.end()).size()) << "no root twice";
}

TEST_F(FileListsTest, DirectoryListShowsAncestorsTheDirectoryAndItsSortedSubdirectories) {
    ASSERT_TRUE(Dir1->setPath(tree.path()));
    const QStringList ancestors = QDir::cleanPath(tree.path()).split(u'/', Qt::SkipEmptyParts);
    QStringList expected{QStringLiteral("/")};
    expected += ancestors;
    expected += QStringList{QStringLiteral("alpha"), QStringLiteral("sub"), QStringLiteral("Zeta")};
    EXPECT_EQ(Dir1->entries(), expected);
    const int open = static_cast<int>(ancestors.size());
    EXPECT_EQ(Dir1->listIndex(), open);
    EXPECT_EQ(Dir1->list(open), treePath());
    EXPECT_EQ(Dir1->list(open + 2), inTree(QStringLiteral("sub")));
    EXPECT_EQ(Dir1->indentOf(0), 0);
    EXPECT_EQ(Dir1->indentOf(open), open);
    EXPECT_EQ(Dir1->indentOf(open + 1), open + 1);
    EXPECT_EQ(events, QStringList{QStringLiteral("Change ") + Dir1->path()});
}

TEST_F(FileListsTest, DirectoryEntryOpensOnDoubleClickOrEnterAndOnlyMarksOnSingleClick) {
    enum class Gesture { SingleClick, DoubleClick, ClickThenEnter };
    for (const Gesture gesture :
         {Gesture::SingleClick, Gesture::DoubleClick, Gesture::ClickThenEnter}) {
        ASSERT_TRUE(Dir1->setPath(tree.path()));
        events.clear();
        const int sub = static_cast<int>(Dir1->entries().indexOf(QStringLiteral("sub")));
        QWidget* viewport = static_cast<QListWidget*>(Dir1->widget())->viewport();
        const QPoint at = rowPoint(*Dir1, sub);
        if (gesture == Gesture::DoubleClick) {
            support::doubleClickAt(viewport, at);
        } else {
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        }
        if (gesture == Gesture::ClickThenEnter) {
            ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Dir1"), Qt::Key_Return));
        }
        if (gesture == Gesture::SingleClick) {
            EXPECT_EQ(Dir1->path(), treePath());
            EXPECT_EQ(Dir1->listIndex(), sub) << "the entry is marked";
            EXPECT_TRUE(events.isEmpty()) << qPrintable(events.join(u'|'));
        } else {
            EXPECT_EQ(Dir1->path(), inTree(QStringLiteral("sub")));
            EXPECT_EQ(Dir1->list(Dir1->listIndex()), Dir1->path());
            EXPECT_EQ(events, QStringList{QStringLiteral("Change ") + Dir1->path()});
        }
    }
}

// The keys that move through the directory list mark the entry they land on as a click does,
// also the open directory after its mark was taken away (Ctrl+Space), and open nothing.
TEST_F(FileListsTest, MovingKeysMarkTheDirectoryTheyLandOnAndOpenNothing) {
    ASSERT_TRUE(Dir1->setPath(inTree(QStringLiteral("alpha"))));
    const int open = Dir1->listIndex();
    ASSERT_EQ(open, Dir1->listCount() - 1) << "alpha has no subdirectories";
    const std::array cases = {
        std::pair{Qt::Key_Up, open - 1}, std::pair{Qt::Key_Down, open},
        std::pair{Qt::Key_Home, 0},      std::pair{Qt::Key_End, open},
        std::pair{Qt::Key_PageUp, 0},    std::pair{Qt::Key_PageDown, open},
    };
    auto* view = static_cast<QListWidget*>(Dir1->widget());
    for (const auto& [key, marked] : cases) {
        SCOPED_TRACE(qPrintable(QKeySequence(key).toString()));
        ASSERT_TRUE(Dir1->setPath(inTree(QStringLiteral("alpha"))));
        ASSERT_TRUE(
            support::pressKey(*window, QStringLiteral("Dir1"), Qt::Key_Space, Qt::ControlModifier));
        ASSERT_TRUE(view->selectedItems().isEmpty());
        events.clear();
        QTest::keyClick(view, key);
        EXPECT_EQ(Dir1->listIndex(), marked);
        EXPECT_EQ(view->selectedItems(), QList<QListWidgetItem*>{view->item(marked)});
        EXPECT_EQ(Dir1->path(), inTree(QStringLiteral("alpha")));
        EXPECT_TRUE(events.isEmpty()) << qPrintable(events.join(u','));
    }
}

TEST_F(FileListsTest, DirectoryThatCannotBeReadLeavesTheListWhereItWas) {
    ASSERT_TRUE(Dir1->setPath(tree.path()));
    const QStringList before = Dir1->entries();
    events.clear();
    EXPECT_FALSE(Dir1->setPath(inTree(QStringLiteral("gone"))));
    EXPECT_FALSE(Dir1->setPath(inTree(QStringLiteral("c.txt"))));
    EXPECT_EQ(Dir1->entries(), before);
    EXPECT_EQ(Dir1->path(), treePath());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(FileListsTest, FileListShowsMatchingVisibleFilesSortedWithNoneSelected) {
    File1->setPath(tree.path());
    EXPECT_EQ(File1->entries(), (QStringList{QStringLiteral("A.HTM"), QStringLiteral("b.htm")}));
    EXPECT_EQ(File1->listIndex(), -1);
    EXPECT_EQ(File1->fileName(), QString());
    File1->setPattern(QStringLiteral("*.*"));
    EXPECT_EQ(File1->entries(), (QStringList{QStringLiteral("A.HTM"), QStringLiteral("b.htm"),
                                             QStringLiteral("c.txt")}));
}

TEST_F(FileListsTest, PatternMasksMatchWithoutRegardToCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool listed;
    };
    constexpr std::array cases = {
        Case{"*.htm;*.html", "index.HTM", true},
        Case{"*.htm;*.html", "index.html", true},
        Case{"*.htm;*.html", "index.htm3", false},
        Case{"*.htm;*.html;*.htm3", "x.htm3", true},
        Case{"*.*", "README", true},
        Case{"*.txt", "notes.txt.bak", false},
        Case{"?.txt", "a.txt", true},
        Case{"?.txt", "ab.txt", false},
        Case{"[a].htm", "a.htm", false},
        Case{"[a].htm", "[a].htm", true},
        Case{"*.htm; *.txt", "a.txt", true},
        Case{"a+b.htm", "A+B.htm", true},
        Case{"*.htm", "a\nb.htm", true},
        Case{"a?b.htm", "a\nb.htm", true},
        Case{"*.htm", "a.htm\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forms::FileListBox::matches(QLatin1String(c.pattern), QLatin1String(c.name)),
                  c.listed)
            << c.pattern << " / " << c.name;
    }
}

TEST_F(FileListsTest, ChoosingAFileByMouseOrKeysRaisesClickAndDoubleClickFollowsItsClick) {
    File1->setPath(tree.path());
    QWidget* viewport = static_cast<QListWidget*>(File1->widget())->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, rowPoint(*File1, 1));
    EXPECT_EQ(events, QStringList{QStringLiteral("Click b.htm")});
    events.clear();
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("File1"), Qt::Key_Up));
    EXPECT_EQ(events, QStringList{QStringLiteral("Click A.HTM")});
    events.clear();
    support::doubleClickAt(viewport, rowPoint(*File1, 1));
    EXPECT_EQ(events.last(), QStringLiteral("DblClick"));
    EXPECT_EQ(events.first(), QStringLiteral("Click b.htm"));
    EXPECT_EQ(File1->fileName(), QStringLiteral("b.htm"));
}

// The keys that move through a file list choose the file they land on, with a click's Click,
// also the first file, which Qt makes current but leaves unchosen when the focus comes by Tab.
TEST_F(FileListsTest, MovingKeysChooseTheFileTheyLandOnAndRaiseClick) {
    struct KeyCase {
        Qt::Key key;
        const char* oneFile;
        const char* severalFiles;
    };
    constexpr std::array cases = {
        KeyCase{Qt::Key_Up, "inner.htm", "A.HTM"},
        KeyCase{Qt::Key_Down, "inner.htm", "b.htm"},
        KeyCase{Qt::Key_Home, "inner.htm", "A.HTM"},
        KeyCase{Qt::Key_End, "inner.htm", "c.txt"},
        KeyCase{Qt::Key_PageUp, "inner.htm", "A.HTM"},
        KeyCase{Qt::Key_PageDown, "inner.htm", "c.txt"},
    };
    File1->setPattern(QStringLiteral("*.*"));
    for (const KeyCase& c : cases) {
        for (const auto& [directory, chosen] : {std::pair{inTree(QStringLiteral("sub")), c.oneFile},
                                                std::pair{treePath(), c.severalFiles}}) {
            SCOPED_TRACE(qPrintable(QKeySequence(c.key).toString()));
            SCOPED_TRACE(qPrintable(directory));
            File1->setPath(directory);
            ASSERT_TRUE(tabIntoFileList());
            events.clear();
            QTest::keyClick(File1->widget(), c.key);
            EXPECT_EQ(events, QStringList{QStringLiteral("Click ") + QLatin1String(chosen)});
            EXPECT_EQ(File1->fileName(), QLatin1String(chosen));
        }
    }
}

// A click on the chosen file raises Click again, and so does a key that lands on it.
TEST_F(FileListsTest, MovingKeyThatLandsOnTheChosenFileRaisesClickAgainAsAClickDoes) {
    File1->setPath(tree.path());
    ASSERT_TRUE(support::clickListItem(*window, QStringLiteral("File1"), QStringLiteral("A.HTM")));
    ASSERT_TRUE(support::clickListItem(*window, QStringLiteral("File1"), QStringLiteral("A.HTM")));
    EXPECT_EQ(events, QStringList(2, QStringLiteral("Click A.HTM")));
    events.clear();
    QTest::keyClick(File1->widget(), Qt::Key_Up);
    QTest::keyClick(File1->widget(), Qt::Key_Home);
    EXPECT_EQ(events, QStringList(2, QStringLiteral("Click A.HTM")));
}

TEST_F(FileListsTest, MovingKeysInAnEmptyFileListRaiseNothing) {
    File1->setPath(inTree(QStringLiteral("alpha")));
    ASSERT_EQ(File1->listCount(), 0);
    ASSERT_TRUE(tabIntoFileList());
    for (const Qt::Key key :
         {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}) {
        QTest::keyClick(File1->widget(), key);
    }
    EXPECT_TRUE(events.isEmpty()) << qPrintable(events.join(u','));
    EXPECT_EQ(File1->listIndex(), -1);
}

// Other keys keep what Qt's list does with them: typed letters choose the file they find, and
// Ctrl with an arrow chooses the file it moves to but nothing where it cannot move.
TEST_F(FileListsTest, TypedLettersAndCtrlArrowsChooseOnlyWhereTheyMove) {
    File1->setPath(tree.path());
    ASSERT_TRUE(tabIntoFileList());
    QTest::keyClick(File1->widget(), Qt::Key_B);
    QTest::keyClick(File1->widget(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(events, (QStringList{QStringLiteral("Click b.htm"), QStringLiteral("Click A.HTM")}));
    events.clear();
    QTest::keyClick(File1->widget(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_TRUE(events.isEmpty()) << qPrintable(events.join(u','));
}

TEST_F(FileListsTest, DoubleClickOnTheBlankPartIsTheListsDoubleClickAndKeepsTheSelection) {
    File1->setPath(tree.path());
    ASSERT_TRUE(support::doubleClickListBlank(*window, QStringLiteral("File1")));
    EXPECT_EQ(events, QStringList{QStringLiteral("DblClick")}) << "no file, so no click";
    EXPECT_EQ(File1->listIndex(), -1);

    ASSERT_TRUE(support::clickListItem(*window, QStringLiteral("File1"), QStringLiteral("b.htm")));
    events.clear();
    ASSERT_TRUE(support::doubleClickListBlank(*window, QStringLiteral("File1")));
    EXPECT_EQ(events, QStringList{QStringLiteral("DblClick")});
    EXPECT_EQ(File1->fileName(), QStringLiteral("b.htm")) << "the blank part chooses nothing";

    // Nor does a press there that is dragged onto a file and released.
    QWidget* viewport = static_cast<QListWidget*>(File1->widget())->viewport();
    const QPoint blank(viewport->width() / 2, viewport->height() - 3);
    events.clear();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, blank);
    QTest::mouseMove(viewport, rowPoint(*File1, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, rowPoint(*File1, 1));
    EXPECT_TRUE(events.isEmpty()) << qPrintable(events.join(u','));
    EXPECT_EQ(File1->fileName(), QStringLiteral("b.htm"));

    File1->setPath(inTree(QStringLiteral("alpha")));
    ASSERT_EQ(File1->listCount(), 0);
    events.clear();
    ASSERT_TRUE(support::doubleClickListBlank(*window, QStringLiteral("File1")));
    EXPECT_EQ(events, QStringList{QStringLiteral("DblClick")}) << "in an empty list too";

    events.clear();
    QTest::mouseDClick(viewport, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(events.isEmpty()) << "only the left button double-clicks";
}

TEST_F(FileListsTest, RefreshShowsFilesCreatedAndRemovedSinceAndKeepsTheSelection) {
    File1->setPath(tree.path());
    QWidget* viewport = static_cast<QListWidget*>(File1->widget())->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, rowPoint(*File1, 1));
    makeFile(inTree(QStringLiteral("new.htm")));
    ASSERT_TRUE(QFile::remove(inTree(QStringLiteral("A.HTM"))));
    EXPECT_EQ(File1->entries(), (QStringList{QStringLiteral("A.HTM"), QStringLiteral("b.htm")}));
    File1->Refresh();
    EXPECT_EQ(File1->entries(), (QStringList{QStringLiteral("b.htm"), QStringLiteral("new.htm")}));
    EXPECT_EQ(File1->fileName(), QStringLiteral("b.htm"));
    File1->setPath(inTree(QStringLiteral("sub")));
    EXPECT_EQ(File1->entries(), QStringList{QStringLiteral("inner.htm")});
    EXPECT_EQ(File1->listIndex(), -1) << "a new path selects nothing";
}

TEST_F(FileListsTest, ChoosingAnotherDriveRaisesChangeAndReplacingTheEntriesDoesNot) {
    int changes = 0;
    QObject::connect(Drive1, &forms::DriveListBox::Change, window.get(), [&] { ++changes; });
    Drive1->setDrives({QStringLiteral("/"), tree.path()});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Drive1->drive(), QStringLiteral("/")) << "the chosen drive or else the first";
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Drive1"), Qt::Key_Down));
    EXPECT_EQ(Drive1->drive(), tree.path());
    EXPECT_EQ(changes, 1);
}

} // namespace
