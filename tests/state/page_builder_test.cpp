/*
 * Checks BuildPage by splitting the PageText it leaves in a WizardState into lines, each kept with
 * its exact line end, and comparing them with pages built from the same helper pieces. Every test
 * starts from defaultsState, changes a few fields, then calls buildLines, which runs BuildPage at
 * a fixed moment so that the generator comment in the fifth line is predictable. The whole-page
 * tests compare line by line. The edge-case table only looks for a run of consecutive lines and
 * for section comments that must be missing. The last test shows that only the generator line
 * depends on the moment.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "state/page_builder.h"
#include "state/text_encoding.h"
#include "state/wizard_state.h"

namespace state {
namespace {

// The default moment handed to BuildPage. Its time and date reach the page only through the system
// locale's short formats, so expected lines are built with that same locale rather than from fixed
// strings.
const QDateTime FixedMoment(QDate(2024, 3, 9), QTime(14, 5, 7));
const QString Separator =
    "<!--==========================================================================-->";

// One line of the page with the line end that closes it: CR LF, a lone LF, or nothing.
struct PageLine {
    QString text;
    // Defaults to CR LF, so lines() builds CR LF lines unless a test sets end itself.
    QString end = "\r\n";

    // Compares text and end together, so a line with the right text but a lone LF still fails.
    friend bool operator==(const PageLine&, const PageLine&) = default;
};

// GoogleTest finds this for failure messages; it shows the end as a word because CR and LF would
// be invisible.
void PrintTo(const PageLine& line, std::ostream* out) {
    *out << '"' << line.text.toStdString() << '"'
         << (line.end == "\r\n" ? " CRLF"
             : line.end == "\n" ? " LF"
                                : " (no end)");
}

// Splits at each LF and strips one CR just before it. Text after the last LF becomes a final line
// with an empty end, so "a\r\nb" gives {a, CRLF} and {b, no end}, and a page ending in LF gives an
// empty last line.
std::vector<PageLine> splitLines(const QString& page) {
    std::vector<PageLine> lines;
    qsizetype start = 0;
    for (qsizetype feed = page.indexOf(u'\n'); feed >= 0; feed = page.indexOf(u'\n', start)) {
        // The check feed > start keeps the test from looking at the character before this line
        // began; an empty line has no CR to strip.
        const bool crlf = feed > start && page[feed - 1] == u'\r';
        const qsizetype textEnd = crlf ? feed - 1 : feed;
        lines.push_back({page.sliced(start, textEnd - start), crlf ? "\r\n" : "\n"});
        start = feed + 1;
    }
    // Always pushes the remainder, even when it is empty, so there is one more line than there are
    // LFs.
    lines.push_back({page.sliced(start), QString()});
    return lines;
}

// Rebuilds the generator comment with the system locale, the way the tests expect BuildPage to,
// for comparison with the fifth line.
QString generatorLine(const QDateTime& moment) {
    const QLocale locale = QLocale::system();
    return "<!--This page was created using the Kalmora Homepage Wizard, at " +
           locale.toString(moment.time(), QLocale::ShortFormat) + " on " +
           locale.toString(moment.date(), QLocale::ShortFormat) + "-->";
}

std::vector<PageLine> lines(const QStringList& texts) {
    std::vector<PageLine> result;
    for (const QString& text : texts) {
        result.push_back({text});
    }
    return result;
}

// The twelve opening lines shared by every page these tests build, with the generator line for
// FixedMoment at index 4.
std::vector<PageLine> headLines() {
    return lines({"<HTML>", "<HEAD>", "", Separator, generatorLine(FixedMoment), Separator, "",
                  "<!--This is the title of your homepage.-->", "<TITLE>My Homepage</TITLE>", "",
                  "</HEAD>", "<BODY>"});
}

void append(std::vector<PageLine>& page, const std::vector<PageLine>& more) {
    page.insert(page.end(), more.begin(), more.end());
}

// The closing lines, with the last one, </HTML>, given no line end. withRule adds a leading <HR>;
// the full page passes false because its expected lines already place that <HR> before the author
// section.
std::vector<PageLine> endLines(bool withRule = true) {
    std::vector<PageLine> result = withRule ? lines({"<HR>"}) : lines({});
    append(result, lines({"", "</BODY>", "</HTML>"}));
    result.back().end = QString();
    return result;
}

// The record as it is when every step was left with its defaults and nothing was typed.
WizardState defaultsState() {
    WizardState state;
    // A body tag with an empty colour, which the defaults page writes out after the background
    // comment.
    state.BodyTag = "<BODY BGCOLOR=\"\">";
    state.HeadingText = QString("");
    state.HeadingImage = QString("");
    // 1 picks the text heading; the edge cases set it to 0 to get the banner instead. MediaWidth
    // and MediaHeight stay unassigned here.
    state.HeadingIsText = 1;
    state.HeadingCentered = 0;
    state.RuleWanted = 0;
    state.ContentText = QString("");
    state.AlignWord = "center";
    state.LinkText = QString("");
    state.LinkUrl = QString("");
    state.ImageSource = QString("");
    state.MediaSource = QString("");
    state.AuthorName = QString("");
    state.AuthorEmail = QString("");
    return state;
}

// BuildPage changes the given state in place; only the PageText it leaves is split and returned.
std::vector<PageLine> buildLines(WizardState& state, const QDateTime& moment = FixedMoment) {
    BuildPage(state, moment);
    return splitLines(state.PageText);
}

TEST(BuildPage, WritesTheGeneratorCommentWithTheRegionalTimeAndDate) {
    WizardState state = defaultsState();
    const std::vector<PageLine> page = buildLines(state);
    const QLocale locale = QLocale::system();
    const QString time = locale.toString(QTime(14, 5, 7), QLocale::ShortFormat);
    const QString date = locale.toString(QDate(2024, 3, 9), QLocale::ShortFormat);
    // Guards against a locale whose short format is empty, which would let the check pass on the
    // fixed words alone.
    ASSERT_FALSE(time.isEmpty());
    ASSERT_FALSE(date.isEmpty());
    // The size is checked first so that indexing the fifth line cannot run past the end.
    ASSERT_GE(page.size(), 5u);
    EXPECT_EQ(page[4].text, "<!--This page was created using the Kalmora Homepage Wizard, at " +
                                time + " on " + date + "-->");
}

// The defaults give 12 head lines, 8 for the background and the empty heading, and 4 closing
// lines: 12 + 8 + 4 = 24.
TEST(BuildPage, MakesTheDefaultsPageOf24Lines) {
    WizardState state = defaultsState();
    std::vector<PageLine> expected = headLines();
    append(expected, lines({"", "<!--This is where the background color or image goes.-->",
                            "<BODY BGCOLOR=\"\">", "", "", "<!--This is where the heading goes-->",
                            "<H1></H1>", ""}));
    append(expected, endLines());

    const std::vector<PageLine> page = buildLines(state);
    ASSERT_EQ(page.size(), 24u);
    for (std::size_t index = 0; index < page.size(); ++index) {
        EXPECT_EQ(page[index], expected[index]) << "line " << index + 1;
    }
    // Checks the raw text too, since the missing end of the last line shows only as the absence of
    // a trailing CR LF.
    EXPECT_TRUE(state.PageText.endsWith("</BODY>\r\n</HTML>"));
}

TEST(BuildPage, MakesThePageWithEverySectionOf54Lines) {
    WizardState state = defaultsState();
    state.BodyTag = "<BODY BGCOLOR=\"#FF8000\">";
    state.HeadingText = "Welcome";
    state.HeadingCentered = 1;
    state.RuleWanted = 1;
    state.ContentText = "Hello\r\nWorld";
    state.AlignWord = "left";
    state.LinkText = "My site";
    state.LinkUrl = "http://www.example.com/";
    state.ImageSource = "file:///home/ann/sun.gif";
    state.MediaSource = "tune.mid";
    state.MediaWidth = "200";
    state.MediaHeight = "40";
    state.AuthorName = "Ann Smith";
    state.AuthorEmail = "ann@example.com";
    // ConvertLineBreaks runs before BuildPage. The expected content line shows the typed CR LF
    // becoming <BR> followed by a lone LF.
    ConvertLineBreaks(state);

    std::vector<PageLine> expected = headLines();
    append(expected,
           lines({"", "<!--This is where the background color or image goes.-->",
                  "<BODY BGCOLOR=\"#FF8000\">", "", "", "<!--This is where the heading goes-->",
                  "<H1 ALIGN=\"center\">Welcome</H1>", "", "",
                  "<!--This is where the horizontal line goes-->", "<HR>", "", "",
                  "<!--This is where the text content goes. The DIV tag is used to align the "
                  "text in the page.-->"}));
    // The one line ending in a lone LF: the break that ConvertLineBreaks left in the content text.
    expected.push_back({"<DIV ALIGN=left>Hello<BR>", "\n"});
    append(expected,
           lines({"World</DIV>",
                  "",
                  "<BR>",
                  "",
                  "<!--This is where the hypertext link goes. The expression after the HREF "
                  "attribute denotes the destination of the link.-->",
                  "<A HREF=\"http://www.example.com/\">My site</A>",
                  "",
                  "<BR>",
                  "",
                  "<!--This is where the image goes. If you enclose this tag inside the A "
                  "(anchor) tag, the image will become an active link and point to another web "
                  "document.-->",
                  "<P>",
                  "<IMG SRC=\"file:///home/ann/sun.gif\">",
                  "",
                  "<BR>",
                  "",
                  "<!--This is where the multimedia element goes. The EMBED tag is used to embed "
                  "objects in your homepage. Objects can be multimedia files or other "
                  "applications.-->",
                  "<EMBED SRC=\"tune.mid\" WIDTH=200 HEIGHT=40>",
                  "",
                  "<BR>",
                  "<HR>",
                  "",
                  "<!--This is where the author's name and e-mail address goes.-->",
                  "<AU>Ann Smith</AU>",
                  "<ADDRESS><A HREF=\"mailto:ann@example.com\">ann@example.com</A></ADDRESS>"}));
    append(expected, endLines(false));

    const std::vector<PageLine> page = buildLines(state);
    // 12 head lines, 14 up to the content comment, the content's LF line, 24 more through the
    // address and 3 closing lines make 54.
    ASSERT_EQ(page.size(), 54u);
    for (std::size_t index = 0; index < page.size(); ++index) {
        EXPECT_EQ(page[index], expected[index]) << "line " << index + 1;
    }
    // The page is plain ASCII here, so the file holds exactly its characters.
    EXPECT_EQ(encodePageBytes(state.PageText), state.PageText.toLatin1());
}

// One row of the edge-case table. change is applied to fresh defaults; an empty expectedRun
// matches any page.
struct PageCase {
    const char* name;
    std::function<void(WizardState&)> change;
    QStringList expectedRun;    // consecutive lines that must appear in the page
    QStringList absentComments; // section comments that must not appear
};

// Looks for run as consecutive texts anywhere in the page and ignores line ends. An empty run
// matches at start 0, and a run longer than the page never matches because the loop body never
// runs.
bool containsRun(const std::vector<PageLine>& page, const QStringList& run) {
    for (std::size_t start = 0; start + run.size() <= page.size(); ++start) {
        bool matches = true;
        for (qsizetype offset = 0; offset < run.size() && matches; ++offset) {
            matches = page[start + offset].text == run[offset];
        }
        if (matches) {
            return true;
        }
    }
    return false;
}

// Section comments used both inside expected runs and as texts that must be absent.
const QString HeadingComment = "<!--This is where the heading goes-->";
const QString BannerComment = "<!--This is where the banner goes-->";
const QString BackgroundComment = "<!--This is where the background color or image goes.-->";
const QString RuleComment = "<!--This is where the horizontal line goes-->";
const QString LinkComment = "<!--This is where the hypertext link goes. The expression after the "
                            "HREF attribute denotes the destination of the link.-->";
const QString AuthorComment = "<!--This is where the author's name and e-mail address goes.-->";

TEST(BuildPage, HandlesEachSectionsEdgeCases) {
    // The rows show which field decides whether a section appears. The link and author sections
    // follow the link text and the name, not the URL or the address. Markup characters pass into
    // the page unescaped. An unassigned BodyTag gives a plain <BODY> and no background comment.
    const std::vector<PageCase> cases = {
        {"banner with an empty source",
         [](WizardState& s) { s.HeadingIsText = 0; },
         {"", BannerComment, "<IMG SRC=\"\">", "", "<BR>", "<HR>"},
         {HeadingComment}},
        {"text heading left uncentred by an empty centring field",
         [](WizardState& s) {
             // Value() is the never-assigned state, distinct from 0; the heading is still written,
             // without ALIGN.
             s.HeadingCentered = Value();
             s.HeadingText = "Hi";
         },
         {HeadingComment, "<H1>Hi</H1>", ""},
         {BannerComment}},
        {"heading text kept untrimmed",
         [](WizardState& s) { s.HeadingText = "  two  spaces "; },
         {"<H1>  two  spaces </H1>"},
         {}},
        {"link text without a target",
         [](WizardState& s) { s.LinkText = "Home"; },
         {"", LinkComment, "<A HREF=\"\">Home</A>", "", "<BR>", "<HR>"},
         {}},
        {"link target without a text",
         [](WizardState& s) { s.LinkUrl = "http://www.example.com/"; },
         {},
         {LinkComment}},
        {"link text never assigned",
         [](WizardState& s) {
             // An unassigned LinkText acts like the empty text: the link section is left out even
             // though a target is set.
             s.LinkText = Value();
             s.LinkUrl = "http://www.example.com/";
         },
         {},
         {LinkComment}},
        {"author without an e-mail address",
         [](WizardState& s) { s.AuthorName = "Ann"; },
         {"<HR>", "", AuthorComment, "<AU>Ann</AU>", "<ADDRESS><A HREF=\"mailto:\"></A></ADDRESS>",
          "", "</BODY>", "</HTML>"},
         {}},
        {"e-mail address without an author",
         [](WizardState& s) { s.AuthorEmail = "ann@example.com"; },
         {},
         {AuthorComment}},
        {"media without width and height",
         [](WizardState& s) { s.MediaSource = "clip.avi"; },
         {"<EMBED SRC=\"clip.avi\" WIDTH= HEIGHT=>", "", "<BR>", "<HR>"},
         {}},
        {"markup characters in the heading",
         [](WizardState& s) { s.HeadingText = "Tom & \"Jerry\" <3"; },
         {"<H1>Tom & \"Jerry\" <3</H1>"},
         {}},
        {"markup characters in the content",
         [](WizardState& s) { s.ContentText = "a<b>&amp;\"c\""; },
         {"<DIV ALIGN=center>a<b>&amp;\"c\"</DIV>"},
         {}},
        {"markup characters in a source",
         [](WizardState& s) { s.ImageSource = "x\".gif?a=1&b=<2>"; },
         {"<P>", "<IMG SRC=\"x\".gif?a=1&b=<2>\">"},
         {}},
        {"background never assigned",
         [](WizardState& s) { s.BodyTag = Value(); },
         {"<BODY>", "", HeadingComment},
         {BackgroundComment}},
        {"rule wanted",
         [](WizardState& s) { s.RuleWanted = 1; },
         {"<H1></H1>", "", "", RuleComment, "<HR>", "", "<HR>"},
         {}},
        {"rule never assigned", [](WizardState& s) { s.RuleWanted = Value(); }, {}, {RuleComment}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        WizardState state = defaultsState();
        // Each row starts from fresh defaults, so no change carries over to the next row.
        c.change(state);
        const std::vector<PageLine> page = buildLines(state);
        // Prints the whole page on failure, since the run could be missing anywhere.
        EXPECT_TRUE(containsRun(page, c.expectedRun)) << state.PageText.toStdString();
        for (const QString& comment : c.absentComments) {
            EXPECT_FALSE(state.PageText.contains(comment)) << comment.toStdString();
        }
        // Every variant must still end with </HTML> and no line end.
        EXPECT_EQ(page.back(), (PageLine{"</HTML>", QString()}));
    }
}

TEST(BuildPage, GivesTheSameTextOnEveryRunButForTimeAndDate) {
    WizardState state = defaultsState();
    // The CR LF content and the author name bring in more sections than the defaults, so more than
    // the bare page is compared.
    state.ContentText = "Same\r\ntext";
    state.AuthorName = "Ann";
    std::vector<PageLine> first = buildLines(state, FixedMoment);
    // Differs from FixedMoment in every field, so the two generator lines must differ.
    const QDateTime later(QDate(2025, 11, 30), QTime(9, 41, 0));
    std::vector<PageLine> second = buildLines(state, later);

    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(first[4].text, generatorLine(FixedMoment));
    EXPECT_EQ(second[4].text, generatorLine(later));
    // Without this check, both runs could give the same generator line and the erase below would
    // prove nothing.
    EXPECT_NE(first[4], second[4]);
    // Removing the fifth line from both pages leaves only what must not depend on the moment.
    first.erase(first.begin() + 4);
    second.erase(second.begin() + 4);
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace state
