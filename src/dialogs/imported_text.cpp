/*
 * Turns an imported file's bytes into content-box text. Decoding is left to
 * state::decodeImportedText, and withTypedLineBreaks then puts a CR before each LF that lacks one.
 */
#include "dialogs/imported_text.h"

#include <QByteArray>
#include <QString>

#include "state/text_encoding.h"

namespace dialogs {

QString importedText(const QByteArray& bytes) {
    return withTypedLineBreaks(state::decodeImportedText(bytes));
}

QString withTypedLineBreaks(const QString& text) {
    const qsizetype length = text.size();
    const QChar* in = text.constData();
    qsizetype loneFeeds = 0;
    // Counting first lets the result be allocated once at its exact size, and text with no lone LF
    // comes back unchanged. An LF at index 0 counts as lone. Example: "a\nb\r\nc" has one lone LF,
    // so its 6 characters become the 7 of "a\r\nb\r\nc".
    for (qsizetype index = 0; index < length; ++index) {
        if (in[index] == u'\n' && (index == 0 || in[index - 1] != u'\r')) {
            ++loneFeeds;
        }
    }
    if (loneFeeds == 0) {
        return text;
    }
    QString result(length + loneFeeds, Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype index = 0; index < length; ++index) {
        if (in[index] == u'\n' && (index == 0 || in[index - 1] != u'\r')) {
            *out++ = u'\r';
        }
        *out++ = in[index];
    }
    return result;
}

} // namespace dialogs
