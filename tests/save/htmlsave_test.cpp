#include <functional>
#include <map>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>

#include "save_window_fixture.h"
#include "support/form_driver.h"
#include "support/mouse_gestures.h"

namespace save {
namespace {

// Every file under a directory with its bytes, to show that nothing changed.
std::map<QString, QByteArray> snapshot(const QString& directory) {
    std::map<QString, QByteArray> files;
    QDirIterator it(directory, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = it.fileInfo().isFile() ? SaveWindowFixture::contentOf(path) : "<dir>";
    }
    return files;
}

class HtmlsaveTest : public SaveWindowFixture {
protected:
    bool pressSaveNow() { return support::click(save, QStringLiteral("Command1")); }

    void expectSavedAndHandedOver(const QString& path) {
        EXPECT_EQ(contentOf(path), expectedPage());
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

TEST_F(HtmlsaveTest, SaveNowWritesExactlyThePageBytesAndShowsTheCompletionWindow) {
    openDirectory(diskPath());
    ASSERT_TRUE(pressSaveNow());
    expectSavedAndHandedOver(diskPath(QStringLiteral("untitled.htm")));
    EXPECT_TRUE(contentOf(diskPath(QStringLiteral("untitled.htm"))).endsWith("</HTML>"));
    EXPECT_FALSE(save.busyPointer());
}

TEST_F(HtmlsaveTest, SaveNowReplacesALongerOldFileEntirely) {
    const QString path = diskPath(QStringLiteral("untitled.htm"));
    writeFile(path, QByteArray(100000, 'o'));
    openDirectory(diskPath());
    ASSERT_TRUE(pressSaveNow());
    expectSavedAndHandedOver(path);
}

TEST_F(HtmlsaveTest, DoubleClickOnAListedFileSavesOverIt) {
    writeFile(diskPath(QStringLiteral("a.htm")), "a");
    writeFile(diskPath(QStringLiteral("old.htm")), "an old page, longer than nothing");
    openDirectory(diskPath());
    const auto* view = static_cast<const QListWidget*>(save.File1->widget());
    const QPoint old =
        view->visualItemRect(view->findItems("old.htm", Qt::MatchExactly).front()).center();
    support::doubleClickAt(view->viewport(), old);
    expectSavedAndHandedOver(diskPath(QStringLiteral("old.htm")));
    EXPECT_EQ(contentOf(diskPath(QStringLiteral("a.htm"))), "a");
}

TEST_F(HtmlsaveTest, NameWithAWildcardIsTakenLiterally) {
    writeFile(diskPath(QStringLiteral("a.htm")), "a");
    writeFile(diskPath(QStringLiteral("b.htm")), "b");
    openDirectory(diskPath());
    ASSERT_TRUE(typeName(QStringLiteral("*.htm")));
    ASSERT_EQ(save.Text1->text(), QStringLiteral("*.htm"));
    ASSERT_TRUE(pressSaveNow());
    expectSavedAndHandedOver(diskPath(QStringLiteral("*.htm")));
    EXPECT_EQ(contentOf(diskPath(QStringLiteral("a.htm"))), "a");
    EXPECT_EQ(contentOf(diskPath(QStringLiteral("b.htm"))), "b");
}

TEST_F(HtmlsaveTest, EmptyNameShowsTheMessageAndWritesNothing) {
    openDirectory(diskPath());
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
    EXPECT_TRUE(QDir(diskPath()).isEmpty());
    EXPECT_TRUE(wizard.FilePath.isEmpty());
}

TEST_F(HtmlsaveTest, CloseBoxWritesNothingAndUnloadsTheWizardsWindows) {
    openDirectory(diskPath());
    ASSERT_TRUE(support::pressCloseBox(save));
    EXPECT_FALSE(save.isLoaded());
    EXPECT_FALSE(form1.isLoaded());
    EXPECT_FALSE(form8.isLoaded());
    EXPECT_FALSE(form9.isLoaded());
    EXPECT_TRUE(QDir(diskPath()).isEmpty());
    EXPECT_TRUE(support::waitFor([&] { return probe.quits() == 1; })) << "the program ends";
}

// A page that cannot be written: the message names the file and the reason, the window stays
// open, nothing is unloaded, no completion window, and every file keeps its bytes.
TEST_F(HtmlsaveTest, FailedSaveKeepsEveryFileAndTheWindowAndSaysWhy) {
    struct FailureCase {
        const char* what;
        bool stoppedOnlyByPermissions;               // root writes anyway
        std::function<QString(const QDir&)> prepare; // returns the name to type
    };
    const std::vector<FailureCase> cases = {
        {"name too long for the file system", false,
         [](const QDir& dir) -> QString {
             writeFile(dir.filePath(QStringLiteral("keep.htm")), "keep");
             return QString(300, u'n') + QStringLiteral(".htm");
         }},
        {"name of an existing directory", false,
         [](const QDir& dir) -> QString {
             dir.mkdir(QStringLiteral("folder.htm"));
             writeFile(dir.filePath(QStringLiteral("folder.htm/inside.htm")), "inside");
             return QStringLiteral("folder.htm");
         }},
        {"a regular file as the parent directory", false,
         [](const QDir& dir) -> QString {
             writeFile(dir.filePath(QStringLiteral("plain.htm")), "a page that must stay");
             return QStringLiteral("plain.htm/page.htm");
         }},
        {"read-only file", true,
         [](const QDir& dir) -> QString {
             const QString path = dir.filePath(QStringLiteral("locked.htm"));
             writeFile(path, "an old page, longer than nothing at all");
             QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             return QStringLiteral("locked.htm");
         }},
        {"directory without write permission", true,
         [](const QDir& dir) -> QString {
             writeFile(dir.filePath(QStringLiteral("old.htm")), "an old page");
             QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
             return QStringLiteral("old.htm");
         }},
    };
    const bool root = geteuid() == 0;
    int index = 0;
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stoppedOnlyByPermissions && root) {
            continue; // permissions stop no one running as root
        }
        QDir dir(diskPath(QString::number(++index)));
        ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
        const QString name = c.prepare(dir);
        const std::map<QString, QByteArray> before = snapshot(diskPath());
        openDirectory(dir.path());
        ASSERT_TRUE(typeName(name));
        ASSERT_EQ(save.Text1->text(), name);

        ASSERT_TRUE(pressSaveNow());
        QMessageBox* box = support::openMessageBox();
        ASSERT_NE(box, nullptr);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(box->text().startsWith(
            QStringLiteral("The page could not be saved as %1.\n").arg(path)))
            << qPrintable(box->text());
        EXPECT_GT(box->text().size(),
                  QStringLiteral("The page could not be saved as %1.\n").arg(path).size())
            << "the reason follows";
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Save HTML File"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        ASSERT_TRUE(support::pressOk(box));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        EXPECT_EQ(snapshot(diskPath()), before);
        EXPECT_TRUE(save.isVisible());
        EXPECT_FALSE(save.busyPointer());
        EXPECT_TRUE(form1.isLoaded());
        EXPECT_TRUE(form8.isLoaded());
        EXPECT_FALSE(form9.isLoaded());
        EXPECT_EQ(runtime.topModalForm(), &save);
    }
}

} // namespace
} // namespace save
