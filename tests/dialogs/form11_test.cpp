#include <functional>
#include <map>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>

#include "dialog_fixture.h"
#include "dialogs/imported_text.h"
#include "forms/file_list_box.h"
#include "state/file_paths.h"
#include "state/text_encoding.h"
#include "support/fault_conditions.h"
#include "support/file_faults.h"
#include "support/files.h"
#include "support/form_driver.h"
#include "support/name_box_keys.h"
#include "support/shots.h"

namespace dialogs {
namespace {

// The importer opened from step 4 over a directory with a text file:
//   disk/ notes.txt  other.txt  page.htm
class Form11Test : public DialogFixture {
protected:
    static inline const QByteArray Notes = "First line\r\nSecond line\r\n";

    void SetUp() override {
        DialogFixture::SetUp();
        support::writeFile(diskPath(QStringLiteral("notes.txt")), Notes);
        support::writeFile(diskPath(QStringLiteral("other.txt")), "other");
        support::writeFile(diskPath(QStringLiteral("page.htm")), "<HTML>");
    }

    // Opened the way step 4's "Import From Text File" opens it, moved to the temporary tree
    // the way the drive handler moves it.
    void open() {
        importer.showModal();
        ASSERT_TRUE(importer.Dir1->setPath(diskPath()));
    }

    bool pressOk() { return support::click(importer, QStringLiteral("Command1")); }

    // The content box holds what the user typed there.
    void typeContent(const QString& text) { step.Text1->setText(text); }

    // Replaces the whole name by pasting, as a person does to get past the guard: select all,
    // delete, paste.
    bool enterName(const QString& name) {
        const QString box = QStringLiteral("Text1");
        QGuiApplication::clipboard()->setText(name);
        return support::pressKey(importer, box, Qt::Key_A, Qt::ControlModifier) &&
               support::pressKey(importer, box, Qt::Key_Delete) &&
               support::pressKey(importer, box, Qt::Key_V, Qt::ControlModifier);
    }

    void expectImported(const QString& text) {
        EXPECT_EQ(step.Text1->text(), text);
        EXPECT_EQ(wizard.ContentText, text);
        EXPECT_EQ(wizard.ImportText, text);
        EXPECT_FALSE(importer.isLoaded()) << "the importer unloads after the import";
        EXPECT_EQ(runtime.activeForm(), &step);
        EXPECT_TRUE(support::noMessageBoxOpen());
    }

