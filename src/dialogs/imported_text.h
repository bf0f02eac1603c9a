#pragma once

class QByteArray;
class QString;

namespace dialogs {

// The text that an imported file gives step 4's content box: its bytes decoded (UTF-16 after
// its byte-order mark, UTF-8 when valid, else one Windows-1252 character per byte) with every lone
// LF made CR LF, the line break that typing gives, so that the file's lines stay lines on the page.
// CR LF and a lone CR stay as they are.
QString importedText(const QByteArray& bytes);

// Only the line breaks: every LF that no CR precedes becomes CR LF.
QString withTypedLineBreaks(const QString& text);

} // namespace dialogs
