/*
 * Tests readWholeFile and writeFileAtomically from three sides. A round trip writes over a longer
 * existing file. Tables of faulty paths are each prepared in a numbered folder of their own and
 * run under a support condition: plain, unprivileged user, or file-size limit. A real full disk is
 * made from a small mounted file system. Every refusal must name a fault, give a non-empty reason,
 * and leave the snapshot of the test's folder exactly as it was before the call.
 */
#include <functional>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "state/file_access.h"
#include "support/fault_conditions.h"
#include "support/file_faults.h"
#include "support/files.h"
#include "support/qt_printers.h"

namespace state {

// Lets gtest print a Fault by name in failed EXPECT_EQ messages; Names is indexed by the enum's
// underlying value, so its eight entries must follow the enum's order.
void PrintTo(FileOutcome::Fault fault, std::ostream* out) {
    constexpr const char* Names[] = {"None",         "Missing",     "Directory", "NotRegular",
                                     "NoPermission", "NameTooLong", "NoRoom",    "Other"};
    *out << Names[static_cast<int>(fault)];
}

namespace {

using Fault = FileOutcome::Fault;

using Condition = support::FaultCondition;

// One refusal case: what labels the trace, and expected is the fault the operation must report
// while running under condition.
struct FaultCase {
    const char* what;
    Fault expected;
    Condition condition;
    std::function<QString(const QDir&)> prepare; // returns the path to read or write
};

class FileAccessTest : public ::testing::Test {
protected:
    // Owner gets full rights and others read and search, so the unprivileged user can enter this
    // folder.
    void SetUp() override {
        ASSERT_TRUE(disk.isValid());
        // The unprivileged user must reach the cases' folders; what it may do there is up to
        // each case.
        ASSERT_TRUE(QFile::setPermissions(disk.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ReadOther |
                                                           QFile::ExeOther));
    }

    // Runs each case in a folder of its own and checks the fault, the reason and that nothing
    // under the test's folder was created, changed or removed.
    void runCases(const std::vector<FaultCase>& cases,
                  const std::function<FileOutcome(const QString&)>& operation) {
        // Counts cases so each one gets folder "1", "2", ... and none sees another's leftovers.
        int index = 0;
        for (const FaultCase& c : cases) {
            SCOPED_TRACE(c.what);
            QDir dir(QDir(disk.path()).filePath(QString::number(++index)));
            ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
            // Same rights as the root folder, so the unprivileged user can also enter the case's
            // folder.
            ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ExeOwner | QFile::ReadOther |
                                                              QFile::ExeOther));
            // prepare runs before the snapshot, so what it creates counts as the starting state
            // and only changes made by the operation show.
            const QString path = c.prepare(dir);
            const auto before = support::snapshot(disk.path());
            const FileOutcome outcome =
                support::runUnder(c.condition, [&] { return operation(path); });
            EXPECT_EQ(outcome.fault, c.expected);
            // An empty reason fails the case even when the fault kind is right.
            EXPECT_FALSE(outcome.reason.isEmpty()) << "the reason is given";
            EXPECT_EQ(support::snapshot(disk.path()), before) << "nothing created or changed";
        }
    }

    QTemporaryDir disk;
};

// The old file is 5000 bytes and the new page only 18, so a write that did not replace the whole
// file would leave the old tail behind.
TEST_F(FileAccessTest, WriteReplacesTheWholeFileAndReadGivesItBackByteForByte) {
    const QString path = QDir(disk.path()).filePath(QStringLiteral("page.htm"));
    support::writeFile(path, QByteArray(5000, 'o'));
    // The explicit length 18 keeps the embedded "\x00" and the literal's closing NUL: 17 written
    // characters plus one.
    const QByteArray page("<HTML>\r\n\xe9\x00</HTML>", 18);
    const FileOutcome written = writeFileAtomically(path, page);
    EXPECT_TRUE(written.ok()) << qPrintable(written.reason);
    EXPECT_TRUE(written.reason.isEmpty());
    EXPECT_EQ(support::contentOf(path), page);
    const FileContent read = readWholeFile(path);
    EXPECT_TRUE(read.outcome.ok()) << qPrintable(read.outcome.reason);
    EXPECT_EQ(read.bytes, page);
    // Hidden is listed too, so a dot-named temporary file left next to the page would also fail
    // this.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("page.htm")})
        << "no file left beside it";
}