    void expectMessage(const QString& text, const QString& title) {
        QMessageBox* box = support::openMessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->windowTitle(), title);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        ASSERT_TRUE(support::pressOk(box));
        EXPECT_TRUE(importer.isVisible());
        EXPECT_EQ(runtime.topModalForm(), &importer);
    }
};

TEST_F(Form11Test, ActivationPutsStarHtmInTheNameBoxAndListsTextFiles) {
    open();
    EXPECT_EQ(importer.Text1->text(), QStringLiteral("*.htm"));
    EXPECT_EQ(importer.Text1->selStart(), 0);
    EXPECT_FALSE(importer.Text1->locked());
    EXPECT_EQ(importer.window()->focusWidget(), importer.Text1->widget());
    EXPECT_EQ(importer.File1->entries(), QStringList({"notes.txt", "other.txt"}));
    EXPECT_EQ(importer.File1->listIndex(), -1);
    EXPECT_EQ(importer.Combo1->text(), QStringLiteral("Text Files (*.txt)"));
    support::saveShot(importer.window()->grab(), QStringLiteral("form11"));
}

TEST_F(Form11Test, FilterBoxHasNoEffectOnTheList) {
    open();
    ASSERT_TRUE(
        support::pressKey(importer, QStringLiteral("Combo1"), Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(support::typeText(importer, QStringLiteral("Combo1"), QStringLiteral("*.*")));
    EXPECT_EQ(importer.File1->pattern(), QStringLiteral("*.txt"));
    EXPECT_EQ(importer.File1->entries(), QStringList({"notes.txt", "other.txt"}));
}

TEST_F(Form11Test, ImportReplacesTheContentWithTheWholeFile) {
    struct ImportCase {
        const char* what;
        QByteArray bytes;
        QString text;
    };
    const std::vector<ImportCase> cases = {
        {"CR LF line ends", "one\r\ntwo\r\n\r\nfour", "one\r\ntwo\r\n\r\nfour"},
        {"LF line ends become CR LF", "one\ntwo\n\nfour\n", "one\r\ntwo\r\n\r\nfour\r\n"},
        {"a lone CR stays", "one\rtwo\r\nthree\n", "one\rtwo\r\nthree\r\n"},
        {"empty file", "", ""},
        {"UTF-8 with accents", "Caf\xc3\xa9 \xc3\xa0 la cr\xc3\xa8me\n",
         QStringLiteral("Caf\u00e9 \u00e0 la cr\u00e8me\r\n")},
        {"UTF-8 with a byte-order mark", "\xef\xbb\xbf\xe4\xb8\xad", QStringLiteral("\u4e2d")},
        {"Windows-1252", "Caf\xe9 \x80 \x93quoted\x94",
         QStringLiteral("Caf\u00e9 \u20ac \u201cquoted\u201d")},
        {"UTF-16 little endian with its mark", QByteArray::fromHex("fffe 2d4e 0a00 e900"),
         QStringLiteral("\u4e2d\r\n\u00e9")},
        {"UTF-16 big endian with its mark", QByteArray::fromHex("feff 4e2d 000a 00e9"),
         QStringLiteral("\u4e2d\r\n\u00e9")},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.what);
        typeContent(QStringLiteral("typed before"));
        support::writeFile(diskPath(QStringLiteral("import.txt")), c.bytes);
        open();
        ASSERT_TRUE(support::clickListItem(importer, QStringLiteral("File1"),
                                           QStringLiteral("import.txt")));
        EXPECT_EQ(importer.Text1->text(), QStringLiteral("import.txt"));
        ASSERT_TRUE(pressOk());
        expectImported(c.text);
        EXPECT_EQ(wizard.FilePath, state::composeFilePath(diskPath(), QStringLiteral("import.txt"),
                                                          state::nativePathStyle()));
    }
}

TEST_F(Form11Test, BinaryFileComesInByteForByte) {
    QByteArray bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.append(char(value));
    }
    bytes.append("\xc3\x28", 2); // never valid UTF-8
    support::writeFile(diskPath(QStringLiteral("binary.txt")), bytes);
    open();
    ASSERT_TRUE(
        support::clickListItem(importer, QStringLiteral("File1"), QStringLiteral("binary.txt")));
    ASSERT_TRUE(pressOk());
    expectImported(importedText(bytes));
    const QString text = wizard.ContentText.toText();
    EXPECT_EQ(text.size(), 259) << "one character per byte, and the lone LF made CR LF";
    EXPECT_EQ(text.at(0), QChar(0));
    EXPECT_EQ(text.mid(9, 4), QStringLiteral("\t\r\n\x0b"));
    EXPECT_EQ(text.at(0x81), QChar(0x20AC)) << "the byte 0x80 is the euro sign";
}

// What a file's bytes become in the content box: lone line feeds become typed line breaks, and
// nothing else changes.
QByteArray withTypedBreaks(const QByteArray& bytes) {
    QByteArray typed;
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        if (bytes.at(index) == '\n' && (index == 0 || bytes.at(index - 1) != '\r')) {
            typed.append('\r');
        }
        typed.append(bytes.at(index));
    }
    return typed;
}

// Whatever a text file holds comes in losslessly: valid UTF-8 as UTF-8, anything else one
// character per byte, so that the page's encoding gives back every byte. Nothing is created.
TEST_F(Form11Test, EveryFileComesInLosslesslyAndCreatesNothing) {
    struct LosslessCase {
        const char* what;
        QByteArray bytes;
        bool utf8; // else read one character per byte
    };
    QByteArray lines;
    while (lines.size() < 16 * 1024 * 1024) {
        lines.append("Caf\xc3\xa9 in a line of a long document, ended by a line feed alone\n");
    }
    QByteArray binary;
    for (int value = 0; value < 256; ++value) {
        binary.append(char(value));
    }
    const std::vector<LosslessCase> cases = {
        {"every byte value", binary, false},
        {"a sequence cut off at the end", "text \xc3", false},
        {"a lone continuation byte",
         "a\x80"
         "b",
         false},
        {"an overlong encoding", "\xc0\xaf", false},
        {"an encoded surrogate", "\xed\xa0\x80", false},
        {"a code point past U+10FFFF", "\xf4\x90\x80\x80", false},
        {"16 MiB in lines", lines, true},
        {"16 MiB in lines with one stray byte at the end", lines + "\xff", false},
    };
    for (const LosslessCase& c : cases) {
        SCOPED_TRACE(c.what);
        support::writeFile(diskPath(QStringLiteral("import.txt")), c.bytes);
        const std::map<QString, QByteArray> before = support::snapshot(diskPath());
        typeContent(QStringLiteral("typed before"));
        open();
        ASSERT_TRUE(support::clickListItem(importer, QStringLiteral("File1"),
                                           QStringLiteral("import.txt")));
        ASSERT_TRUE(pressOk());
        ASSERT_TRUE(support::noMessageBoxOpen());
        const QString text = wizard.ContentText.toText();
        EXPECT_TRUE(step.Text1->text() == text) << "the box and the record agree";
        const QByteArray back = c.utf8 ? text.toUtf8() : state::encodePageBytes(text);
        EXPECT_TRUE(back == withTypedBreaks(c.bytes)) << "every byte comes back";
        EXPECT_EQ(support::snapshot(diskPath()), before);
    }
}

