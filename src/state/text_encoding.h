#pragma once

class QByteArray;
class QString;

namespace state {

// The page file's bytes: one byte per character in Windows-1252. A character that
// Windows-1252 cannot hold is written as a numeric character reference of its code point
// ("&#20013;"), which browsers show as the character itself. A broken surrogate becomes the
// reference of the replacement character U+FFFD.
QByteArray encodePageBytes(const QString& text);

// An imported file's text: a file that begins with a UTF-16 byte-order mark (little or big
// endian) and holds valid UTF-16 is read as UTF-16 without the mark, as Windows editors save
// "Unicode" text; valid UTF-8 is read as UTF-8 without a leading byte-order mark; anything else
// is read one Windows-1252 character per byte. The five bytes Windows-1252 leaves
// undefined become the control characters of the same value, so every byte survives
// decodeImportedText() followed by encodePageBytes().
QString decodeImportedText(const QByteArray& bytes);

} // namespace state
