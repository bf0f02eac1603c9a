/*
 * Drives whole wizard runs through the step windows' dialogs as a user would: clicking buttons,
 * moving scroll bars, typing and picking files. It then checks what reached the step's boxes, the
 * shared record and the saved page. Each TEST_F gets a fresh WizardRun from the fixture, while the
 * two plain tests build one run per case, so every case starts from the welcome window. Files are
 * written to temporary directories just before the dialog that reads them opens.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>

#include "dialogs/color_picker.h"
#include "dialogs/form11.h"
#include "dialogs/local_file.h"
#include "dialogs/url_constructor.h"
#include "forms/dir_list_box.h"
#include "forms/file_list_box.h"
#include "forms/h_scroll_bar.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "state/wizard_state.h"
#include "support/files.h"
#include "support/form_driver.h"
#include "wizard/wizard_run.h"

namespace {

// The step windows' dialog buttons open their dialogs, and what the dialogs give lands in the
// step that opened them, as a person sees it.
class DialogsInWizardTest : public ::testing::Test {
protected:
    WizardRun run;
};

TEST_F(DialogsInWizardTest, EveryDialogButtonOpensItsDialogModally) {
    // One dialog button: the step it sits on, an option to select first or null, the button's name
    // and the name of the dialog it must open.
    struct Door {
        int step;
        const char* option; // chosen first so that the button's frame is enabled
        const char* button;
        const char* dialog;
    };
    // Kept in ascending step order because the walk below only moves forward; two doors share step
    // 1.
    const std::vector<Door> doors = {
        {1, nullptr, "Command1", "color_picker"},
        {1, "Option2", "Command3", "url_constructor"},
        {2, "Option2", "Command3", "url_constructor"},
        {4, nullptr, "Command3", "Form11"},
        {5, nullptr, "Command1", "url_constructor"},
        {6, "Option1", "Command3", "url_constructor"},
        {7, "Option1", "Command3", "url_constructor"},
    };
    ASSERT_TRUE(run.walkTo(1));
    int at = 1;
    for (const Door& door : doors) {
        SCOPED_TRACE(testing::Message() << "step " << door.step << " " << door.button);
        // Advances from the step reached so far to the door's step; for the second door on step 1
        // the loop does not run.
        for (; at < door.step; ++at) {
            ASSERT_TRUE(run.next(at));
        }
        forms::Form& step = run.step(door.step);
        if (door.option != nullptr) {
            ASSERT_TRUE(WizardRun::choose(step, QString::fromLatin1(door.option)));
        }
        ASSERT_TRUE(support::click(step, QString::fromLatin1(door.button)));
        forms::Form& dialog = run.app.window(QString::fromLatin1(door.dialog));
        EXPECT_TRUE(dialog.isVisible());
        // The dialog being the runtime's top modal form shows that it opened modally and is not
        // merely visible.
        EXPECT_EQ(run.app.runtime().topModalForm(), &dialog);
        EXPECT_EQ(support::ownerOf(dialog), &step) << "a dialog of the step";
        // The picker closes only by its OK; the others by their close box.
        ASSERT_TRUE(dialog.name() == QLatin1String("color_picker")
                        ? support::click(dialog, QStringLiteral("Command1"))
                        : support::pressCloseBox(dialog));
        // Closing the dialog must hand activity back to the step that opened it.
        EXPECT_EQ(run.app.runtime().activeForm(), &step);
    }
}

TEST_F(DialogsInWizardTest, ColourChosenInThePickerShowsInStepOne) {
    ASSERT_TRUE(run.walkTo(1));
    auto& step1 = run.app.window<wizard::Form2>();
    ASSERT_TRUE(support::click(step1, QStringLiteral("Command1")));
    auto& picker = run.app.window<dialogs::color_picker>();
    // The three bars give red 10, green 171 and blue 5, which are 0A, AB and 05 in hex, hence
    // #0AAB05 below.
    ASSERT_TRUE(support::setScrollBar(picker, QStringLiteral("HScroll1"), 10));
    ASSERT_TRUE(support::setScrollBar(picker, QStringLiteral("HScroll2"), 171));
    ASSERT_TRUE(support::setScrollBar(picker, QStringLiteral("HScroll3"), 5));
    ASSERT_TRUE(support::click(picker, QStringLiteral("Command1")));

    EXPECT_EQ(run.app.runtime().activeForm(), &step1);
    EXPECT_EQ(step1.Text2->text(), QStringLiteral("#0AAB05"));
    EXPECT_EQ(step1.Picture1->backColor(), forms::Color::rgb(10, 171, 5));
    EXPECT_EQ(step1.Text5->backColor(), forms::Color::rgb(10, 171, 5));
    // Leaving step 1 is what writes the colour into BodyTag in the shared record.
    ASSERT_TRUE(run.next(1));
    EXPECT_EQ(run.app.state().BodyTag, QStringLiteral("<BODY BGCOLOR=\"#0AAB05\">"));
}

TEST_F(DialogsInWizardTest, UrlBuiltInStepSixLandsInItsBoxAndNowhereElse) {
    ASSERT_TRUE(run.walkTo(6));
    forms::Form& step6 = run.step(6);
    ASSERT_TRUE(WizardRun::choose(step6, QStringLiteral("Option1")));
    ASSERT_TRUE(support::click(step6, QStringLiteral("Command3")));
    auto& constructor = run.app.window<dialogs::url_constructor>();
    ASSERT_TRUE(
        support::typeText(constructor, QStringLiteral("Text2"), QStringLiteral("example.com")));
    ASSERT_TRUE(support::typeText(constructor, QStringLiteral("Text4"), QStringLiteral("me.jpg")));
    ASSERT_TRUE(support::click(constructor, QStringLiteral("Command1")));
    // Only the constructor's OK has run so far, and the built address is already stored under step
    // 6.
    EXPECT_EQ(run.app.state().StepUrl[6], QStringLiteral("http://example.com/me.jpg"));

    // Backs up from step 6 to step 1, so the pass below enters every step again from the first.
    for (int number = 6; number > 1; --number) {
        ASSERT_TRUE(run.back(number));
    }
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        for (const char* name : {"Text1", "Text2"}) {
            // A step without a text box of that name yields null and is skipped.
            const auto* box = qobject_cast<const forms::TextBox*>(run.step(number).control(name));
            if (box != nullptr) {
                // Only step 6's Text1 may hold the address; every other box checked must be empty,
                // so the result reaches no other step and no other box.
                const bool own = number == 6 && QLatin1String(name) == QLatin1String("Text1");
                EXPECT_EQ(box->text(),
                          own ? QStringLiteral("http://example.com/me.jpg") : QString())
                    << name;
            }
        }
        if (number < 8) {
            ASSERT_TRUE(run.next(number));
        }
    }
}

TEST_F(DialogsInWizardTest, ImportedTextBecomesStepFoursContent) {
    QTemporaryDir disk;
    ASSERT_TRUE(support::writeFile(QDir(disk.path()).filePath(QStringLiteral("notes.txt")),
                                   "Caf\xc3\xa9\nsecond line\n"));
    ASSERT_TRUE(run.walkTo(4));
    auto& step4 = run.app.window<wizard::Form5>();
    // Text is typed first so that the checks below show the import replacing it rather than adding
    // to it.
    ASSERT_TRUE(support::typeText(step4, QStringLiteral("Text1"), QStringLiteral("typed")));
    ASSERT_TRUE(support::click(step4, QStringLiteral("Command3")));
    auto& importer = run.app.window<dialogs::Form11>();
    ASSERT_TRUE(importer.Dir1->setPath(disk.path()));
    ASSERT_TRUE(
        support::clickListItem(importer, QStringLiteral("File1"), QStringLiteral("notes.txt")));
    ASSERT_TRUE(support::click(importer, QStringLiteral("Command1")));

    // The file's LF line ends come back as CR LF.
    const QString text = QStringLiteral("Caf\u00e9\r\nsecond line\r\n");
    // The importer's OK unloads it, not only hides it.
    EXPECT_FALSE(importer.isLoaded());
    EXPECT_EQ(run.app.runtime().activeForm(), &step4);
    EXPECT_EQ(step4.Text1->text(), text);
    EXPECT_EQ(step4.Text5->text(), text) << "the preview shows the imported text";
    EXPECT_EQ(run.app.state().ContentText, text);
    // Moving on from step 4 must keep the imported text in the record.
    ASSERT_TRUE(run.next(4));
    EXPECT_EQ(run.app.state().ContentText, text);
}

// A file picked through the URL constructor's "File" becomes an address in the page that a
// browser resolves to that very file, whatever its name holds.
TEST(PickedLocalFileTest, ImageAddressInThePageNamesThePickedFile) {
    // Each name holds characters with a meaning in URLs (a hash, a percent sign before hex digits,
    // quotes, a question mark), and a plain name serves as control. A fresh run and directory for
    // each name keep the cases apart.
    for (const char* name : {"photo #1.png", "100%41.png", "say \"hi\"?.png", "plain name.png"}) {
        SCOPED_TRACE(name);
        QTemporaryDir disk;
        const QString path = QDir(disk.path()).filePath(QString::fromUtf8(name));
        ASSERT_TRUE(support::writeFile(path, "png"));
        WizardRun run;
        ASSERT_TRUE(run.walkTo(6));
        forms::Form& step6 = run.step(6);
        ASSERT_TRUE(WizardRun::choose(step6, QStringLiteral("Option1")));
        ASSERT_TRUE(support::click(step6, QStringLiteral("Command3")));
        auto& constructor = run.app.window<dialogs::url_constructor>();
        // Choosing this option brings up the local file picker fetched next.
        ASSERT_TRUE(WizardRun::choose(constructor, QStringLiteral("Option9")));
        auto& picker = run.app.window<dialogs::local_file>();
        ASSERT_TRUE(picker.Dir1->setPath(disk.path()));
        ASSERT_TRUE(
            support::clickListItem(picker, QStringLiteral("File1"), QString::fromUtf8(name), true));
        ASSERT_TRUE(support::click(constructor, QStringLiteral("Command1")));

        // Finishes the wizard from step 6 so that the page is saved and can be read back.
        ASSERT_TRUE(run.finishFrom(6));
        const QByteArray page = run.savedPage();
        const QByteArray opening = "<IMG SRC=\"";
        // The last image tag is used; if there is none, lastIndexOf gives -1, so start is 9
        // against an opening of 10 bytes, and the assertion below fails.
        const qsizetype start = page.lastIndexOf(opening) + opening.size();
        ASSERT_GE(start, opening.size()) << page.constData();
        const QByteArray address = page.mid(start, page.indexOf('"', start) - start);
        EXPECT_TRUE(address.startsWith("file:///")) << address.constData();
        // Getting the exact path back from the address shows that the name's special characters
        // were written so a URL parser reads them back unchanged.
        EXPECT_EQ(QUrl(QString::fromLatin1(address)).toLocalFile(), path) << address.constData();
    }
}

// Windows editors save "Unicode" text as UTF-16 with a byte-order mark: it comes in as its
// characters, and the saved page holds them, those that Windows-1252 lacks as references.
TEST(ImportedUnicodeTextTest, Utf16FileWithItsMarkReachesTheSavedPageAsItsCharacters) {
    const QString text = QStringLiteral("Caf\u00e9 \u4e2d\u6587 \u20ac\r\nline two");
    const QByteArray inPage = "Caf\xe9 &#20013;&#25991; \x80<BR>\nline two";
    struct Case {
        const char* what;
        QStringConverter::Encoding encoding;
    };
    for (const Case& c : {Case{"little endian", QStringConverter::Utf16LE},
                          Case{"big endian", QStringConverter::Utf16BE}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir disk;
        // WriteBom puts the byte-order mark at the start of the file, in either byte order.
        QStringEncoder encoder(c.encoding, QStringEncoder::Flag::WriteBom);
        ASSERT_TRUE(support::writeFile(QDir(disk.path()).filePath(QStringLiteral("unicode.txt")),
                                       encoder.encode(text)));
        WizardRun run;
        ASSERT_TRUE(run.walkTo(4));
        auto& step4 = run.app.window<wizard::Form5>();
        ASSERT_TRUE(support::click(step4, QStringLiteral("Command3")));
        auto& importer = run.app.window<dialogs::Form11>();
        ASSERT_TRUE(importer.Dir1->setPath(disk.path()));
        // No OK is clicked here; the checks just after expect the text to be in step 4 and in the
        // record already.
        ASSERT_TRUE(support::clickListItem(importer, QStringLiteral("File1"),
                                           QStringLiteral("unicode.txt"), true));
        EXPECT_EQ(step4.Text1->text(), text);
        EXPECT_EQ(run.app.state().ContentText, text);

        ASSERT_TRUE(run.finishFrom(4));
        const QByteArray page = run.savedPage();
        EXPECT_TRUE(page.contains(inPage)) << page.constData();
        // Latin letters in UTF-16 carry zero bytes, so a page without any shows that the text was
        // not written out in that encoding.
        EXPECT_FALSE(page.contains('\0'));
    }
}

} // namespace
