/*
 * Tests readRegularFile on files in a fresh temporary directory: a full read of a large binary
 * file and of an empty one, refusal of a missing path, a directory and a named pipe, and a
 * permission error. Each result is a RegularFileRead whose ok(), reason and bytes are checked
 * together. When running as root, the permission test forks a child that drops to the nobody user
 * and reads the verdict from the child's exit status.
 */
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "state/read_regular_file.h"

namespace state {
namespace {

class ReadRegularFileTest : public ::testing::Test {
protected:
    // If the directory could not be made, every write below would fail, so the test stops here.
    void SetUp() override { ASSERT_TRUE(disk.isValid()); }

    // Creates or truncates the named file; a failed open is reported, but the path is still
    // returned.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(disk.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir disk;
};

TEST_F(ReadRegularFileTest, ReadsEveryByte) {
    // i * 7 wraps through every byte value, zero included, because 7 and 256 share no factor.
    QByteArray bytes(70000, '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        bytes[i] = char(i * 7);
    }
    const RegularFileRead read = readRegularFile(write(QStringLiteral("all.bin"), bytes));
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, bytes);
    EXPECT_TRUE(readRegularFile(write(QStringLiteral("empty.txt"), {})).ok());
}

TEST_F(ReadRegularFileTest, RefusesWhatIsNoRegularFileWithoutCreatingAnything) {
    const QDir dir(disk.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("folder")));
    // Opening a named pipe for reading blocks while no writer exists, so this row also shows that
    // the call returns.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    for (const char* name : {"missing.txt", "folder", "pipe"}) {
        SCOPED_TRACE(name);
        const RegularFileRead read = readRegularFile(dir.filePath(QLatin1String(name)));
        EXPECT_FALSE(read.ok());
        EXPECT_FALSE(read.reason.isEmpty());
        EXPECT_TRUE(read.bytes.isEmpty());
    }
    // The refused missing path must not have been created by the attempt.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.txt"))));
}

// Root reads any file, so the unreadable file is read by a child process that has dropped its
// privileges to those of "nobody".
TEST_F(ReadRegularFileTest, FileTheUserMayNotReadGivesTheSystemsReason) {
    const QString path = write(QStringLiteral("secret.txt"), "secret");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    // Without root, the permission bits alone deny the read, so no child process is needed.
    if (geteuid() != 0) {
        const RegularFileRead read = readRegularFile(path);
        EXPECT_FALSE(read.ok());
        EXPECT_FALSE(read.reason.isEmpty());
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr) << "no user nobody to drop privileges to";
    // The directory lets anybody look up the file; the file lets only its owner read it.
    ASSERT_EQ(chmod(QFile::encodeName(disk.path()).constData(), 0755), 0);
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The groups and the gid must be dropped before setuid, because after it the process could
        // no longer change them.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
            _exit(3);
        }
        const RegularFileRead read = readRegularFile(path);
        // The exit code carries the verdict, because a failed expectation inside the child would
        // not reach the parent's result; "ermission" matches either capitalisation.
        _exit(read.ok() ? 1 : read.reason.contains(QStringLiteral("ermission")) ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: read although forbidden, 2: no reason given, 3: privileges not dropped";
}

} // namespace
} // namespace state
