/*
 * Tests the file, directory and drive list controls against a small temporary tree: which entries
 * each list shows and in what order, which gestures and keys choose a file or open a directory,
 * which events fire, and how a focused list is drawn. SetUp builds the tree and shows one window
 * holding File1, Dir1 and Drive1. It connects File1's Click and DblClick and Dir1's Change to the
 * events list. Each event's entry records the file name or path at the moment it fires. Tests
 * clear events just before the step they check, and compare paths in native form through treePath
 * and inTree.
 */
#include <array>
#include <initializer_list>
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
#include "support/focus_mark_pixels.h"
#include "support/form_driver.h"
#include "support/mouse_gestures.h"
#include "support/shots.h"

namespace {

using forms::ControlClass;

// Opening for writing creates an empty file, and QFile closes it when it goes out of scope. A
// failed ASSERT_TRUE here returns only from this helper, but gtest still records the failure.
void makeFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
}

// The point of a list's row, for the mouse.
QPoint rowPoint(const forms::Control& control, int row) {
    // The control's widget is treated as a QListWidget. visualItemRect gives viewport coordinates,
    // which is where the tests send mouse events.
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
        // .secret is a hidden directory, so the directory list must leave it out.
        for (const char* dir : {"sub", "Zeta", "alpha", ".secret"}) {
            ASSERT_TRUE(root.mkdir(QLatin1String(dir)));
        }
        for (const char* file : {"b.htm", "A.HTM", "c.txt", ".hidden.htm", "sub/inner.htm"}) {
            makeFile(root.filePath(QLatin1String(file)));
        }
        forms::ControlDef files{
            0, QStringLiteral("File1"), ControlClass::FileListBox, {}, 120, 120, 2655, 2940};
        // Two masks joined by a semicolon; a file is listed if it matches either one.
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
        // This check stops SetUp before the connects below could use a null pointer.
        ASSERT_TRUE(File1 && Dir1 && Drive1);
        // The lambda reads fileName when Click fires, so each entry names the file chosen at that
        // moment.
        QObject::connect(File1, &forms::FileListBox::Click, window.get(),
                         [this] { events.append(QStringLiteral("Click ") + File1->fileName()); });
        QObject::connect(File1, &forms::FileListBox::DblClick, window.get(),
                         [this] { events.append(QStringLiteral("DblClick")); });
        QObject::connect(Dir1, &forms::DirListBox::Change, window.get(),
                         [this] { events.append(QStringLiteral("Change ") + Dir1->path()); });
    }

    // Moves the focus into the file list by the keyboard: Tab from the last control.
    bool tabIntoFileList() {
        // Tab from Drive1 wraps to File1, the first control in the window's tab order. The call
        // returns false if the Tab fails or the focus lands anywhere else.
        support::focusControl(*Drive1);
        return support::pressTab() &&
               support::focusedControlName(*window) == QStringLiteral("File1");
    }

    // cleanPath strips any trailing separator, so the result can be compared with the path the
    // lists report.
    QString treePath() const { return QDir::toNativeSeparators(QDir::cleanPath(tree.path())); }
    QString inTree(const QString& name) const {
        return QDir::toNativeSeparators(QDir(tree.path()).filePath(name));
    }

    // The tree is declared first, so it is destroyed last, after the window whose lists read it.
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
    // The lists start at the program's current directory, not at the tree.
    const QString current = QDir::toNativeSeparators(QDir::currentPath());
    EXPECT_EQ(Dir1->path(), current);
    EXPECT_EQ(File1->path(), current);
    // The drive shown must be a prefix of that directory.
    EXPECT_TRUE(current.startsWith(Drive1->drive())) << qPrintable(Drive1->drive());
    EXPECT_EQ(File1->listIndex(), -1);
}