// Tab from the name box into the list of a folder with one text file: that file is current but not
// chosen, and Down, which cannot move further, chooses it as a click does.
TEST_F(Form11Test, DownInAListOfOneFileChoosesItAndOkImportsIt) {
    const QString folder = diskPath(QStringLiteral("one"));
    ASSERT_TRUE(QDir(diskPath()).mkdir(QStringLiteral("one")));
    support::writeFile(QDir(folder).filePath(QStringLiteral("only.txt")), Notes);
    open();
    ASSERT_TRUE(importer.Dir1->setPath(folder));
    support::focusControl(*importer.Text1);
    ASSERT_TRUE(support::pressTab());
    ASSERT_EQ(support::focusedControlName(importer), QStringLiteral("File1"));
    ASSERT_TRUE(support::pressKey(importer, QStringLiteral("File1"), Qt::Key_Down));
    EXPECT_EQ(importer.Text1->text(), QStringLiteral("only.txt"));
    ASSERT_TRUE(pressOk());
    expectImported(QString::fromLatin1(Notes));
    EXPECT_EQ(wizard.FilePath,
              state::composeFilePath(folder, QStringLiteral("only.txt"), state::nativePathStyle()));
}

// Whatever chose it, the file that the list shows chosen is the one in the name box and the one
// that OK imports: Space on the file under the focus mark, a press dragged across the files.
TEST_F(Form11Test, OkImportsTheFileThatTheListShowsChosen) {
    enum class Gesture { Space, Drag };
    for (const Gesture gesture : {Gesture::Space, Gesture::Drag}) {
        SCOPED_TRACE(gesture == Gesture::Space ? "Space" : "drag");
        open();
        if (gesture == Gesture::Space) {
            support::focusControl(*importer.Text1);
            ASSERT_TRUE(support::pressTab());
            ASSERT_EQ(support::focusedControlName(importer), QStringLiteral("File1"));
            ASSERT_TRUE(support::pressKey(importer, QStringLiteral("File1"), Qt::Key_Space));
        } else {
            ASSERT_TRUE(support::dragAcrossListItems(
                importer, QStringLiteral("File1"),
                {QStringLiteral("notes.txt"), QStringLiteral("other.txt")}));
        }
        const QString shown =
            gesture == Gesture::Space ? QStringLiteral("notes.txt") : QStringLiteral("other.txt");
        EXPECT_EQ(importer.File1->fileName(), shown);
        EXPECT_EQ(importer.Text1->text(), shown);
        ASSERT_TRUE(pressOk());
        expectImported(gesture == Gesture::Space ? QString::fromLatin1(Notes)
                                                 : QStringLiteral("other"));
    }
}

TEST_F(Form11Test, DoubleClickImportsAtOnce) {
    open();
    ASSERT_TRUE(support::clickListItem(importer, QStringLiteral("File1"),
                                       QStringLiteral("notes.txt"), true));
    expectImported(QString::fromLatin1(Notes));
}

// A double click anywhere in the list is the list's double click; below the files it chooses
// none, so the import asks for one and reads nothing.
TEST_F(Form11Test, DoubleClickOnTheBlankPartWithNoFileChosenShowsTheMessage) {
    open();
    typeContent(QStringLiteral("kept"));
    const std::map<QString, QByteArray> before = support::snapshot(diskPath());
    ASSERT_TRUE(support::doubleClickListBlank(importer, QStringLiteral("File1")));
    expectMessage(QStringLiteral("Please select a text file to open."),
                  QStringLiteral("Select A File"));
    EXPECT_EQ(importer.Text1->text(), QStringLiteral("*.htm"));
    EXPECT_EQ(wizard.ContentText, QStringLiteral("kept"));
    EXPECT_EQ(support::snapshot(diskPath()), before);
}