TEST_F(FileAccessTest, ReadRefusesWithTheReasonAndTouchesNothing) {
    const std::vector<FaultCase> cases = {
        {"missing file", Fault::Missing, Condition::Plain,
         [](const QDir& dir) { return dir.filePath(QStringLiteral("none.txt")); }},
        {"missing folder on the way", Fault::Missing, Condition::Plain,
         [](const QDir& dir) { return dir.filePath(QStringLiteral("gone/notes.txt")); }},
        {"directory", Fault::Directory, Condition::Plain,
         [](const QDir& dir) {
             // A directory carrying a file-like name.
             dir.mkdir(QStringLiteral("notes.txt"));
             return dir.filePath(QStringLiteral("notes.txt"));
         }},
        {"pipe, which is never opened", Fault::NotRegular, Condition::Plain,
         [](const QDir& dir) {
             const QString path = dir.filePath(QStringLiteral("pipe.txt"));
             // A named pipe; opening one for reading blocks until a writer appears, so the read
             // must refuse it without opening it.
             EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
             return path;
         }},
        {"file the user may not read", Fault::NoPermission, Condition::Unprivileged,
         [](const QDir& dir) {
             const QString path = dir.filePath(QStringLiteral("secret.txt"));
             support::writeFile(path, "secret");
             // Handed to the unprivileged user and then left write-only for its owner, so the read
             // is refused for lack of permission.
             EXPECT_TRUE(support::giveToUnprivilegedUser(path));
             QFile::setPermissions(path, QFile::WriteOwner);
             return path;
         }},
        {"name too long", Fault::NameTooLong, Condition::Plain,
         [](const QDir& dir) { return dir.filePath(QString(300, u'n') + QStringLiteral(".txt")); }},
        {"NUL in the name, which would read the file named up to it", Fault::Other,
         Condition::Plain,
         [](const QDir& dir) {
             // A real file named up to the NUL exists, so a path cut at the NUL would find it; the
             // case expects Other instead.
             support::writeFile(dir.filePath(QStringLiteral("notes")), "another file");
             return support::withNul(dir.filePath(QStringLiteral("notes")), QStringLiteral(".txt"));
         }},
    };
    // Only the outcome is checked here; the bytes of a refused read are not looked at.
    runCases(cases, [](const QString& path) { return readWholeFile(path).outcome; });
}

