#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

// One node of a compiled Windows version resource (VS_VERSIONINFO, StringFileInfo, a string
// table, a string or the translation table): its key, its value and its children in file order.
struct VersionNode final {
    QString key;
    int type = 0; // 0: binary value, 1: text value
    QByteArray value;
    std::vector<VersionNode> children;

    // The value of a text node, without its terminating NUL.
    QString text() const;
    // The first child with `childKey`, or nullptr.
    const VersionNode* child(const QString& childKey) const;

    // The data of the first resource of numeric type `typeId` in the bytes of a .res file.
    static std::optional<QByteArray> findResource(const QByteArray& resFile, int typeId);
    // The tree of a version resource's data, or nothing when the bytes are not well formed.
    static std::optional<VersionNode> parse(const QByteArray& data);
};