TEST_F(FileListsTest, DriveListOffersBrowsableRootsWithTheSystemRootFirst) {
    const QStringList roots = forms::DriveListBox::mountedRoots();
    ASSERT_FALSE(roots.isEmpty());
#ifndef Q_OS_WIN
    // Outside Windows, the roots start with "/", leave out the pseudo filesystems under /proc,
    // /sys and /dev, and each one is a directory.
    EXPECT_EQ(roots.front(), QStringLiteral("/"));
    for (const QString& root : roots) {
        EXPECT_FALSE(root.startsWith(QStringLiteral("/proc")) ||
                     root.startsWith(QStringLiteral("/sys")) ||
                     root.startsWith(QStringLiteral("/dev")))
            << qPrintable(root);
        EXPECT_TRUE(QFileInfo(root).isDir()) << qPrintable(root);
    }
#endif
    // A set drops duplicates, so the two sizes are equal only if no root appears twice.
    EXPECT_EQ(roots.size(), QSet<QString>(roots.begin(), roots.end()).size()) << "no root twice";
}

TEST_F(FileListsTest, DirectoryListShowsAncestorsTheDirectoryAndItsSortedSubdirectories) {
    ASSERT_TRUE(Dir1->setPath(tree.path()));
    // Splitting the cleaned path on '/' drops the empty piece before the leading slash. For a tree
    // at /tmp/t this gives tmp and t.
    const QStringList ancestors = QDir::cleanPath(tree.path()).split(u'/', Qt::SkipEmptyParts);
    // For /tmp/t the expected entries are /, tmp, t, alpha, sub, Zeta. The subdirectories are
    // sorted without regard to case, and .secret is hidden. open is 2, list(4) is the path of sub,
    // and each entry's indent equals its row up to the first subdirectory.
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
    // Moving the list to the tree raised exactly one Change, carrying the new path.
    EXPECT_EQ(events, QStringList{QStringLiteral("Change ") + Dir1->path()});
}

TEST_F(FileListsTest, DirectoryEntryOpensOnDoubleClickOrEnterAndOnlyMarksOnSingleClick) {
    enum class Gesture { SingleClick, DoubleClick, ClickThenEnter };
    for (const Gesture gesture :
         {Gesture::SingleClick, Gesture::DoubleClick, Gesture::ClickThenEnter}) {
        // The path is reset on each pass, so the row of sub is found again from the same starting
        // list.
        ASSERT_TRUE(Dir1->setPath(tree.path()));
        events.clear();
        const int sub = static_cast<int>(Dir1->entries().indexOf(QStringLiteral("sub")));
        // Mouse events go to the viewport, the part of an item view that receives them.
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
        // A single click only marks sub: the path and the events are as they were.
        if (gesture == Gesture::SingleClick) {
            EXPECT_EQ(Dir1->path(), treePath());
            EXPECT_EQ(Dir1->listIndex(), sub) << "the entry is marked";
            EXPECT_TRUE(events.isEmpty()) << qPrintable(events.join(u'|'));
        } else {
            EXPECT_EQ(Dir1->path(), inTree(QStringLiteral("sub")));
            // Opening sub makes the marked row the new open directory itself.
            EXPECT_EQ(Dir1->list(Dir1->listIndex()), Dir1->path());
            EXPECT_EQ(events, QStringList{QStringLiteral("Change ") + Dir1->path()});
        }
    }
}

// The keys that move through the directory list mark the entry they land on as a click does,
// the open directory too, and open nothing.
TEST_F(FileListsTest, MovingKeysMarkTheDirectoryTheyLandOnAndOpenNothing) {
    ASSERT_TRUE(Dir1->setPath(inTree(QStringLiteral("alpha"))));
    const int open = Dir1->listIndex();
    // alpha has no subdirectories, so the open directory is the last row.
    ASSERT_EQ(open, Dir1->listCount() - 1) << "alpha has no subdirectories";
    // Up marks the parent's row, and Down stays on the open row because it is last. Home and
    // PageUp reach row 0, which is "/", and End and PageDown reach the open row.
    const std::array cases = {
        std::pair{Qt::Key_Up, open - 1}, std::pair{Qt::Key_Down, open},
        std::pair{Qt::Key_Home, 0},      std::pair{Qt::Key_End, open},
        std::pair{Qt::Key_PageUp, 0},    std::pair{Qt::Key_PageDown, open},
    };
    auto* view = static_cast<QListWidget*>(Dir1->widget());
    for (const auto& [key, marked] : cases) {
        SCOPED_TRACE(qPrintable(QKeySequence(key).toString()));
        // Each key starts from a fresh list at alpha, so every case begins at the same row.
        ASSERT_TRUE(Dir1->setPath(inTree(QStringLiteral("alpha"))));
        events.clear();
        ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Dir1"), key));
        EXPECT_EQ(Dir1->listIndex(), marked);
        // Exactly one item, the marked one, is shown selected.
        EXPECT_EQ(view->selectedItems(), QList<QListWidgetItem*>{view->item(marked)});
        EXPECT_EQ(Dir1->path(), inTree(QStringLiteral("alpha")));
        EXPECT_TRUE(events.isEmpty()) << qPrintable(events.join(u','));
    }
}

