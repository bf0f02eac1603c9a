/*
 * Parses a version resource into a tree of VersionNode values. findResource scans a compiled
 * resource file's entries and returns the data of the first entry with a matching numeric type.
 * parse reads that data as nested nodes: each node has a three-word header, a UTF-16 key, a
 * DWORD-aligned value and aligned children. Any length that runs past its bounds makes the whole
 * parse return nullopt.
 */
#include "version_node.h"

#include <QtEndian>

namespace {

// Rounds up to a multiple of 4: 5 becomes 8, 8 stays 8 and 13 becomes 16.
constexpr qsizetype alignedToDword(qsizetype offset) {
    return (offset + 3) & ~qsizetype{3};
}

// Does no bounds check; callers must first ensure that offset + 2 fits inside the array.
quint16 wordAt(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 dwordAt(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// A NUL-terminated UTF-16 string at `offset`; `end` receives the offset after the NUL.
std::optional<QString> wideStringAt(const QByteArray& bytes, qsizetype offset, qsizetype limit,
                                    qsizetype& end) {
    QString text;
    // Requiring at + 1 < limit keeps both bytes of each unit before limit. With no NUL before
    // limit the result is nullopt and end is left unchanged.
    for (qsizetype at = offset; at + 1 < limit; at += 2) {
        const quint16 unit = wordAt(bytes, at);
        if (unit == 0) {
            end = at + 2;
            return text;
        }
        text.append(QChar(unit));
    }
    return std::nullopt;
}

// The node that starts at `offset` (offsets count from the start of the resource data, which
// is what the 32-bit alignment of the format refers to).
std::optional<VersionNode> nodeAt(const QByteArray& data, qsizetype offset) {
    // Six bytes hold the three header words: length, value length and type.
    if (offset + 6 > data.size()) {
        return std::nullopt;
    }
    const qsizetype length = wordAt(data, offset);
    const qsizetype valueLength = wordAt(data, offset + 2);
    const qsizetype end = offset + length;
    // A length below 6 would end the node inside its own header; rejecting it also rules out a
    // zero length.
    if (length < 6 || end > data.size()) {
        return std::nullopt;
    }
    VersionNode node;
    node.type = wordAt(data, offset + 4);
    qsizetype cursor = 0;
    const auto key = wideStringAt(data, offset + 6, end, cursor);
    if (!key) {
        return std::nullopt;
    }
    node.key = *key;
    cursor = alignedToDword(cursor);
    // A text value's length counts 16-bit units, a binary value's counts bytes.
    const qsizetype valueBytes = node.type == 1 ? valueLength * 2 : valueLength;
    if (cursor + valueBytes > end) {
        return std::nullopt;
    }
    node.value = data.mid(cursor, valueBytes);
    cursor = alignedToDword(cursor + valueBytes);
    while (cursor < end) {
        auto child = nodeAt(data, cursor);
        if (!child) {
            return std::nullopt;
        }
        // The child's length word is at least 6 because nodeAt succeeded, so the cursor always
        // advances and the loop ends.
        cursor = alignedToDword(cursor + wordAt(data, cursor));
        node.children.push_back(std::move(*child));
    }
    return node;
}

} // namespace

// Decodes the value as UTF-16 up to the first NUL or the end of the value; an odd trailing byte is
// ignored.
QString VersionNode::text() const {
    QString result;
    for (qsizetype at = 0; at + 1 < value.size(); at += 2) {
        const quint16 unit = wordAt(value, at);
        if (unit == 0) {
            break;
        }
        result.append(QChar(unit));
    }
    return result;
}

// Returns the first child with that key. The pointer refers into children and is valid only while
// that vector is unchanged.
const VersionNode* VersionNode::child(const QString& childKey) const {
    for (const VersionNode& node : children) {
        if (node.key == childKey) {
            return &node;
        }
    }
    return nullptr;
}

// Returns the first matching entry, or nullopt once an entry's sizes run past the file.
std::optional<QByteArray> VersionNode::findResource(const QByteArray& resFile, int typeId) {
    // Each entry: data size, header size, type, name, ..., then the data, DWORD-aligned.
    qsizetype offset = 0;
    while (offset + 12 <= resFile.size()) {
        const qsizetype dataSize = dwordAt(resFile, offset);
        const qsizetype headerSize = dwordAt(resFile, offset + 4);
        if (headerSize < 12 || offset + headerSize + dataSize > resFile.size()) {
            return std::nullopt;
        }
        // A type word of 0xFFFF means the next word is a numeric type id; entries with named types
        // are skipped.
        const bool numericType = wordAt(resFile, offset + 8) == 0xFFFF;
        if (numericType && wordAt(resFile, offset + 10) == typeId) {
            return resFile.mid(offset + headerSize, dataSize);
        }
        // For example, an entry at 0 with a 32-byte header and 18 bytes of data gives 50, so the
        // next entry starts at 52.
        offset = alignedToDword(offset + headerSize + dataSize);
    }
    return std::nullopt;
}

// Starts at offset 0, so data must begin with the root node, which is what the alignment is
// measured from.
std::optional<VersionNode> VersionNode::parse(const QByteArray& data) {
    return nodeAt(data, 0);
}
