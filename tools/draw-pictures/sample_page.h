#pragma once

#include <functional>

#include <QColor>
#include <QString>
#include <QStringList>

namespace pictures {

// The source of the small home page that the editor's pictures show, line by line.
QStringList samplePageSource();

// `source` as HTML for a text box: every line one paragraph kept exactly as written, each tag
// (from "<" to ">") in the colour that `tagColor` gives for its name in capitals ("A" for
// "</a>"), the rest in black.
QString colouredSource(const QStringList& source,
                       const std::function<QColor(const QString& tagName)>& tagColor);

// `source` as a tag stripper leaves it: tags and lines left empty removed, character entities
// replaced, and a blank line before each paragraph and heading.
QStringList strippedText(const QStringList& source);

} // namespace pictures