TEST_F(FileListsTest, DirectoryThatCannotBeReadLeavesTheListWhereItWas) {
    ASSERT_TRUE(Dir1->setPath(tree.path()));
    const QStringList before = Dir1->entries();
    events.clear();
    // Neither a missing directory nor a plain file can be opened, and setPath returns false for
    // both.
    EXPECT_FALSE(Dir1->setPath(inTree(QStringLiteral("gone"))));
    EXPECT_FALSE(Dir1->setPath(inTree(QStringLiteral("c.txt"))));
    // The failed calls leave the entries, the path and the events untouched.
    EXPECT_EQ(Dir1->entries(), before);
    EXPECT_EQ(Dir1->path(), treePath());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(FileListsTest, FileListShowsMatchingVisibleFilesSortedWithNoneSelected) {
    File1->setPath(tree.path());
    // A.HTM comes before b.htm because the order ignores case. c.txt misses the masks, and
    // .hidden.htm is left out as hidden.
    EXPECT_EQ(File1->entries(), (QStringList{QStringLiteral("A.HTM"), QStringLiteral("b.htm")}));
    EXPECT_EQ(File1->listIndex(), -1);
    EXPECT_EQ(File1->fileName(), QString());
    // *.* adds c.txt, but the hidden file still stays out.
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
    // What these cases fix: a name must match a mask in full, so "a.htm\n" fails "*.htm". Brackets
    // and plus signs are literal characters. A space after the semicolon is ignored. *.* also
    // takes a name with no dot. * and ? also match a newline.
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
    // Row 1 is b.htm.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, rowPoint(*File1, 1));
    EXPECT_EQ(events, QStringList{QStringLiteral("Click b.htm")});
    events.clear();
    // Up from b.htm lands on A.HTM and raises Click for it.
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("File1"), Qt::Key_Up));
    EXPECT_EQ(events, QStringList{QStringLiteral("Click A.HTM")});
    events.clear();
    // The double click's first press chooses b.htm and raises its Click before DblClick. Only the
    // first and last entries are checked.
    support::doubleClickAt(viewport, rowPoint(*File1, 1));
    EXPECT_EQ(events.last(), QStringLiteral("DblClick"));
    EXPECT_EQ(events.first(), QStringLiteral("Click b.htm"));
    EXPECT_EQ(File1->fileName(), QStringLiteral("b.htm"));
}

// The keys that move through a file list choose the file they land on, with a click's Click,
// also the first file, which Qt makes current but leaves unchosen when the focus comes by Tab.
TEST_F(FileListsTest, MovingKeysChooseTheFileTheyLandOnAndRaiseClick) {
    // oneFile is the expected choice in sub, which holds only inner.htm. severalFiles is the
    // expected choice in the tree root, which lists A.HTM, b.htm and c.txt under *.*.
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
            // Tab makes row 0 current without choosing it, so Up and Home land on row 0 and must
            // still raise Click. Down from there reaches b.htm, and End and PageDown reach c.txt.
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
    // Two clicks on the file already chosen give two Click events.
    ASSERT_TRUE(support::clickListItem(*window, QStringLiteral("File1"), QStringLiteral("A.HTM")));
    ASSERT_TRUE(support::clickListItem(*window, QStringLiteral("File1"), QStringLiteral("A.HTM")));
    EXPECT_EQ(events, QStringList(2, QStringLiteral("Click A.HTM")));
    events.clear();
    // A.HTM is row 0, so Up and Home both land on the chosen file, and each must still raise
    // Click.
    QTest::keyClick(File1->widget(), Qt::Key_Up);
    QTest::keyClick(File1->widget(), Qt::Key_Home);
    EXPECT_EQ(events, QStringList(2, QStringLiteral("Click A.HTM")));
}

