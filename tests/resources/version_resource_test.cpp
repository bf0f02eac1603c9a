/*
 * Compiles the program's resource script with an external resource compiler and checks the
 * compiled bytes. Each test calls compileScript, which writes into the fixture's temporary
 * directory, and then finds a resource by its numeric type with VersionNode::findResource. For the
 * version resource, the test parses the data into a VersionNode tree. The tests check that the
 * icon group is present, that the fixed-info words match PROGRAM_VERSION, that the two info blocks
 * come in order, and that every string table entry is right, down to its exact byte length. Every
 * test is skipped when WINDRES names no executable compiler.
 */
#include <gtest/gtest.h>

#include <array>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QtEndian>

#include "resources/version_node.h"

namespace {

constexpr int versionResourceType = 16;   // RT_VERSION
constexpr int iconGroupResourceType = 14; // RT_GROUP_ICON

// VS_FIXEDFILEINFO, thirteen 32-bit words.
struct FixedFileInfo {
    // Fields follow the word order of the value, so readFixedFileInfo can fill them by position.
    quint32 signature, structVersion, fileVersionMs, fileVersionLs, productVersionMs,
        productVersionLs, flagsMask, flags, os, fileType, fileSubtype, dateMs, dateLs;
};

// Decodes word n from bytes 4n to 4n+3 as little-endian, with no bounds check, so the caller must
// first make sure the value holds 52 bytes, as the fixed-part test asserts.
FixedFileInfo readFixedFileInfo(const QByteArray& value) {
    std::array<quint32, 13> words{};
    for (std::size_t index = 0; index < words.size(); ++index) {
        words[index] =
            qFromLittleEndian<quint32>(value.constData() + static_cast<qsizetype>(index) * 4);
    }
    return {words[0], words[1], words[2], words[3],  words[4],  words[5], words[6],
            words[7], words[8], words[9], words[10], words[11], words[12]};
}

// What the script must hold for the project's version: its four numbers in two 32-bit words,
// and the text major.minor.revision with a two-digit minor number and a four-digit revision (the
// fourth number), "1.00.0001" for 1.0.0.1.
struct ExpectedVersion {
    quint32 ms;
    quint32 ls;
    QString text;
};

ExpectedVersion expectedVersion() {
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(PROGRAM_VERSION));
    const auto number = [&version](int index) {
        return static_cast<quint32>(version.segmentAt(index));
    };
    return {number(0) << 16 | number(1), number(2) << 16 | number(3),
            QStringLiteral("%1.%2.%3")
                .arg(number(0))
                .arg(number(1), 2, 10, QLatin1Char('0'))
                .arg(number(3), 4, 10, QLatin1Char('0'))};
}

class VersionResourceTest : public ::testing::Test {
protected:
    // Compiles the resource script into a .res file and returns its bytes.
    QByteArray compileScript() {
        const QString resPath = directory.filePath(QStringLiteral("kalmora.res"));
        QProcess windres;
        // The preprocessor is run with -E on the script as C, with RC_INVOKED defined. The
        // script's own directory and RC_INCLUDE_DIR are search paths, and "-O res" asks for a .res
        // file.
        windres.start(QStringLiteral(WINDRES),
                      {QStringLiteral("--preprocessor=" RC_PREPROCESSOR),
                       QStringLiteral("--preprocessor-arg=-E"),
                       QStringLiteral("--preprocessor-arg=-xc"),
                       QStringLiteral("--preprocessor-arg=-DRC_INVOKED"),
                       QStringLiteral("--include-dir=") + QFileInfo(QStringLiteral(RC_FILE)).path(),
                       QStringLiteral("--include-dir=" RC_INCLUDE_DIR), QStringLiteral("-O"),
                       QStringLiteral("res"), QStringLiteral(RC_FILE), resPath});
        // These are EXPECTs and not ASSERTs, so the method still returns after a failure. The .res
        // file is then missing, readAll yields an empty array, and the callers' own ASSERTs on the
        // result stop the test. The wait allows 60 seconds.
        EXPECT_TRUE(windres.waitForFinished(60000));
        EXPECT_EQ(windres.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(windres.exitCode(), 0) << windres.readAllStandardError().toStdString();
        QFile res(resPath);
        EXPECT_TRUE(res.open(QIODevice::ReadOnly)) << resPath.toStdString();
        return res.readAll();
    }

    // Skips the test when WINDRES is empty or names no executable file, so a machine without the
    // compiler reports skips and not failures. The temporary directory is checked only after that.
    void SetUp() override {
        if (QString(QStringLiteral(WINDRES)).isEmpty() ||
            !QFileInfo(QStringLiteral(WINDRES)).isExecutable()) {
            GTEST_SKIP() << "no windres resource compiler on this machine";
        }
        ASSERT_TRUE(directory.isValid());
    }

    QTemporaryDir directory;
};

TEST_F(VersionResourceTest, ScriptCompilesWithTheProgramIcon) {
    const QByteArray res = compileScript();
    ASSERT_FALSE(res.isEmpty());
    // Only the presence of an icon group is checked; its data is not parsed.
    EXPECT_TRUE(VersionNode::findResource(res, iconGroupResourceType).has_value());
}

TEST_F(VersionResourceTest, FixedPartHoldsVersionsOsAndFileType) {
    const auto data = VersionNode::findResource(compileScript(), versionResourceType);
    ASSERT_TRUE(data.has_value());
    const auto root = VersionNode::parse(*data);
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->key, QStringLiteral("VS_VERSION_INFO"));
    // 52 bytes are thirteen 32-bit words, exactly what readFixedFileInfo reads.
    ASSERT_EQ(root->value.size(), 52);