TEST_F(FileAccessTest, WriteRefusesWithTheReasonAndTouchesNothing) {
    const std::vector<FaultCase> cases = {
        {"missing folder", Fault::Missing, Condition::Plain,
         [](const QDir& dir) { return dir.filePath(QStringLiteral("gone/page.htm")); }},
        {"regular file in place of the folder", Fault::Missing, Condition::Plain,
         [](const QDir& dir) {
             // A regular file stands where a folder is expected; this must be reported as Missing,
             // and the file must survive.
             support::writeFile(dir.filePath(QStringLiteral("plain.htm")), "a page that must stay");
             return dir.filePath(QStringLiteral("plain.htm/page.htm"));
         }},
        {"directory", Fault::Directory, Condition::Plain,
         [](const QDir& dir) {
             dir.mkdir(QStringLiteral("page.htm"));
             // The directory has content, so the snapshot shows whether writing over it removed or
             // changed inside.htm.
             support::writeFile(dir.filePath(QStringLiteral("page.htm/inside.htm")), "inside");
             return dir.filePath(QStringLiteral("page.htm"));
         }},
        {"pipe", Fault::NotRegular, Condition::Plain,
         [](const QDir& dir) {
             const QString path = dir.filePath(QStringLiteral("page.htm"));
             EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
             return path;
         }},
        {"read-only file in a folder the user may write", Fault::NoPermission,
         Condition::Unprivileged,
         [](const QDir& dir) {
             const QString path = dir.filePath(QStringLiteral("page.htm"));
             support::writeFile(path, "an old page");
             // The folder stays writable, so a new file renamed over the old one would be allowed
             // by the file system; the case expects the read-only file to be refused all the same.
             EXPECT_TRUE(support::giveToUnprivilegedUser(dir.path()));
             EXPECT_TRUE(support::giveToUnprivilegedUser(path));
             QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
             return path;
         }},
        {"folder without write permission", Fault::NoPermission, Condition::Unprivileged,
         [](const QDir& dir) {
             const QString path = dir.filePath(QStringLiteral("page.htm"));
             support::writeFile(path, "an old page");
             EXPECT_TRUE(support::giveToUnprivilegedUser(dir.path()));
             EXPECT_TRUE(support::giveToUnprivilegedUser(path));
             // The folder loses write permission for everyone, so no new file can be made in it
             // while the old page is still there.
             QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                   QFile::ReadOther | QFile::ExeOther);
             return path;
         }},
        {"name too long", Fault::NameTooLong, Condition::Plain,
         [](const QDir& dir) { return dir.filePath(QString(300, u'n') + QStringLiteral(".htm")); }},
        {"NUL in the name, which would write the file named up to it", Fault::Other,
         Condition::Plain,
         [](const QDir& dir) {
             // No file named "page" exists here; the NUL alone must make the write fail as Other.
             return support::withNul(dir.filePath(QStringLiteral("page")), QStringLiteral(".htm"));
         }},
        {"file-size limit: the write is cut short", Fault::NoRoom, Condition::FileSizeLimit,
         [](const QDir& dir) {
             // An old page exists, so a write cut short by the size limit must report NoRoom and
             // leave the old content in place.
             const QString path = dir.filePath(QStringLiteral("page.htm"));
             support::writeFile(path, "an old page");
             return path;
         }},
    };
    // One 20000-byte page is used for every write case.
    const QByteArray page(20000, 'p');
    runCases(cases, [&](const QString& path) { return writeFileAtomically(path, page); });
}

// A real full disk: a tiny file system filled to its last byte.
TEST_F(FileAccessTest, WriteToAFullDiskKeepsTheOldFileAndLeavesNothingBehind) {
    const QString mountPoint = QDir(disk.path()).filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    const support::SmallFileSystem small(mountPoint, 64);
    // Without a mount the test is skipped with the reason SmallFileSystem gives, not failed.
    if (!small.mounted()) {
        GTEST_SKIP() << qPrintable(small.skipReason());
    }
    const QDir dir(small.path());
    const QString old = dir.filePath(QStringLiteral("untitled.htm"));
    support::writeFile(old, "the old page");
    // The old page is written first and the filler then takes every free byte, so there is an old
    // file to keep and no room left.
    ASSERT_TRUE(small.fill(QStringLiteral("filler")));
    const auto before = support::snapshot(dir.path());

    // Both replacing an existing name and creating a new one must fail the same way.
    for (const QString& name : {QStringLiteral("untitled.htm"), QStringLiteral("new.htm")}) {
        SCOPED_TRACE(qPrintable(name));
        const FileOutcome outcome = writeFileAtomically(dir.filePath(name), QByteArray(8000, 'p'));
        EXPECT_EQ(outcome.fault, Fault::NoRoom);
        // The reason must be exactly the system's message for ENOSPC.
        EXPECT_EQ(outcome.reason, qt_error_string(ENOSPC));
        EXPECT_EQ(support::snapshot(dir.path()), before);
    }

    // Freeing the filler makes the same 8000-byte write succeed, which shows the earlier failures
    // came from the full disk.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("filler"))));
    EXPECT_TRUE(writeFileAtomically(old, QByteArray(8000, 'p')).ok()) << "room again";
    EXPECT_EQ(support::contentOf(old), QByteArray(8000, 'p'));
}

} // namespace
} // namespace state