TEST_F(FileListsTest, MovingKeysInAnEmptyFileListRaiseNothing) {
    // alpha holds no files, so every moving key has nothing to land on.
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
    // The letter B finds b.htm through the list's keyboard search.
    QTest::keyClick(File1->widget(), Qt::Key_B);
    // Ctrl+Up moves the current row from b.htm to A.HTM, and this must choose it.
    QTest::keyClick(File1->widget(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(events, (QStringList{QStringLiteral("Click b.htm"), QStringLiteral("Click A.HTM")}));
    events.clear();
    // Ctrl+Up on row 0 cannot move, so nothing is chosen and nothing is raised.
    QTest::keyClick(File1->widget(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_TRUE(events.isEmpty()) << qPrintable(events.join(u','));
}

TEST_F(FileListsTest, DoubleClickOnTheBlankPartIsTheListsDoubleClickAndKeepsTheSelection) {
    File1->setPath(tree.path());
    ASSERT_TRUE(support::doubleClickListBlank(*window, QStringLiteral("File1")));
    // The blank part chooses no file, so the only event is DblClick.
    EXPECT_EQ(events, QStringList{QStringLiteral("DblClick")}) << "no file, so no click";
    EXPECT_EQ(File1->listIndex(), -1);

    ASSERT_TRUE(support::clickListItem(*window, QStringLiteral("File1"), QStringLiteral("b.htm")));
    events.clear();
    ASSERT_TRUE(support::doubleClickListBlank(*window, QStringLiteral("File1")));
    EXPECT_EQ(events, QStringList{QStringLiteral("DblClick")});
    EXPECT_EQ(File1->fileName(), QStringLiteral("b.htm")) << "the blank part chooses nothing";

    // Nor does a press there that is dragged onto a file and released.
    QWidget* viewport = static_cast<QListWidget*>(File1->widget())->viewport();
    // A point three pixels above the viewport's bottom edge, below both rows.
    const QPoint blank(viewport->width() / 2, viewport->height() - 3);
    events.clear();
    // The press starts on the blank part, moves over row 0 and is released on row 1, yet it must
    // choose nothing.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, blank);
    QTest::mouseMove(viewport, rowPoint(*File1, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, rowPoint(*File1, 1));
    EXPECT_TRUE(events.isEmpty()) << qPrintable(events.join(u','));
    EXPECT_EQ(File1->fileName(), QStringLiteral("b.htm"));

    // The list at alpha is empty, so the whole viewport is blank.
    File1->setPath(inTree(QStringLiteral("alpha")));
    ASSERT_EQ(File1->listCount(), 0);
    events.clear();
    ASSERT_TRUE(support::doubleClickListBlank(*window, QStringLiteral("File1")));
    EXPECT_EQ(events, QStringList{QStringLiteral("DblClick")}) << "in an empty list too";

    events.clear();
    // A right-button double click raises nothing, even on the blank part.
    QTest::mouseDClick(viewport, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(events.isEmpty()) << "only the left button double-clicks";
}

// A press dragged across the files chooses the one it is released on, and one dragged off the
// files the last file it passed over, which the list shows chosen meanwhile: what the list shows
// chosen is always the file that Click handed over last.
TEST_F(FileListsTest, PressDraggedAcrossTheFilesChoosesTheFileItEndsOn) {
    File1->setPattern(QStringLiteral("*.*"));
    File1->setPath(tree.path());
    ASSERT_EQ(File1->entries(), (QStringList{QStringLiteral("A.HTM"), QStringLiteral("b.htm"),
                                             QStringLiteral("c.txt")}));
    auto* view = static_cast<QListWidget*>(File1->widget());
    QWidget* viewport = view->viewport();
    const QPoint a = rowPoint(*File1, 0);
    const QPoint b = rowPoint(*File1, 1);
    const QPoint c = rowPoint(*File1, 2);
    const QPoint blank(viewport->width() / 2, viewport->height() - 3);
    // above lies 20 pixels over the viewport and right lies 20 pixels past its right edge, both
    // outside the list.
    const QPoint above(b.x(), -20);
    const QPoint right(viewport->width() + 20, a.y());
    struct DragCase {
        const char* name;
        std::initializer_list<QPoint> path;
        const char* chosen;
    };
    // In each case the expected choice is the last file the pointer crossed, not the one it was
    // released on.
    const std::array cases = {
        DragCase{"down across two files", {a, b, c}, "c.txt"},
        DragCase{"up across two files", {c, b, a}, "A.HTM"},
        DragCase{"away and back to the file pressed", {a, b, a}, "A.HTM"},
        DragCase{"on to the blank part", {a, b, blank}, "b.htm"},
        DragCase{"out above the list", {b, above}, "b.htm"},
        DragCase{"out to the right", {c, a, right}, "A.HTM"},
    };
    for (const DragCase& d : cases) {
        SCOPED_TRACE(d.name);
        // The list is reloaded before each drag so every case starts from the same list.
        File1->setPath(tree.path());
        events.clear();
        support::dragThrough(viewport, d.path);
        const QString chosen = QLatin1String(d.chosen);
        // Exactly one Click is raised, even when the drag passed over several files.
        EXPECT_EQ(events, QStringList{QStringLiteral("Click ") + chosen});
        EXPECT_EQ(File1->fileName(), chosen);
        // Exactly one item is shown selected, and it is the file Click handed over.
        ASSERT_EQ(view->selectedItems().size(), 1);
        EXPECT_EQ(view->selectedItems().front()->text(), chosen) << "shown chosen";
    }
}

// Space chooses the file under the focus mark as a click does, Ctrl+Space too; neither takes
// the choice away.
TEST_F(FileListsTest, SpaceChoosesTheFileUnderTheFocusMarkAsAClickDoes) {
    File1->setPath(tree.path());
    ASSERT_TRUE(tabIntoFileList());
    // Entering by Tab makes A.HTM current but leaves listIndex at -1.
    ASSERT_EQ(File1->listIndex(), -1) << "the focus alone chooses nothing";
    // Plain Space chooses A.HTM. Ctrl+Space then lands on the chosen file and must keep it chosen
    // and raise Click again.
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
        SCOPED_TRACE(modifiers == Qt::NoModifier ? "Space" : "Ctrl+Space");
        events.clear();
        QTest::keyClick(File1->widget(), Qt::Key_Space, modifiers);
        EXPECT_EQ(events, QStringList{QStringLiteral("Click A.HTM")});
        EXPECT_EQ(File1->fileName(), QStringLiteral("A.HTM"));
    }
    // Down moves the current row to b.htm. The events it raises are cleared, so only Ctrl+Space's
    // Click is checked.
    QTest::keyClick(File1->widget(), Qt::Key_Down);
    events.clear();
    QTest::keyClick(File1->widget(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(events, QStringList{QStringLiteral("Click b.htm")});
    EXPECT_EQ(File1->fileName(), QStringLiteral("b.htm"));
}

// A typed letter chooses the file it finds with a click's Click, also the first file, which Tab
// made current but left unchosen.
TEST_F(FileListsTest, TypedLetterChoosesTheFileItFindsAlsoTheCurrentOne) {
    File1->setPath(tree.path());
    ASSERT_TRUE(tabIntoFileList());
    events.clear();
    // The letter A finds A.HTM, which Tab had already made current, and must still choose it.
    QTest::keyClick(File1->widget(), Qt::Key_A);
    EXPECT_EQ(events, QStringList{QStringLiteral("Click A.HTM")});
    EXPECT_EQ(File1->fileName(), QStringLiteral("A.HTM"));
}

// A letter that an input method commits (a dead key's) finds a file as the letter's key does,
// and chooses it with a click's Click.
TEST_F(FileListsTest, LetterFromADeadKeyChoosesTheFileItFinds) {
    // The file name starts with e-acute, so it can only be found through a letter that an input
    // method commits.
    makeFile(inTree(QStringLiteral("\u00e9t\u00e9.txt")));
    const QString found = QStringLiteral("\u00e9t\u00e9.txt");
    File1->setPattern(QStringLiteral("*.*"));
    File1->setPath(tree.path());
    ASSERT_TRUE(tabIntoFileList());
    events.clear();
    ASSERT_TRUE(
        support::typeWithDeadKeys(*window, QStringLiteral("File1"), QStringLiteral("\u00e9")));
    EXPECT_EQ(events, QStringList{QStringLiteral("Click ") + found});
    EXPECT_EQ(File1->fileName(), found);
}

// A Ctrl+click on the chosen file chooses it again, as a plain click does; other buttons choose
// nothing and change nothing.
TEST_F(FileListsTest, NoClickTakesTheChoiceAwayOrChoosesWithoutClick) {
    File1->setPath(tree.path());
    QWidget* viewport = static_cast<QListWidget*>(File1->widget())->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, rowPoint(*File1, 1));
    events.clear();
    // A Ctrl+click on the chosen b.htm raises Click again instead of clearing the choice.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, rowPoint(*File1, 1));
    EXPECT_EQ(events, QStringList{QStringLiteral("Click b.htm")});
    EXPECT_EQ(File1->fileName(), QStringLiteral("b.htm"));
    events.clear();
    // For the right and middle buttons, a click, a double click, and a press moved and released,
    // all on row 0, must leave b.htm chosen at row 1.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(viewport, button, Qt::NoModifier, rowPoint(*File1, 0));
        QTest::mouseDClick(viewport, button, Qt::NoModifier, rowPoint(*File1, 0));
        QTest::mousePress(viewport, button, Qt::NoModifier, rowPoint(*File1, 0));
        QTest::mouseMove(viewport, rowPoint(*File1, 0));
        QTest::mouseRelease(viewport, button, Qt::NoModifier, rowPoint(*File1, 0));
    }
    EXPECT_EQ(File1->fileName(), QStringLiteral("b.htm"));
    EXPECT_EQ(File1->listIndex(), 1);
}

// A press on the blank part of the directory list, dragged or not, leaves the open directory
// marked and the path as it was; so do Ctrl+Space, Ctrl+click and the other buttons. A press
// dragged across the entries marks the last one it passes over and opens nothing.
TEST_F(FileListsTest, DirectoryListKeepsItsMarkWhateverThePointerDoes) {
    ASSERT_TRUE(Dir1->setPath(tree.path()));
    auto* view = static_cast<QListWidget*>(Dir1->widget());
    QWidget* viewport = view->viewport();
    const int open = Dir1->listIndex();
    const int sub = static_cast<int>(Dir1->entries().indexOf(QStringLiteral("sub")));
    const QPoint blank(viewport->width() / 2, viewport->height() - 3);
    // Without a blank part below the entries, the clicks on blank would hit an entry instead.
    ASSERT_EQ(view->itemAt(blank), nullptr) << "the list has a blank part below its entries";
    // Checks that row is the marked index and the only selected item, and that the path is still
    // the tree's.
    const auto expectMarked = [&](int row) {
        EXPECT_EQ(Dir1->listIndex(), row);
        EXPECT_EQ(view->selectedItems(), QList<QListWidgetItem*>{view->item(row)});
        EXPECT_EQ(Dir1->path(), treePath());
    };
    events.clear();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, blank);
    expectMarked(open);
    // A press that starts on the blank part and is dragged onto sub marks nothing.
    support::dragThrough(viewport, {blank, rowPoint(*Dir1, sub)});
    expectMarked(open);
    QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    expectMarked(open);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, rowPoint(*Dir1, open));
    expectMarked(open);
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, rowPoint(*Dir1, sub));
    expectMarked(open);
    // A drag that starts on the open row and passes sub on the way to the blank part marks sub,
    // the last entry it crossed, and opens nothing.
    support::dragThrough(viewport, {rowPoint(*Dir1, open), rowPoint(*Dir1, sub), blank});
    expectMarked(sub);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, blank);
    expectMarked(sub);
    // Nothing in the sequence opened a directory, so no Change was raised.
    EXPECT_TRUE(events.isEmpty()) << qPrintable(events.join(u','));
}

// With the focus, a list shows a mark that stands out from what it is drawn over: around the
// current entry, chosen or not, and around the first row of an empty list. Without the focus it
// looks as it did.
TEST_F(FileListsTest, FocusedListShowsAMarkThatStandsOutFromWhatItIsDrawnOver) {
    File1->setPattern(QStringLiteral("*.*"));
    struct MarkCase {
        const char* name;
        forms::Control* list;
        QString directory;
        bool choose; // the current entry is the chosen one
    };
    // Three file-list cases differ in whether any file is listed and whether the current file is
    // also chosen. The fourth case checks the directory list, whose open directory is always
    // marked.
    const std::array cases = {
        MarkCase{"empty file list", File1, inTree(QStringLiteral("alpha")), false},
        MarkCase{"file list, current file", File1, tree.path(), false},
        MarkCase{"file list, chosen file", File1, tree.path(), true},
        MarkCase{"directory list, open directory", Dir1, tree.path(), true},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are set to the same directory in every case, so the case's list shows the
        // entries named.
        File1->setPath(c.directory);
        ASSERT_TRUE(Dir1->setPath(c.directory));
        auto* view = static_cast<QListWidget*>(c.list->widget());
        if (c.list == File1 && File1->listCount() > 0) {
            // Row 0 becomes current, and NoUpdate leaves it unselected unless the case chooses it.
            view->setCurrentRow(0, c.choose ? QItemSelectionModel::ClearAndSelect
                                            : QItemSelectionModel::NoUpdate);
        }
        // In tab order File1, Dir1, Drive1: Tab from Drive1 reaches File1, Shift+Tab Dir1.
        support::focusControl(*Drive1);
        // The list is captured without the focus so the focused image can be compared against it.
        const QImage without = view->grab().toImage();
        ASSERT_TRUE(support::pressTab(c.list == Dir1));
        ASSERT_TRUE(view->hasFocus());
        const QImage with = view->grab().toImage();
        support::saveShot(with, QStringLiteral("focused ") + QLatin1String(c.name));
        // markPixels compares the two images, and the checks that follow use its count of changed
        // pixels and its lowest contrast.
        const support::MarkPixels mark = support::markPixels(without, with);
        EXPECT_GT(mark.changed, 20) << "a mark shows";
        EXPECT_GE(mark.lowestContrast, 3.0);
        // Tab moves the focus on, and the list must then look exactly as it did before it had the
        // focus.
        ASSERT_TRUE(support::pressTab());
        EXPECT_FALSE(view->hasFocus());
        EXPECT_EQ(view->grab().toImage(), without) << "without the focus it looks as before";
    }
}

TEST_F(FileListsTest, RefreshShowsFilesCreatedAndRemovedSinceAndKeepsTheSelection) {
    File1->setPath(tree.path());
    QWidget* viewport = static_cast<QListWidget*>(File1->widget())->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, rowPoint(*File1, 1));
    makeFile(inTree(QStringLiteral("new.htm")));
    ASSERT_TRUE(QFile::remove(inTree(QStringLiteral("A.HTM"))));
    // Files created or removed on disk do not show until Refresh.
    EXPECT_EQ(File1->entries(), (QStringList{QStringLiteral("A.HTM"), QStringLiteral("b.htm")}));
    File1->Refresh();
    // After Refresh, new.htm is listed and A.HTM is gone. b.htm stays chosen although its row
    // moved from 1 to 0.
    EXPECT_EQ(File1->entries(), (QStringList{QStringLiteral("b.htm"), QStringLiteral("new.htm")}));
    EXPECT_EQ(File1->fileName(), QStringLiteral("b.htm"));
    // Moving to a new path leaves the new list with nothing chosen.
    File1->setPath(inTree(QStringLiteral("sub")));
    EXPECT_EQ(File1->entries(), QStringList{QStringLiteral("inner.htm")});
    EXPECT_EQ(File1->listIndex(), -1) << "a new path selects nothing";
}

TEST_F(FileListsTest, ChoosingAnotherDriveRaisesChangeAndReplacingTheEntriesDoesNot) {
    int changes = 0;
    QObject::connect(Drive1, &forms::DriveListBox::Change, window.get(), [&] { ++changes; });
    // Replacing the entries raises no Change, and the drive becomes "/", the first entry.
    Drive1->setDrives({QStringLiteral("/"), tree.path()});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Drive1->drive(), QStringLiteral("/")) << "the chosen drive or else the first";
    // Down moves to the second entry, the tree path, and raises one Change.
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Drive1"), Qt::Key_Down));
    EXPECT_EQ(Drive1->drive(), tree.path());
    EXPECT_EQ(changes, 1);
}

} // namespace