TEST_F(Form11Test, BusyPointerWhileReadingOnly) {
    bool busyWhileWriting = false;
    Form11 watched{runtime, wizard, [&](const QString& text) {
                       busyWhileWriting =
                           runtime.activeForm() != nullptr && runtime.activeForm()->busyPointer();
                       step.Text1->setText(text);
                   }};
    watched.showModal();
    ASSERT_TRUE(watched.Dir1->setPath(diskPath()));
    ASSERT_TRUE(
        support::clickListItem(watched, QStringLiteral("File1"), QStringLiteral("notes.txt")));
    ASSERT_TRUE(support::click(watched, QStringLiteral("Command1")));
    EXPECT_TRUE(busyWhileWriting);
    EXPECT_EQ(wizard.ContentText, QString::fromLatin1(Notes));
}

TEST_F(Form11Test, OkWithoutANameOrASelectedFileShowsTheMessage) {
    open();
    const QString text = QStringLiteral("Please select a text file to open.");
    const QString title = QStringLiteral("Select A File");
    typeContent(QStringLiteral("kept"));
    const std::map<QString, QByteArray> before = support::snapshot(diskPath());

    // Right after opening: "*.htm" and no file selected.
    ASSERT_TRUE(pressOk());
    expectMessage(text, title);

    // A file selected, the name erased.
    ASSERT_TRUE(
        support::clickListItem(importer, QStringLiteral("File1"), QStringLiteral("notes.txt")));
    ASSERT_TRUE(
        support::pressKey(importer, QStringLiteral("Text1"), Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(support::pressKey(importer, QStringLiteral("Text1"), Qt::Key_Delete));
    ASSERT_EQ(importer.Text1->text(), QString());
    ASSERT_TRUE(pressOk());
    expectMessage(text, title);

    // Another directory opened: the name stays but no file is selected.
    ASSERT_TRUE(
        support::clickListItem(importer, QStringLiteral("File1"), QStringLiteral("notes.txt")));
    ASSERT_TRUE(QDir(diskPath()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(importer.Dir1->setPath(diskPath(QStringLiteral("sub"))));
    EXPECT_EQ(importer.Text1->text(), QStringLiteral("notes.txt"));
    ASSERT_TRUE(pressOk());
    expectMessage(text, title);

    EXPECT_EQ(wizard.ContentText, QStringLiteral("kept"));
    EXPECT_EQ(step.Text1->text(), QStringLiteral("kept"));
    EXPECT_TRUE(wizard.ImportText.isEmpty());
    QDir(diskPath()).rmdir(QStringLiteral("sub"));
    EXPECT_EQ(support::snapshot(diskPath()), before);
}

TEST_F(Form11Test, CancelAndTheCloseBoxChangeNothing) {
    open();
    typeContent(QStringLiteral("kept\r\ntext"));
    ASSERT_TRUE(
        support::clickListItem(importer, QStringLiteral("File1"), QStringLiteral("notes.txt")));
    ASSERT_TRUE(support::click(importer, QStringLiteral("Command2")));
    EXPECT_FALSE(importer.isLoaded());
    EXPECT_EQ(runtime.activeForm(), &step);

    open();
    ASSERT_TRUE(
        support::clickListItem(importer, QStringLiteral("File1"), QStringLiteral("notes.txt")));
    ASSERT_TRUE(support::pressCloseBox(importer));
    EXPECT_FALSE(importer.isLoaded());
    EXPECT_EQ(runtime.activeForm(), &step);

    EXPECT_EQ(step.Text1->text(), QStringLiteral("kept\r\ntext"));
    EXPECT_EQ(wizard.ContentText, QStringLiteral("kept\r\ntext"));
    EXPECT_TRUE(wizard.ImportText.isEmpty());
    EXPECT_TRUE(wizard.FilePath.isEmpty());
}

TEST_F(Form11Test, NameBoxGuardRefusesEditsAtAndBehindTheExtension) {
    open();
    const QString notes = QStringLiteral("notes.txt");
    const std::vector<support::GuardCase> cases = {
        {notes, 4, 0, "x", {}, "notexs.txt", false},
        {notes, 4, 0, {}, Qt::Key_Delete, "note.txt", true},
        {notes, 4, 0, {}, Qt::Key_Backspace, "nots.txt", false},
        // At the boundary, unlike in the save window, nothing is typed or erased.
        {notes, 5, 0, "x", {}, notes, true},
        {notes, 5, 0, {}, Qt::Key_Backspace, notes, true},
        {notes, 5, 0, {}, Qt::Key_Delete, notes, true},
        {notes, 7, 0, "x", {}, notes, true},
        // Only the start of a selection counts.
        {notes, 2, 5, {}, Qt::Key_Delete, "noxt", false},
        {notes, 0, 9, "x", {}, "x", false},
        // "*.htm" with its "*" deleted: ".htm" refuses every edit by key.
        {"*.htm", 1, 0, {}, Qt::Key_Backspace, "*.htm", true},
        {"*.htm", 0, 0, {}, Qt::Key_Delete, ".htm", true},
        {".htm", 0, 0, "a", {}, ".htm", true},
        {".htm", 1, 0, {}, Qt::Key_Backspace, ".htm", true},
        // No "." at or in front of the boundary: nothing to guard, the box stays editable.
        {"x", 1, 0, "yz", {}, "xyz", false},
        {"README", 6, 0, {}, Qt::Key_Backspace, "READM", false},
    };
    support::expectGuardCases(importer, *importer.Text1, cases);
}

// A letter made with a dead key comes from the input method and is judged as a typed one: with
// no key-press moment, nothing is typed at the boundary either.
TEST_F(Form11Test, LettersFromDeadKeysEditOnlyInFrontOfTheBoundary) {
    open();
    const QString notes = QStringLiteral("notes.txt");
    const QString untitled = QStringLiteral("untitled.htm");
    const auto deadKeys = support::Typing::DeadKeys;
    const std::vector<support::GuardCase> cases = {
        {notes, 4, 0, "\u00e9", {}, "note\u00e9s.txt", false, deadKeys},
        {notes, 5, 0, "\u00e9", {}, notes, true, deadKeys},
        {notes, 9, 0, "\u00e9", {}, notes, true, deadKeys},
        {untitled, 8, 0, "\u00e9", {}, untitled, true, deadKeys},
        {untitled, 12, 0, "\u00e9", {}, untitled, true, deadKeys},
        {notes, 0, 9, "\u00e9", {}, "\u00e9", false, deadKeys},
    };
    support::expectGuardCases(importer, *importer.Text1, cases);
}

TEST_F(Form11Test, ChoosingAFileUnlocksTheNameBoxAgain) {
    open();
    importer.Text1->setText(QStringLiteral(".htm"));
    ASSERT_TRUE(importer.Text1->locked());
    ASSERT_TRUE(
        support::clickListItem(importer, QStringLiteral("File1"), QStringLiteral("other.txt")));
    EXPECT_EQ(importer.Text1->text(), QStringLiteral("other.txt"));
    EXPECT_FALSE(importer.Text1->locked());
    ASSERT_TRUE(support::typeText(importer, QStringLiteral("Text1"), QStringLiteral("an")));
    EXPECT_EQ(importer.Text1->text(), QStringLiteral("another.txt"));
}

// Every binding of every removing standard key, under the key bindings of each desktop: a key
// whose removal would reach into the extension is refused wherever the caret stands, and so is
// every key at or behind the boundary; one that removes only in front of it acts, and so does a
// cut or a paste that leaves a name ending in the same four characters.
TEST_F(Form11Test, KeysThatRemoveAWordALineOrASelectionNeverReachTheExtension) {
    open();
    const QString notes = QStringLiteral("notes.txt");
    const std::vector<support::RemovalCase> cases = {
        {QKeySequence::DeleteEndOfLine, notes, 0, 0, true},
        {QKeySequence::DeleteEndOfLine, notes, 5, 0, true},
        {QKeySequence::DeleteCompleteLine, notes, 2, 0, true},
        {QKeySequence::DeleteEndOfWord, QStringLiteral("x.abcdef"), 3, 0, true},
        {QKeySequence::DeleteEndOfWord, QStringLiteral("my notes.txt"), 0, 0, false},
        {QKeySequence::DeleteStartOfWord, notes, 4, 0, false},
        {QKeySequence::DeleteStartOfWord, notes, 5, 0, true},
        {QKeySequence::Cut, notes, 2, 5, true},
        {QKeySequence::Cut, notes, 0, 4, false},
        {QKeySequence::Cut, QStringLiteral("a.b.txt"), 2, 2, false},
        {QKeySequence::Paste, notes, 2, 5, true},
        {QKeySequence::Paste, notes, 0, 4, false},
        {QKeySequence::Paste, notes, 0, 9, true},
        {QKeySequence::Paste, notes, 0, 9, false, QStringLiteral("keep.txt")},
    };
    const auto tried = support::expectRemovalCases(importer, *importer.Text1, cases);
    for (const auto& [key, binding] :
         {std::pair{QKeySequence::DeleteEndOfLine, QStringLiteral("Ctrl+K")},
          std::pair{QKeySequence::DeleteCompleteLine, QStringLiteral("Ctrl+U")},
          std::pair{QKeySequence::DeleteEndOfWord, QStringLiteral("Ctrl+Del")}}) {
        EXPECT_TRUE(tried.count({int(key), binding})) << qPrintable(binding);
    }
}

// A file that cannot be imported: the message names the file and the reason, the importer
// stays open, nothing is created, and the content keeps every byte.
TEST_F(Form11Test, FailedImportKeepsTheContentAndCreatesNothing) {
    struct FailureCase {
        const char* what;
        std::function<void(const QDir&)> prepare;
        QString name; // typed over the chosen file's name
        support::FaultCondition condition = support::FaultCondition::Plain;
    };
    const std::vector<FailureCase> cases = {
        {"a name that names no file", [](const QDir&) {}, "missing.txt"},
        {"a directory", [](const QDir& dir) { ASSERT_TRUE(dir.mkdir("folder.txt")); },
         "folder.txt"},
        {"a pipe",
         [](const QDir& dir) {
             ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.txt")).constData(), 0600), 0);
         },
         "pipe.txt"},
        {"a path through a file", [](const QDir&) {}, "notes.txt/inner.txt"},
        {"a wildcard name", [](const QDir&) {}, "*.htm"},
        // A file that exists and cannot be read, also by root: reading the process's own memory
        // from its start fails.
        {"a file that cannot be read",
         [](const QDir& dir) {
             ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), dir.filePath("mem.txt")));
         },
         "mem.txt"},
        {"a file the user may not read",
         [](const QDir& dir) {
             const QString path = dir.filePath(QStringLiteral("secret.txt"));
             support::writeFile(path, "secret");
             EXPECT_TRUE(support::giveToUnprivilegedUser(dir.path()));
             EXPECT_TRUE(support::giveToUnprivilegedUser(path));
             QFile::setPermissions(path, QFile::WriteOwner);
         },
         "secret.txt", support::FaultCondition::Unprivileged},
    };
    const QString content = QStringLiteral("typed \u00e9\r\nkept\rexactly\n");
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare(QDir(diskPath()));
        typeContent(content);
        wizard.ImportText = QStringLiteral("earlier import");
        const std::map<QString, QByteArray> before = support::snapshot(diskPath());
        open();
        ASSERT_TRUE(
            support::clickListItem(importer, QStringLiteral("File1"), QStringLiteral("notes.txt")));
        ASSERT_TRUE(enterName(c.name));
        ASSERT_EQ(importer.Text1->text(), c.name);

        ASSERT_TRUE(support::runUnder(c.condition, [&] { return pressOk(); }));
        const QString path = state::composeFilePath(diskPath(), c.name, state::nativePathStyle());
        QMessageBox* box = support::openMessageBox();
        ASSERT_NE(box, nullptr);
        const QString opening =
            QStringLiteral("The text could not be imported from %1.\n").arg(path);
        EXPECT_TRUE(box->text().startsWith(opening)) << qPrintable(box->text());
        EXPECT_GT(box->text().size(), opening.size()) << "the reason follows";
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Import From Text File"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        ASSERT_TRUE(support::pressOk(box));

        EXPECT_TRUE(importer.isVisible());
        EXPECT_EQ(runtime.topModalForm(), &importer);
        EXPECT_FALSE(importer.busyPointer());
        EXPECT_EQ(step.Text1->text(), content);
        EXPECT_EQ(wizard.ContentText, content);
        EXPECT_EQ(wizard.ImportText, QStringLiteral("earlier import"));
        EXPECT_EQ(support::snapshot(diskPath()), before);
        ASSERT_TRUE(support::click(importer, QStringLiteral("Command2")));
    }
}

} // namespace
} // namespace dialogs
