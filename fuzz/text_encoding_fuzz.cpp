// Any bytes through decodeImportedText, then encodePageBytes, and the text importer's line breaks.
// What is promised and checked here:
// - bytes that begin with a UTF-16 byte-order mark and hold valid UTF-16 are read as UTF-16
//   without the mark (checked against a strict decoder of this file's own); "FF FE 00 00" is
//   the mark of UTF-32, which is not read as such;
// - valid UTF-8 is read as UTF-8, a leading byte-order mark dropped (checked against a strict
//   decoder of this file's own);
// - anything else gives one Windows-1252 character per byte, and encodePageBytes gives back
//   exactly those bytes;
// - encodePageBytes writes each character Windows-1252 holds as its byte and any other as a
//   numeric character reference of its code point (U+FFFD for a broken surrogate), so reading
//   its bytes back gives the text again (checked for texts without "&");
// - importedText is withTypedLineBreaks of the decoded text, which puts a CR in front of every
//   LF that has none and changes nothing else.

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>

#include "dialogs/imported_text.h"
#include "fuzz_text.h"
#include "state/text_encoding.h"

namespace {

// The code points of strictly valid UTF-8 (no overlong form, no surrogate, nothing above
// U+10FFFF, nothing cut off), or nothing.
std::optional<std::vector<char32_t>> strictUtf8(const QByteArray& bytes) {
    std::vector<char32_t> codePoints;
    const auto at = [&](qsizetype index) { return static_cast<unsigned char>(bytes[index]); };
    for (qsizetype index = 0; index < bytes.size();) {
        const unsigned lead = at(index);
        int length = 0;
        char32_t codePoint = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            codePoint = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            codePoint = lead & 0x1F;
            smallest = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            codePoint = lead & 0x0F;
            smallest = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            codePoint = lead & 0x07;
            smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        if (index + length > bytes.size()) {
            return std::nullopt;
        }
        for (int next = 1; next < length; ++next) {
            const unsigned byte = at(index + next);
            if ((byte & 0xC0) != 0x80) {
                return std::nullopt;
            }
            codePoint = codePoint << 6 | (byte & 0x3F);
        }
        if (codePoint < smallest || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint < 0xE000)) {
            return std::nullopt;
        }
        codePoints.push_back(codePoint);
        index += length;
    }
    return codePoints;
}

// The code points after a UTF-16 byte-order mark when every unit after it is valid UTF-16 (no
// lone surrogate, no odd byte at the end), or nothing.
std::optional<std::vector<char32_t>> strictMarkedUtf16(const QByteArray& bytes) {
    const auto at = [&](qsizetype index) { return static_cast<unsigned char>(bytes[index]); };
    if (bytes.size() < 2 || bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    const bool little = at(0) == 0xFF && at(1) == 0xFE;
    const bool big = at(0) == 0xFE && at(1) == 0xFF;
    const bool utf32Mark = little && bytes.size() >= 4 && at(2) == 0 && at(3) == 0;
    if ((!little && !big) || utf32Mark) {
        return std::nullopt;
    }
    const auto unit = [&](qsizetype index) {
        return char16_t(little ? at(index) | at(index + 1) << 8 : at(index) << 8 | at(index + 1));
    };
    std::vector<char32_t> codePoints;
    for (qsizetype index = 2; index < bytes.size(); index += 2) {
        const char16_t first = unit(index);
        if (QChar::isLowSurrogate(first)) {
            return std::nullopt;
        }
        if (!QChar::isHighSurrogate(first)) {
            codePoints.push_back(first);
            continue;
        }
        if (index + 2 >= bytes.size() || !QChar::isLowSurrogate(unit(index + 2))) {
            return std::nullopt;
        }
        codePoints.push_back(QChar::surrogateToUcs4(first, unit(index + 2)));
        index += 2;
    }
    return codePoints;
}

std::vector<char32_t> codePointsOf(const QString& text) {
    std::vector<char32_t> codePoints;
    for (const char32_t codePoint : text.toUcs4()) {
        codePoints.push_back(codePoint);
    }
    return codePoints;
}

// The character of a page byte, as Windows-1252 reads it: what decodeImportedText gives for a
// byte alone (never valid UTF-8 from 0x80 up). Checked below against the byte itself.
char32_t characterOfByte(unsigned char byte) {
    return state::decodeImportedText(QByteArray(1, char(byte))).at(0).unicode();
}

// Reads the page's bytes back: references "&#<decimal>;" and single Windows-1252 bytes.
std::vector<char32_t> readPageBytes(const QByteArray& bytes) {
    std::vector<char32_t> codePoints;
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        if (bytes[index] == '&') {
            const qsizetype end = bytes.indexOf(';', index);
            fuzz::check(end > index + 2 && bytes[index + 1] == '#', "a reference has its form");
            bool ok = false;
            const uint codePoint = bytes.mid(index + 2, end - index - 2).toUInt(&ok, 10);
            fuzz::check(ok && codePoint <= 0x10FFFF, "a reference holds a code point");
            codePoints.push_back(codePoint);
            index = end;
        } else {
            codePoints.push_back(characterOfByte(static_cast<unsigned char>(bytes[index])));
        }
    }
    return codePoints;
}

