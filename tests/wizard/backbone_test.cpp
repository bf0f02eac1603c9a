#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "forms/dir_list_box.h"
#include "forms/runtime.h"
#include "save/htmlsave.h"
#include "state/wizard_state.h"
#include "support/form_driver.h"
#include "wizard/form9.h"
#include "wizard_run.h"

// Two whole runs of the program as a person makes them, from the splash to "Done", each
// checked by the page file it leaves on disk.
namespace {

const QString Separator =
    QStringLiteral("<!--") + QString(74, QLatin1Char('=')) + QStringLiteral("-->");

// The page's first twelve lines, with the generator comment at the run's fixed moment as the
// system's regional settings write a time and a date.
QStringList pageHead(const QDateTime& moment) {
    const QLocale locale = QLocale::system();
    return {QStringLiteral("<HTML>"),
            QStringLiteral("<HEAD>"),
            QString(),
            Separator,
            QStringLiteral("<!--This page was created using the Kalmora Homepage Wizard, at ") +
                locale.toString(moment.time(), QLocale::ShortFormat) + QStringLiteral(" on ") +
                locale.toString(moment.date(), QLocale::ShortFormat) + QStringLiteral("-->"),
            Separator,
            QString(),
            QStringLiteral("<!--This is the title of your homepage.-->"),
            QStringLiteral("<TITLE>My Homepage</TITLE>"),
            QString(),
            QStringLiteral("</HEAD>"),
            QStringLiteral("<BODY>")};
}

// Joins the lines with CR LF, the last one with no line end; a line that ends in LF already
// (a converted line break of the text content) takes no CR LF.
QByteArray pageBytes(const QStringList& lines) {
    QString page;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        page += lines[i];
        if (i + 1 < lines.size() && !lines[i].endsWith(QLatin1Char('\n'))) {
            page += QStringLiteral("\r\n");
        }
    }
    return page.toLatin1();
}

// The file's lines and the expected lines, split at every LF, compared one by one so that a
// failure names the line.
void expectPage(const QByteArray& actual, const QStringList& expectedLines, int lineCount) {
    const QByteArray expected = pageBytes(expectedLines);
    const QStringList got = QString::fromLatin1(actual).split(QLatin1Char('\n'));
    const QStringList want = QString::fromLatin1(expected).split(QLatin1Char('\n'));
    EXPECT_EQ(got.size(), lineCount);
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i) {
        EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
    }
    EXPECT_EQ(actual, expected);
}

class BackboneTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(disk.isValid()); }

    bool type(int step, const char* box, const QString& text) {
        return support::typeText(run.step(step), QString::fromLatin1(box), text);
    }
    bool choose(int step, const char* option) {
        return WizardRun::choose(run.step(step), QString::fromLatin1(option));
    }

    // "Finish!", then the save window's chooser is moved to the temporary directory and "Save
    // Now" writes the page under the name the window proposes.
    void finishAndSave() {
        ASSERT_TRUE(run.next(8));
        save::htmlsave& save = run.app.window<save::htmlsave>();
        ASSERT_TRUE(save.isVisible());
        ASSERT_TRUE(save.Dir1->setPath(QDir::cleanPath(disk.path())));
        ASSERT_TRUE(support::click(save, QStringLiteral("Command1")));
    }

    QByteArray savedPage() const {
        QFile file(QDir(disk.path()).filePath(QStringLiteral("untitled.htm")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no page file>");
    }

    // The completion window is all that is left; "Done" ends the program.
    void expectDoneEndsTheProgram() {
        EXPECT_EQ(run.visibleWindows(), QStringList({"Form9"}));
        ASSERT_TRUE(support::click(run.app.window<wizard::Form9>(), QStringLiteral("Command1")));
        EXPECT_TRUE(run.app.runtime().hasEnded());
        EXPECT_EQ(run.probe.quits(), 1);
    }

    QTemporaryDir disk;
    WizardRun run;
    const QDateTime moment = run.app.clock()();
};

TEST_F(BackboneTest, DefaultsThroughEveryStepSaveTheDefaultPage) {
    ASSERT_TRUE(run.enterWizard());
    for (int step = 1; step < 8; ++step) {
        ASSERT_TRUE(run.next(step));
        if (step == 2) {
            // The heading size that the size list stands at, read back from the heading label.
            EXPECT_EQ(run.app.state().HeadingSize, 24);
        }
    }
    finishAndSave();
    expectPage(savedPage(),
               pageHead(moment) + QStringList{QString(),
                                              "<!--This is where the background color or image "
                                              "goes.-->",
                                              "<BODY BGCOLOR=\"\">", QString(), QString(),
                                              "<!--This is where the heading goes-->", "<H1></H1>",
                                              QString(), "<HR>", QString(), "</BODY>", "</HTML>"},
               24);
    expectDoneEndsTheProgram();
}

TEST_F(BackboneTest, EveryAnswerTypedAndChosenSavesThePageWithEverySection) {
    ASSERT_TRUE(run.enterWizard());
    // Step 1: a colour code typed by hand survives going forward and back.
    ASSERT_TRUE(type(1, "Text2", "#FF8000"));
    ASSERT_TRUE(run.next(1));
    ASSERT_TRUE(run.back(2));
    ASSERT_EQ(run.app.window<wizard::Form2>().Text2->text(), QStringLiteral("#FF8000"));
    ASSERT_TRUE(run.next(1));
    // Step 2: a centred text heading.
    ASSERT_TRUE(type(2, "Text1", "Welcome"));
    ASSERT_TRUE(choose(2, "Check1"));
    ASSERT_TRUE(run.next(2));
    // Step 3: a rule.
    ASSERT_TRUE(choose(3, "Option1"));
    ASSERT_TRUE(run.next(3));
    // Step 4: two words on two lines, aligned left.
    ASSERT_TRUE(choose(4, "Option1"));
    ASSERT_TRUE(type(4, "Text1", "Hello"));
    ASSERT_TRUE(support::pressKey(run.step(4), QStringLiteral("Text1"), Qt::Key_Return));
    ASSERT_TRUE(type(4, "Text1", "world"));
    ASSERT_TRUE(run.next(4));
    // Step 5: a link.
    ASSERT_TRUE(type(5, "Text2", "My friends"));
    ASSERT_TRUE(type(5, "Text1", "http://friends.example/"));
    ASSERT_TRUE(run.next(5));
    // Step 6: an image.
    ASSERT_TRUE(choose(6, "Option1"));
    ASSERT_TRUE(type(6, "Text1", "me.jpg"));
    ASSERT_TRUE(run.next(6));
    // Step 7: a multimedia file with its width and height.
    ASSERT_TRUE(choose(7, "Option1"));
    ASSERT_TRUE(type(7, "Text1", "intro.avi"));
    ASSERT_TRUE(type(7, "Text2", "320"));
    ASSERT_TRUE(type(7, "Text3", "240"));
    ASSERT_TRUE(run.next(7));
    // Step 8: the author.
    ASSERT_TRUE(choose(8, "Option1"));
    ASSERT_TRUE(type(8, "Text1", "Ann Lee"));
    ASSERT_TRUE(type(8, "Text2", "ann@mail.example"));
    finishAndSave();

    const QStringList body = {
        QString(),
        "<!--This is where the background color or image goes.-->",
        "<BODY BGCOLOR=\"#FF8000\">",
        QString(),
        QString(),
        "<!--This is where the heading goes-->",
        "<H1 ALIGN=\"center\">Welcome</H1>",
        QString(),
        QString(),
        "<!--This is where the horizontal line goes-->",
        "<HR>",
        QString(),
        QString(),
        "<!--This is where the text content goes. The DIV tag is used to align the text in the "
        "page.-->",
        "<DIV ALIGN=left>Hello<BR>\n",
        "world</DIV>",
        QString(),
        "<BR>",
        QString(),
        "<!--This is where the hypertext link goes. The expression after the HREF attribute "
        "denotes the destination of the link.-->",
        "<A HREF=\"http://friends.example/\">My friends</A>",
        QString(),
        "<BR>",
        QString(),
        "<!--This is where the image goes. If you enclose this tag inside the A (anchor) tag, "
        "the image will become an active link and point to another web document.-->",
        "<P>",
        "<IMG SRC=\"me.jpg\">",
        QString(),
        "<BR>",
        QString(),
        "<!--This is where the multimedia element goes. The EMBED tag is used to embed objects "
        "in your homepage. Objects can be multimedia files or other applications.-->",
        "<EMBED SRC=\"intro.avi\" WIDTH=320 HEIGHT=240>",
        QString(),
        "<BR>",
        "<HR>",
        QString(),
        "<!--This is where the author's name and e-mail address goes.-->",
        "<AU>Ann Lee</AU>",
        "<ADDRESS><A HREF=\"mailto:ann@mail.example\">ann@mail.example</A></ADDRESS>",
        QString(),
        "</BODY>",
        "</HTML>"};
    expectPage(savedPage(), pageHead(moment) + body, 54);
    expectDoneEndsTheProgram();
}

} // namespace
