/*
 * Table tests for encodePageBytes, which turns page text into Windows-1252 bytes or decimal
 * character references, and decodeImportedText, which reads UTF-16 after a byte-order mark,
 * otherwise UTF-8, otherwise Windows-1252. The last test chains the two: every byte value, decoded
 * and encoded again, comes back unchanged.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "state/text_encoding.h"

namespace state {
namespace {

// A text and its bytes, read in either direction depending on the test.
struct EncodingCase {
    const char* name;
    QString text;
    QByteArray bytes;
};

// A character with no Windows-1252 byte becomes &#N; with its full code point, so a surrogate pair
// gives one reference and an unpaired surrogate gives the reference of the replacement character.
// A control character whose code matches an unassigned byte is written as that byte.
TEST(EncodePageBytes, WritesWindows1252OrACharacterReference) {
    const std::vector<EncodingCase> cases = {
        {"ASCII", "<A HREF=\"x\">&amp;</A>\r\n", "<A HREF=\"x\">&amp;</A>\r\n"},
        {"accented letters", QString::fromUtf8("caf\u00e9 \u00ff\u00a0"), "caf\xe9 \xff\xa0"},
        {"euro sign", QString::fromUtf8("\u20ac 5"), "\x80 5"},
        {"curly quotes", QString::fromUtf8("\u201cA\u201d \u2018b\u2019"),
         "\x93\x41\x94 \x91\x62\x92"},
        {"letters of the 0x80 range", QString::fromUtf8("\u0160\u017e\u0178"), "\x8a\x9e\x9f"},
        {"an undefined byte's control character", QString(QChar(0x81)), "\x81"},
        {"a CJK character", QString::fromUtf8("\u4e2d\u6587"), "&#20013;&#25991;"},
        {"an emoji is one reference", QString::fromUtf8("a\U0001F600b"), "a&#128512;b"},
        {"many references in a row", QString::fromUtf8("\U0001F600").repeated(1000),
         QByteArray("&#128512;").repeated(1000)},
        {"a broken surrogate", QString(QChar(0xD83D)) + "x", "&#65533;x"},
        {"the empty text", QString(), QByteArray()},
    };
    for (const EncodingCase& c : cases) {
        EXPECT_EQ(encodePageBytes(c.text), c.bytes) << c.name;
    }
}

// After the mark, byte pairs are read in the mark's order. An odd trailing byte or a lone
// surrogate makes the whole input fall back to byte-wise reading, so the mark itself turns into
// two characters.
TEST(DecodeImportedText, ReadsUtf16AfterItsByteOrderMark) {
    const std::vector<EncodingCase> cases = {
        {"little endian", QString::fromUtf8("caf\u00e9 \u4e2d\r\n\U0001F600"),
         QByteArray::fromHex("fffe 6300 6100 6600 e900 2000 2d4e 0d00 0a00 3dd8 00de")},
        {"big endian", QString::fromUtf8("caf\u00e9 \u4e2d"),
         QByteArray::fromHex("feff 0063 0061 0066 00e9 0020 4e2d")},
        {"a NUL character", QString(QChar(0)) + u'a', QByteArray::fromHex("feff 0000 0061")},
        {"the mark alone", QString(), QByteArray::fromHex("fffe")},
        {"an odd byte at the end is read byte-wise", QString::fromUtf8("\u00ff\u00feabc"),
         QByteArray::fromHex("fffe 6162 63")},
        {"a lone surrogate is read byte-wise", QString::fromUtf8("\u00ff\u00fe=\u00d8"),
         QByteArray::fromHex("fffe 3dd8")},
    };
    for (const EncodingCase& c : cases) {
        EXPECT_EQ(decodeImportedText(c.bytes), c.text) << c.name;
    }
}

// Valid UTF-8 wins, with a leading mark dropped. Any invalid sequence, whether cut off or
// overlong, sends the whole input to Windows-1252.
TEST(DecodeImportedText, ReadsUtf8OrElseWindows1252) {
    const std::vector<EncodingCase> cases = {
        {"UTF-8", QString::fromUtf8("caf\u00e9 \u4e2d \U0001F600"),
         "caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80"},
        {"UTF-8 with a byte-order mark", "line\r\n", "\xef\xbb\xbfline\r\n"},
        {"ASCII", "plain\ntext", "plain\ntext"},
        {"Windows-1252", QString::fromUtf8("caf\u00e9 \u20ac \u201cq\u201d"),
         "caf\xe9 \x80 \x93q\x94"},
        {"a UTF-8 sequence cut off at the end", QString::fromUtf8("caf\u00c3"), "caf\xc3"},
        {"an overlong UTF-8 form", QString::fromUtf8("\u00c0\u00af"), "\xc0\xaf"},
        {"nothing", QString(), QByteArray()},
    };
    for (const EncodingCase& c : cases) {
        EXPECT_EQ(decodeImportedText(c.bytes), c.text) << c.name;
    }
}

TEST(DecodeImportedText, KeepsEveryByteValueThroughAPageWrite) {
    QByteArray everyByte;
    for (int value = 0; value < 256; ++value) {
        everyByte += char(value);
    }
    const QString text = decodeImportedText(everyByte);
    // One character per byte shows the input was read as Windows-1252, since the lone bytes above
    // 0x7F make it invalid UTF-8.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    // An unassigned byte comes back as the control character of the same value, which is what lets
    // the encoder write it back as that byte.
    EXPECT_EQ(text[0x8D], QChar(0x8D));
    EXPECT_EQ(text[0xE9], QChar(0xE9));
    EXPECT_EQ(encodePageBytes(text), everyByte);
}

} // namespace
} // namespace state
