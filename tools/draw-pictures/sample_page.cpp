/*
 * Holds a fixed sample HTML page as a list of lines and derives two views of it: coloured HTML
 * that shows each line as written, and plain text with the markup stripped. Both views share one
 * tag pattern, so colouring and stripping agree on what a tag is.
 */
#include "sample_page.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace pictures {

namespace {

const QRegularExpression& tagPattern() {
    // Group 1 is the optional slash and group 2 the name; "<!DOCTYPE>" gets an empty name, as "!"
    // is outside the name's characters.
    static const QRegularExpression pattern(QStringLiteral("<(/?)([A-Za-z0-9]*)[^>]*>"));
    return pattern;
}

// Escaping makes tags show as text instead of being read as markup.
QString span(const QString& text, const QColor& color) {
    return QStringLiteral("<span style=\"color:%1\">%2</span>")
        .arg(color.name(), text.toHtmlEscaped());
}

// "<P>" and "<h2>" match, but "<PRE>" and "<P ALIGN=...>" do not, since ">" must follow the name
// at once.
bool startsParagraph(const QString& line) {
    static const QRegularExpression start(QStringLiteral("^<(P|H[1-6])>"),
                                          QRegularExpression::CaseInsensitiveOption);
    return start.match(line).hasMatch();
}

} // namespace

QStringList samplePageSource() {
    return {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>My Home Page</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">"),
        QStringLiteral("<H1>Welcome to My Home Page</H1>"),
        QStringLiteral("<P>Hello! This is my <B>very own</B> corner of the Web."),
        QStringLiteral("<P>I like <I>gardening</I>, old maps and long walks by the sea."),
        QStringLiteral("<H2>My Favourite Places</H2>"),
        QStringLiteral("<UL>"),
        QStringLiteral("<LI><A HREF=\"http://www.kalmora.example/\">The Garden Club</A>"),
        QStringLiteral("<LI><A HREF=\"http://www.example.com/maps/\">Maps of the Old "
                       "World</A>"),
        QStringLiteral("</UL>"),
        QStringLiteral("<P>Thank you for visiting &amp; come again soon!"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
}

QString colouredSource(const QStringList& source,
                       const std::function<QColor(const QString& tagName)>& tagColor) {
    QString html;
    for (const QString& line : source) {
        html += QStringLiteral("<p style=\"margin:0; white-space:pre\">");
        // For "<B>x</B>" the loop emits an empty black span, "<B>", black "x" and "</B>", then the
        // trailing span; done marks where the last tag ended.
        qsizetype done = 0;
        for (const QRegularExpressionMatch& tag : tagPattern().globalMatch(line)) {
            html += span(line.mid(done, tag.capturedStart() - done), Qt::black);
            html += span(tag.captured(), tagColor(tag.captured(2).toUpper()));
            done = tag.capturedEnd();
        }
        html += span(line.mid(done), Qt::black) + QStringLiteral("</p>");
    }
    return html;
}

QStringList strippedText(const QStringList& source) {
    QStringList text;
    for (const QString& line : source) {
        QString plain = line;
        plain.remove(tagPattern());
        // Lines holding only tags, such as "<HTML>" or "<UL>", are dropped.
        if (plain.trimmed().isEmpty()) {
            continue;
        }
        // The empty-list check keeps a blank line from opening the text: the title line comes
        // first, so "<H1>" gets the first blank.
        if (startsParagraph(line) && !text.isEmpty()) {
            text.append(QString());
        }
        // What is left holds no tag, so the HTML reader only replaces its character entities.
        text.append(QTextDocumentFragment::fromHtml(plain).toPlainText());
    }
    return text;
}

} // namespace pictures
