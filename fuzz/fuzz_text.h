#pragma once

#include <cstdio>
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <QStringView>

// Texts for the fuzz targets, drawn from the fuzzer's bytes.
namespace fuzz {

// Any UTF-16 code units, lone surrogates among them: two bytes a unit, at most maxUnits.
inline QString consumeUnits(FuzzedDataProvider& data, std::size_t maxUnits) {
    const std::string bytes = data.ConsumeRandomLengthString(2 * maxUnits);
    QString text;
    text.reserve(qsizetype(bytes.size() / 2));
    for (std::size_t index = 0; index + 1 < bytes.size(); index += 2) {
        text += QChar(char16_t(static_cast<unsigned char>(bytes[index]) |
                               static_cast<unsigned char>(bytes[index + 1]) << 8));
    }
    return text;
}

// Characters of the alphabet, one byte each, at most maxLength.
inline QString consumeFrom(FuzzedDataProvider& data, QStringView alphabet, std::size_t maxLength) {
    const std::string bytes = data.ConsumeRandomLengthString(maxLength);
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char byte : bytes) {
        text += alphabet[static_cast<unsigned char>(byte) % alphabet.size()];
    }
    return text;
}

// A text for messages: its UTF-16 units in hexadecimal.
inline QByteArray unitsOf(const QString& text) {
    QByteArray hex;
    for (const QChar c : text) {
        hex += QByteArray::number(c.unicode(), 16) + ' ';
    }
    return hex;
}

// Reports a broken property and ends the run, so that libFuzzer keeps the input as a crash.
[[noreturn]] inline void fail(const char* property, const QByteArray& details = {}) {
    std::fprintf(stderr, "\nProperty broken: %s\n%s\n", property, details.constData());
    std::abort();
}

inline void check(bool holds, const char* property) {
    if (!holds) {
        fail(property);
    }
}

} // namespace fuzz
