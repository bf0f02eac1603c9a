/*
 * Runs the picture-drawing tool into an empty temporary folder and checks that it writes the same
 * file names as the committed pictures folder, with the same bytes in each file, so a committed
 * picture cannot drift from what the tool draws.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// An unreadable file yields an empty array, so a missing output file still compares unequal to a
// non-empty committed file.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The committed pictures are exactly what the tool draws: running it again changes no byte.
TEST(DrawPicturesTest, RegeneratesEveryCommittedFileByteForByte) {
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    QProcess tool;
    tool.start(QStringLiteral(DRAW_PICTURES), {output.path()});
    // Waits at most 60000 ms; this also returns false if the tool never started, which ends the
    // test before its exit status is read.
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QDir committed(QStringLiteral(PICTURES_DIR));
    const QStringList committedFiles = committed.entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(QDir(output.path()).entryList(QDir::Files, QDir::Name), committedFiles);
    // Without this the loop below would pass on an empty or misplaced committed folder.
    ASSERT_FALSE(committedFiles.isEmpty());
    for (const QString& name : committedFiles) {
        const QByteArray expected = fileBytes(committed.filePath(name));
        // An empty committed file would equal an unreadable output file, since both read as empty
        // arrays.
        ASSERT_FALSE(expected.isEmpty()) << name.toStdString();
        EXPECT_EQ(fileBytes(QDir(output.path()).filePath(name)), expected) << name.toStdString();
    }
}

} // namespace