    const FixedFileInfo fixed = readFixedFileInfo(root->value);
    EXPECT_EQ(fixed.signature, 0xFEEF04BDu);
    const ExpectedVersion version = expectedVersion();
    // The file version and the product version must both equal the same pair built from
    // PROGRAM_VERSION.
    EXPECT_EQ(fixed.fileVersionMs, version.ms);
    EXPECT_EQ(fixed.fileVersionLs, version.ls);
    EXPECT_EQ(fixed.productVersionMs, version.ms);
    EXPECT_EQ(fixed.productVersionLs, version.ls);
    EXPECT_EQ(fixed.flagsMask, 0u);
    EXPECT_EQ(fixed.flags, 0u);
    EXPECT_EQ(fixed.os, 4u);       // 32-bit Windows
    EXPECT_EQ(fixed.fileType, 1u); // application
    EXPECT_EQ(fixed.fileSubtype, 0u);
    EXPECT_EQ(fixed.dateMs, 0u);
    EXPECT_EQ(fixed.dateLs, 0u);
}

TEST_F(VersionResourceTest, TranslationTableComesBeforeTheStringTable) {
    const auto data = VersionNode::findResource(compileScript(), versionResourceType);
    ASSERT_TRUE(data.has_value());
    const auto root = VersionNode::parse(*data);
    ASSERT_TRUE(root.has_value());
    // Children are kept in file order, so VarFileInfo at index 0 checks that the translation block
    // is written before the string block.
    ASSERT_EQ(root->children.size(), 2u);
    EXPECT_EQ(root->children[0].key, QStringLiteral("VarFileInfo"));
    EXPECT_EQ(root->children[1].key, QStringLiteral("StringFileInfo"));

    const VersionNode* translation = root->children[0].child(QStringLiteral("Translation"));
    ASSERT_NE(translation, nullptr);
    // Two 16-bit little-endian words: the language first, then the code page.
    ASSERT_EQ(translation->value.size(), 4);
    EXPECT_EQ(qFromLittleEndian<quint16>(translation->value.constData()), 0x0409);
    EXPECT_EQ(qFromLittleEndian<quint16>(translation->value.constData() + 2), 0x04B0);
}

TEST_F(VersionResourceTest, StringTableHoldsEveryEntryInOrder) {
    const auto data = VersionNode::findResource(compileScript(), versionResourceType);
    ASSERT_TRUE(data.has_value());
    const auto root = VersionNode::parse(*data);
    ASSERT_TRUE(root.has_value());
    const VersionNode* strings = root->child(QStringLiteral("StringFileInfo"));
    ASSERT_NE(strings, nullptr);
    ASSERT_EQ(strings->children.size(), 1u);
    const VersionNode& table = strings->children.front();
    // The table's key is the same two words written as eight hex digits, language then code page,
    // so it must agree with the Translation value checked in the test above.
    EXPECT_EQ(table.key, QStringLiteral("040904B0"));

    struct Entry {
        const char* key;
        QString value;
    };
    const QString version = expectedVersion().text;
    const std::array<Entry, 8> expected{{
        {"CompanyName", QStringLiteral("Kalmora Software")},
        {"FileDescription", QStringLiteral("Kalmora Homepage Wizard .EXE file")},
        {"LegalCopyright", QStringLiteral("Copyright (C) Kalmora Software")},
        {"ProductName", QStringLiteral("Kalmora Homepage Wizard")},
        {"FileVersion", version},
        {"ProductVersion", version},
        {"InternalName", QStringLiteral("Kalmora")},
        {"OriginalFilename", QStringLiteral("kalmora-wizard.exe")},
    }};
    // The count check together with the per-index comparison also checks order: the entries must
    // appear in exactly this sequence.
    ASSERT_EQ(table.children.size(), expected.size());
    // Values are UTF-16. A 9-character version text such as "1.00.0001" must take (9 + 1) * 2 = 20
    // bytes, so padding or a second NUL fails the size check.
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const VersionNode& entry = table.children[index];
        EXPECT_EQ(entry.key, QString::fromLatin1(expected[index].key)) << "entry " << index;
        EXPECT_EQ(entry.type, 1) << expected[index].key;
        EXPECT_EQ(entry.text(), expected[index].value) << expected[index].key;
        // One terminating NUL and nothing after it.
        EXPECT_EQ(entry.value.size(), (entry.text().size() + 1) * 2) << expected[index].key;
    }
}

} // namespace
