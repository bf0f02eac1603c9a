/*
 * Tests the notice window, Form12, and the products window, Form13. Both open any number of times
 * and hand activity back to the window beneath. The notice's captions say what they must and fit
 * their labels, and the products' download addresses wrap after a slash onto two lines and do
 * nothing when clicked. wrappedLines lays a caption out with word wrap at the label's content
 * width, so the checks compare against the lines the label draws.
 */
#include <array>

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QTextLayout>
#include <QTextOption>

#include "forms/label.h"
#include "support/form_driver.h"
#include "tour_run.h"

namespace {

// The lines into which a word-wrapping label breaks its caption, as it draws it.
QStringList wrappedLines(const QLabel& label) {
    const QString text = label.text();
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line gets the label's content width, so breaks fall where the label's own wrap puts
        // them; the loop ends when createLine returns an invalid line.
        line.setLineWidth(label.contentsRect().width());
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

// The two ways the notice is closed; the test alternates them.
enum class Closing { DoneButton, CloseBox };

// Four openings, closed alternately by Done and the close box; after each one the opener is active
// again and the open-level count is back to 0.
TEST(NoticeTest, OpensAnyNumberOfTimesAndTheOpenerIsActiveAgainAfterIt) {
    TourRun run;
    run.opener.show();
    const std::array<Closing, 4> closings{Closing::DoneButton, Closing::CloseBox,
                                          Closing::DoneButton, Closing::CloseBox};
    for (const Closing closing : closings) {
        run.form12.showModal();
        EXPECT_EQ(run.activeWindow(), QStringLiteral("Form12"));
        EXPECT_EQ(run.visibleWindows(), QStringList({"Opener", "Form12"}));
        // "Done" has the focus: it is the window's one control that takes it.
        EXPECT_EQ(run.form12.window()->focusWidget(),
                  run.form12.control(QStringLiteral("Command1"))->widget());
        if (closing == Closing::DoneButton) {
            ASSERT_TRUE(support::click(run.form12, QStringLiteral("Command1")));
        } else {
            ASSERT_TRUE(support::pressCloseBox(run.form12));
        }
        EXPECT_FALSE(run.form12.isLoaded());
        EXPECT_EQ(run.activeWindow(), QStringLiteral("Opener"));
        EXPECT_EQ(run.runtime.openLevelCount(), 0);
    }
    // Closing the notice never quits the application.
    EXPECT_EQ(run.probe.quits(), 0);
}

TEST(NoticeTest, AsksForTheFeeByPostAndThanksTheUser) {
    TourRun run;
    run.opener.show();
    run.form12.showModal();
    auto caption = [&run](const char* name) {
        auto* label = support::findControl<forms::Label>(run.form12, QLatin1String(name));
        return label != nullptr ? label->caption() : QString();
    };
    // Label9 begins with exactly two blanks: at(2) is its first visible character; Label1 likewise
    // with three.
    EXPECT_TRUE(caption("Label9").startsWith(QStringLiteral("  ")));
    EXPECT_NE(caption("Label9").at(2), QLatin1Char(' '));
    EXPECT_TRUE(caption("Label9").contains(QStringLiteral("freeware")));
    const QString request = caption("Label1");
    EXPECT_TRUE(request.startsWith(QStringLiteral("   ")));
    EXPECT_NE(request.at(3), QLatin1Char(' '));
    EXPECT_TRUE(request.endsWith(QLatin1Char(':')));
    EXPECT_TRUE(request.contains(QStringLiteral("money order or bank draft")));
    // The payee named in Label2 also appears in the request.
    EXPECT_TRUE(request.contains(caption("Label2"))) << "payable to the payee";
    EXPECT_TRUE(caption("Label7").endsWith(QLatin1Char('.')));
    EXPECT_EQ(caption("Label8"),
              QStringLiteral("Thank you for using the Kalmora Homepage Wizard. Have fun!"));
    // Every text fits its label: the address lines in one line each, the paragraphs in theirs.
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                             "Label8", "Label9"}) {
        SCOPED_TRACE(name);
        const auto* label =
            qobject_cast<QLabel*>(run.form12.control(QLatin1String(name))->widget());
        const QFontMetricsF metrics(label->font());
        const auto lines = wrappedLines(*label);
        // The lines' total height must fit the label with one pixel of slack for rounding, e.g. 3
        // lines at 15.5 need 46.5, at most height + 1.
        EXPECT_LE(lines.size() * metrics.lineSpacing(), label->height() + 1) << lines.size();
        for (const QString& line : lines) {
            // Trimmed so a line's trailing blank does not count against the width.
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), label->contentsRect().width())
                << qPrintable(line);
        }
    }
}

