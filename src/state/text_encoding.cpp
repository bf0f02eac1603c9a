#include "state/text_encoding.h"

#include <array>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace state {

namespace {

// The characters of the Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves
// undefined keep the control character of the same value; every other byte stands for itself
// as in Latin-1.
constexpr std::array<char16_t, 32> HighControlRange = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int windows1252Byte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return int(codePoint);
    }
    for (int index = 0; index < int(HighControlRange.size()); ++index) {
        if (HighControlRange[index] == codePoint) {
            return 0x80 + index;
        }
    }
    return -1;
}

// "&#1114111;", the longest numeric character reference, has ten characters.
constexpr qsizetype LongestReference = 10;

// Writes "&#", the code point in decimal and ";" at out and returns the end of what it wrote.
char* writeCharacterReference(char* out, char32_t codePoint) {
    char digits[8];
    int count = 0;
    do {
        digits[count++] = char('0' + codePoint % 10);
        codePoint /= 10;
    } while (codePoint != 0);
    *out++ = '&';
    *out++ = '#';
    while (count > 0) {
        *out++ = digits[--count];
    }
    *out++ = ';';
    return out;
}

QString decodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ =
            (value >= 0x80 && value < 0xA0) ? QChar(HighControlRange[value - 0x80]) : QChar(value);
    }
    return text;
}

// The text of a file that begins with a UTF-16 byte-order mark, without the mark, or nothing
// when the file has none or its units are no valid UTF-16 (an odd byte at the end, a lone
// surrogate), which the byte-wise reading keeps instead.
std::optional<QString> decodeMarkedUtf16(const QByteArray& bytes) {
    const std::optional<QStringConverter::Encoding> marked =
        QStringConverter::encodingForData(bytes);
    // Qt's decoder makes an odd byte at the end a replacement character without an error.
    if ((marked != QStringConverter::Utf16LE && marked != QStringConverter::Utf16BE) ||
        bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    QStringDecoder utf16(*marked, QStringDecoder::Flag::Stateless);
    QString text = utf16.decode(bytes);
    if (utf16.hasError() || !text.isValidUtf16()) {
        return std::nullopt;
    }
    return text;
}

} // namespace

QByteArray encodePageBytes(const QString& text) {
    const qsizetype length = text.size();
    const QChar* characters = text.constData();
    // Written through a pointer into a buffer of one byte per character plus room for one
    // reference; the buffer grows only when references make the bytes outrun the characters.
    QByteArray bytes(length + LongestReference, Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype index = 0; index < length; ++index) {
        if (bytes.constData() + bytes.size() - out < LongestReference) {
            const qsizetype written = out - bytes.constData();
            bytes.resize(bytes.size() + (length - index) + LongestReference + written / 2);
            out = bytes.data() + written;
        }
        const char16_t unit = characters[index].unicode();
        if (unit < 0x80) {
            *out++ = char(unit);
            continue;
        }
        char32_t codePoint = unit;
        if (QChar::isHighSurrogate(unit) && index + 1 < length &&
            characters[index + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, characters[index + 1].unicode());
            ++index;
        } else if (QChar::isSurrogate(unit)) {
            codePoint = ReplacementCharacter;
        }
        const int byte = windows1252Byte(codePoint);
        if (byte >= 0) {
            *out++ = char(byte);
        } else {
            out = writeCharacterReference(out, codePoint);
        }
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QString decodeImportedText(const QByteArray& bytes) {
    if (std::optional<QString> utf16 = decodeMarkedUtf16(bytes)) {
        return *std::move(utf16);
    }
    // Stateless, so that a sequence cut off at the end counts as an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    return decodeWindows1252(bytes);
}

} // namespace state
