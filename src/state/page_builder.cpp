/*
 * Builds the homepage's HTML text from the wizard's fields. A fixed head records when the page was
 * made; the body's sections follow in a fixed order, each optional one written only when its field
 * holds text; a closing rule, the author block and the end tags finish it. ConvertLineBreaks
 * rewrites ContentText in place, and BuildPage inserts ContentText as it stands, so only a
 * conversion run before BuildPage shows in the page.
 */
#include "state/page_builder.h"

#include <QDateTime>
#include <QLocale>
#include <QStringView>

#include "state/wizard_state.h"

namespace state {

namespace {

constexpr QStringView Eol = u"\r\n";
constexpr QStringView Separator =
    u"<!--==========================================================================-->";
constexpr QStringView Quote = u"\"";

// Room for the fixed skeleton and every comment, so that the page is allocated once.
constexpr qsizetype SkeletonLength = 2048;

void appendHead(QString& page, const QDateTime& now) {
    const QLocale locale = QLocale::system();
    // Time and date use the system locale's short formats, so the head's comment reads differently
    // from machine to machine.
    const QString time = locale.toString(now.time(), QLocale::ShortFormat);
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    page += u"<HTML>" % Eol % u"<HEAD>" % Eol % Eol % Separator % Eol %
            u"<!--This page was created using the Kalmora Homepage Wizard, at " % time % u" on " %
            date % u"-->" % Eol % Separator % Eol % Eol %
            u"<!--This is the title of your homepage.-->" % Eol % u"<TITLE>My Homepage</TITLE>" %
            Eol % Eol % u"</HEAD>" % Eol % u"<BODY>" % Eol;
}

void appendBackground(QString& page, const WizardState& state) {
    page += Eol % u"<!--This is where the background color or image goes.-->" % Eol %
            state.BodyTag.toText() % Eol % Eol;
}

void appendHeading(QString& page, const WizardState& state) {
    // Only a value of exactly 1 selects a text heading; any other value writes the banner image
    // instead.
    if (state.HeadingIsText == 1) {
        const QStringView start = state.HeadingCentered == 1 ? QStringView(u"<H1 ALIGN=\"center\">")
                                                             : QStringView(u"<H1>");
        page += Eol % u"<!--This is where the heading goes-->" % Eol % start %
                state.HeadingText.toText() % u"</H1>" % Eol % Eol;
    } else {
        // Unlike the text heading, the banner is followed by a <BR> line.
        page += Eol % u"<!--This is where the banner goes-->" % Eol % u"<IMG SRC=" % Quote %
                state.HeadingImage.toText() % Quote % u">" % Eol % Eol % u"<BR>" % Eol;
    }
}

void appendRule(QString& page) {
    page += Eol % u"<!--This is where the horizontal line goes-->" % Eol % u"<HR>" % Eol % Eol;
}

// AlignWord goes in without quotes, as in ALIGN=center.
void appendContent(QString& page, const WizardState& state) {
    page += Eol %
            u"<!--This is where the text content goes. The DIV tag is used to align the text in "
            u"the page.-->" %
            Eol % u"<DIV ALIGN=" % state.AlignWord.toText() % u">" % state.ContentText.toText() %
            u"</DIV>" % Eol % Eol % u"<BR>" % Eol;
}

void appendLink(QString& page, const WizardState& state) {
    page += Eol %
            u"<!--This is where the hypertext link goes. The expression after the HREF "
            u"attribute denotes the destination of the link.-->" %
            Eol % u"<A HREF=" % Quote % state.LinkUrl.toText() % Quote % u">" %
            state.LinkText.toText() % u"</A>" % Eol % Eol % u"<BR>" % Eol;
}

void appendImage(QString& page, const WizardState& state) {
    page += Eol %
            u"<!--This is where the image goes. If you enclose this tag inside the A (anchor) "
            u"tag, the image will become an active link and point to another web document.-->" %
            Eol % u"<P>" % Eol % u"<IMG SRC=" % Quote % state.ImageSource.toText() % Quote % u">" %
            Eol % Eol % u"<BR>" % Eol;
}

void appendMedia(QString& page, const WizardState& state) {
    page += Eol %
            u"<!--This is where the multimedia element goes. The EMBED tag is used to embed "
            u"objects in your homepage. Objects can be multimedia files or other "
            u"applications.-->" %
            Eol % u"<EMBED SRC=" % Quote % state.MediaSource.toText() % Quote % u" WIDTH=" %
            state.MediaWidth.toText() % u" HEIGHT=" % state.MediaHeight.toText() % u">" % Eol %
            Eol % u"<BR>" % Eol;
}

// The address is read once and written twice, in the mailto: link and as its visible text, which
// is why userTextLength counts it twice.
void appendAuthor(QString& page, const WizardState& state) {
    const QString email = state.AuthorEmail.toText();
    page += Eol % u"<!--This is where the author's name and e-mail address goes.-->" % Eol %
            u"<AU>" % state.AuthorName.toText() % u"</AU>" % Eol % u"<ADDRESS><A HREF=" % Quote %
            u"mailto:" % email % Quote % u">" % email % u"</A></ADDRESS>" % Eol;
}

// Adds up every field the page might insert, whether or not its section is written, so the
// reservation is an upper bound. For example, 12 fields of 50 characters and an address of 20 give
// 600 + 40, so 2688 characters with the skeleton.
qsizetype userTextLength(const WizardState& state) {
    qsizetype length = 0;
    for (const Value* field :
         {&state.BodyTag, &state.HeadingText, &state.HeadingImage, &state.ContentText,
          &state.AlignWord, &state.LinkText, &state.LinkUrl, &state.ImageSource, &state.MediaSource,
          &state.MediaWidth, &state.MediaHeight, &state.AuthorName}) {
        length += field->toText().size();
    }
    return length + 2 * state.AuthorEmail.toText().size();
}

} // namespace

void BuildPage(WizardState& state, const QDateTime& now) {
    QString page;
    page.reserve(SkeletonLength + userTextLength(state));
    appendHead(page, now);
    // Background, content, link, image and media sections are skipped when their text is empty;
    // the heading is always written.
    if (!state.BodyTag.isEmptyText()) {
        appendBackground(page, state);
    }
    appendHeading(page, state);
    if (state.RuleWanted == 1) {
        appendRule(page);
    }
    if (!state.ContentText.isEmptyText()) {
        appendContent(page, state);
    }
    if (!state.LinkText.isEmptyText()) {
        appendLink(page, state);
    }
    if (!state.ImageSource.isEmptyText()) {
        appendImage(page, state);
    }
    if (!state.MediaSource.isEmptyText()) {
        appendMedia(page, state);
    }
    // This closing rule is written whether or not an author follows.
    page += u"<HR>" % Eol;
    if (!state.AuthorName.isEmptyText()) {
        appendAuthor(page, state);
    }
    page += Eol % u"</BODY>" % Eol % u"</HTML>";
    state.PageText = page;
}

void ConvertLineBreaks(WizardState& state) {
    if (!state.ContentText.isText()) {
        return;
    }
    const QString text = state.ContentText.toText();
    const qsizetype carriageReturns = text.count(u'\r');
    // For "a\rb", with size 3 and one carriage return, the work goes on. A lone "\r", or text
    // without any carriage return, is returned unchanged, which is also why a second run does
    // nothing.
    if (text.size() < 2 || carriageReturns == 0) {
        return;
    }
    // One pass into a buffer of the final size. QString::replace() moves the rest of the text
    // for every batch of matches, which grows with the square of the length.
    QString converted;
    // Each carriage return grows by three characters into "<BR>": "a\rb\rc" (5) reserves 5 + 6 =
    // 11, exactly the length of "a<BR>b<BR>c".
    converted.reserve(text.size() + 3 * carriageReturns);
    qsizetype start = 0;
    // Each pass copies the text from start up to the carriage return found, appends "<BR>" and
    // resumes just after it, so a following line feed is kept.
    for (qsizetype found = text.indexOf(u'\r'); found >= 0; found = text.indexOf(u'\r', start)) {
        converted += QStringView(text).sliced(start, found - start) % u"<BR>";
        start = found + 1;
    }
    // This is the rest after the last carriage return; it is empty when the text ends in one.
    converted += QStringView(text).sliced(start);
    state.ContentText = converted;
}

} // namespace state