// Three openings of the products window, each opening the feature menu twice, and each close
// returns activity one level down.
TEST(ProductsTest, OpensAnyNumberOfTimesAndSoDoesTheFeatureMenuFromIt) {
    TourRun run;
    for (int opening = 0; opening < 3; ++opening) {
        ASSERT_TRUE(run.openProducts());
        for (int menu = 0; menu < 2; ++menu) {
            ASSERT_TRUE(support::click(run.form13, QStringLiteral("Command1")));
            EXPECT_EQ(run.activeWindow(), QStringLiteral("Form14"));
            EXPECT_EQ(run.visibleWindows(), QStringList({"Opener", "Form13", "Form14"}));
            ASSERT_TRUE(support::pressCloseBox(run.form14));
            EXPECT_FALSE(run.form14.isLoaded());
            EXPECT_EQ(run.activeWindow(), QStringLiteral("Form13"));
        }
        ASSERT_TRUE(support::pressCloseBox(run.form13));
        EXPECT_FALSE(run.form13.isLoaded());
        EXPECT_EQ(run.activeWindow(), QStringLiteral("Opener"));
        EXPECT_EQ(run.runtime.openLevelCount(), 0);
    }
    EXPECT_EQ(run.probe.quits(), 0);
}

// The label's name and the scheme its address must start with.
struct AddressLabel {
    const char* name;
    const char* scheme;
};

// The download addresses from top to bottom of the table: three for the editor, two for each
// of the other products.
constexpr std::array<AddressLabel, 7> addressLabels{{
    {"Label8", "http://"},
    {"Label10", "ftp://"},
    {"Label9", "http://"},
    {"Label14", "http://"},
    {"Label17", "ftp://"},
    {"Label15", "http://"},
    {"Label16", "http://"},
}};

// Each address holds a single blank right after a slash, wraps there onto exactly two lines that
// fit the label, and is a valid address once the blank is removed.
TEST(ProductsTest, EachAddressWrapsAfterItsSlashAndBlankOntoTwoLines) {
    TourRun run;
    ASSERT_TRUE(run.openProducts());
    for (const AddressLabel& address : addressLabels) {
        SCOPED_TRACE(address.name);
        auto* control = support::findControl<forms::Label>(run.form13, QLatin1String(address.name));
        ASSERT_NE(control, nullptr);
        const QString text = control->caption();
        EXPECT_TRUE(text.startsWith(QLatin1String(address.scheme))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral(".example/"))) << qPrintable(text);
        // Exactly one blank, so the split below is unambiguous.
        ASSERT_EQ(text.count(QLatin1Char(' ')), 1) << qPrintable(text);
        const int blank = text.indexOf(QLatin1Char(' '));
        ASSERT_EQ(text.at(blank - 1), QLatin1Char('/')) << qPrintable(text);
        const auto& label = *qobject_cast<QLabel*>(control->widget());
        // The first line keeps the blank, matching how wrappedLines returns lines.
        EXPECT_EQ(wrappedLines(label), QStringList({text.left(blank + 1), text.mid(blank + 1)}));
        // Both lines show within the label.
        EXPECT_LE(2 * QFontMetricsF(label.font()).lineSpacing(), label.height());
        // The address without its blank is a well-formed address.
        const QUrl url(QString(text).remove(QLatin1Char(' ')), QUrl::StrictMode);
        EXPECT_TRUE(url.isValid()) << qPrintable(text);
    }
}

// Clicking each address opens no window, launches nothing and opens no address, and the products
// window stays active.
TEST(ProductsTest, AClickOnAnAddressDoesNothing) {
    TourRun run;
    ASSERT_TRUE(run.openProducts());
    for (const AddressLabel& address : addressLabels) {
        ASSERT_TRUE(support::click(run.form13, QLatin1String(address.name)));
    }
    EXPECT_EQ(run.visibleWindows(), QStringList({"Opener", "Form13"}));
    EXPECT_EQ(run.activeWindow(), QStringLiteral("Form13"));
    EXPECT_EQ(run.probe.launches(), QStringList());
    EXPECT_TRUE(run.probe.openedUrls().isEmpty());
}

} // namespace