// The text with every broken surrogate made U+FFFD, as code points.
std::vector<char32_t> withBrokenSurrogatesReplaced(const QString& text) {
    std::vector<char32_t> codePoints;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t unit = text[index].unicode();
        if (QChar::isHighSurrogate(unit) && index + 1 < text.size() &&
            text[index + 1].isLowSurrogate()) {
            codePoints.push_back(QChar::surrogateToUcs4(unit, text[index + 1].unicode()));
            ++index;
        } else {
            codePoints.push_back(QChar::isSurrogate(unit) ? char32_t(0xFFFD) : char32_t(unit));
        }
    }
    return codePoints;
}

void checkPageBytes(const QString& text) {
    const QByteArray bytes = state::encodePageBytes(text);
    if (text.contains(u'&')) {
        return; // a typed "&#65;" would read back as a reference
    }
    if (readPageBytes(bytes) != withBrokenSurrogatesReplaced(text)) {
        fuzz::fail("the page's bytes read back as the text", fuzz::unitsOf(text));
    }
}

QString withoutCrLf(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void checkTypedLineBreaks(const QString& text) {
    const QString typed = dialogs::withTypedLineBreaks(text);
    qsizetype loneFeeds = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        loneFeeds += text[index] == u'\n' && (index == 0 || text[index - 1] != u'\r');
    }
    fuzz::check(typed.size() == text.size() + loneFeeds, "one CR is added for each lone LF");
    for (qsizetype index = 0; index < typed.size(); ++index) {
        if (typed[index] == u'\n') {
            fuzz::check(index > 0 && typed[index - 1] == u'\r', "no LF is left alone");
        }
    }
    fuzz::check(withoutCrLf(typed) == withoutCrLf(text), "nothing but the added CRs changes");
    fuzz::check(dialogs::withTypedLineBreaks(typed) == typed, "a second run changes nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = state::decodeImportedText(bytes);

    if (const std::optional<std::vector<char32_t>> utf16 = strictMarkedUtf16(bytes)) {
        if (codePointsOf(text) != *utf16) {
            fuzz::fail("UTF-16 after its byte-order mark is read as UTF-16", bytes.toHex(' '));
        }
    } else if (const std::optional<std::vector<char32_t>> utf8 = strictUtf8(bytes)) {
        std::vector<char32_t> expected = *utf8;
        if (!expected.empty() && expected.front() == 0xFEFF) {
            expected.erase(expected.begin());
        }
        if (codePointsOf(text) != expected) {
            fuzz::fail("valid UTF-8 is read as UTF-8", bytes.toHex(' '));
        }
    } else {
        fuzz::check(text.size() == bytes.size(), "one character for each byte");
        for (qsizetype index = 0; index < bytes.size(); ++index) {
            const auto byte = static_cast<unsigned char>(bytes[index]);
            fuzz::check((byte >= 0x80 && byte < 0xA0) || text[index].unicode() == byte,
                        "a byte outside 0x80 to 0x9F stands for itself");
        }
        if (state::encodePageBytes(text) != bytes) {
            fuzz::fail("every byte survives decoding and the page write", bytes.toHex(' '));
        }
    }
    checkPageBytes(text);
    checkTypedLineBreaks(text);
    fuzz::check(dialogs::importedText(bytes) == dialogs::withTypedLineBreaks(text),
                "importedText is the decoded text with typed line breaks");

    // The same bytes as UTF-16 units, lone surrogates among them, straight to the page.
    QString units;
    for (std::size_t index = 0; index + 1 < size; index += 2) {
        units += QChar(char16_t(data[index] | data[index + 1] << 8));
    }
    checkPageBytes(units);
    checkTypedLineBreaks(units);
    return 0;
}
