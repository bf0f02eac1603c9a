#include "ico_file.h"

#include <QByteArray>
#include <QImage>

namespace pictures {

namespace {

constexpr int paletteSize = 16;
constexpr int transparentIndex = 16;
constexpr quint32 bitmapInfoHeaderSize = 40;
constexpr quint32 iconDirectorySize = 6 + 16;

void appendWord(QByteArray& bytes, quint16 value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

void appendDword(QByteArray& bytes, quint32 value) {
    appendWord(bytes, static_cast<quint16>(value & 0xFFFF));
    appendWord(bytes, static_cast<quint16>(value >> 16));
}

// Rows of a device-independent bitmap are padded to whole 32-bit words.
int paddedRowBytes(int bits) {
    return (bits + 31) / 32 * 4;
}

// The 4-bit colour numbers, bottom row first as bitmaps store them; transparent pixels are 0.
QByteArray colorBits(const QImage& icon) {
    QByteArray bits;
    const int rowBytes = paddedRowBytes(icon.width() * 4);
    for (int y = icon.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        const uchar* pixels = icon.constScanLine(y);
        for (int x = 0; x < icon.width(); ++x) {
            const int index = pixels[x] == transparentIndex ? 0 : pixels[x];
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        bits.append(row);
    }
    return bits;
}

// One bit a pixel, set where the icon is transparent, bottom row first.
QByteArray maskBits(const QImage& icon) {
    QByteArray bits;
    const int rowBytes = paddedRowBytes(icon.width());
    for (int y = icon.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        const uchar* pixels = icon.constScanLine(y);
        for (int x = 0; x < icon.width(); ++x) {
            if (pixels[x] == transparentIndex) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        bits.append(row);
    }
    return bits;
}

} // namespace

QByteArray icoFileBytes(const QImage& icon) {
    const QByteArray color = colorBits(icon);
    const QByteArray mask = maskBits(icon);
    const auto imageSize =
        static_cast<quint32>(bitmapInfoHeaderSize + paletteSize * 4 + color.size() + mask.size());

    QByteArray bytes;
    // ICONDIR: reserved, type 1 (icon), one image.
    appendWord(bytes, 0);
    appendWord(bytes, 1);
    appendWord(bytes, 1);
    // ICONDIRENTRY: width, height, colour count, reserved, planes, bits, size, offset.
    bytes.append(static_cast<char>(icon.width()));
    bytes.append(static_cast<char>(icon.height()));
    bytes.append(static_cast<char>(paletteSize));
    bytes.append('\0');
    appendWord(bytes, 1);
    appendWord(bytes, 4);
    appendDword(bytes, imageSize);
    appendDword(bytes, iconDirectorySize);
    // BITMAPINFOHEADER: the height counts the colour bitmap and the mask together.
    appendDword(bytes, bitmapInfoHeaderSize);
    appendDword(bytes, static_cast<quint32>(icon.width()));
    appendDword(bytes, static_cast<quint32>(icon.height() * 2));
    appendWord(bytes, 1);
    appendWord(bytes, 4);
    appendDword(bytes, 0); // uncompressed
    appendDword(bytes, static_cast<quint32>(color.size() + mask.size()));
    appendDword(bytes, 0);
    appendDword(bytes, 0);
    appendDword(bytes, paletteSize);
    appendDword(bytes, 0);
    // RGBQUAD palette: blue, green, red, reserved.
    for (int index = 0; index < paletteSize; ++index) {
        const QRgb rgb = icon.color(index);
        bytes.append(static_cast<char>(qBlue(rgb)));
        bytes.append(static_cast<char>(qGreen(rgb)));
        bytes.append(static_cast<char>(qRed(rgb)));
        bytes.append('\0');
    }
    bytes.append(color);
    bytes.append(mask);
    return bytes;
}

} // namespace pictures
