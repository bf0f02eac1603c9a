/*
 * Exercises the URL constructor. It opens from the step whose number CurrentStep holds. It joins
 * the protocol option and the domain, port, file-name and target boxes into an address. On OK it
 * writes that address to BuiltUrl and, when the step has a slot, to that step's StepUrl slot with
 * a delivery. OK and the close box both unload the constructor, but the close box writes nothing.
 * The "File" option opens the local file picker modally over the constructor. The reference that
 * picker returns fills the file-name box and is kept across later openings and steps.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QWidget>

#include "dialog_fixture.h"
#include "forms/file_list_box.h"
#include "forms/option_button.h"
#include "state/file_paths.h"
#include "state/step_urls.h"
#include "support/files.h"
#include "support/form_driver.h"
#include "support/shots.h"

namespace dialogs {
namespace {

class UrlConstructorTest : public DialogFixture {
protected:
    // Opened the way a step's "..." opens it, from the step whose number CurrentStep holds.
    void openFrom(int number) {
        // CurrentStep is set before showing, because the slot that OK writes follows this value.
        wizard.CurrentStep = number;
        constructor.showModal();
    }

    bool pressOk() { return support::click(constructor, QStringLiteral("Command1")); }

    // A click on an option's round mark, where a person clicks.
    bool choose(const char* option) {
        // The point is in the option's own coordinates, inside its round mark.
        return support::clickAt(constructor, QString::fromLatin1(option), QPoint(6, 8));
    }

    bool type(const char* box, const QString& text) {
        // Empty text counts as success without typing anything, so blank fields in a case leave
        // the boxes as they opened.
        return text.isEmpty() || support::typeText(constructor, QString::fromLatin1(box), text);
    }

    // Every slot with what it holds, so that a test sees which slots an OK wrote.
    std::vector<QString> slots() const {
        std::vector<QString> texts;
        // Empty slots are shown as "<empty>", so a comparison of the lists shows which slots
        // stayed untouched.
        for (const int s : state::StepUrls::Steps) {
            texts.push_back(wizard.StepUrl[s].isEmpty() ? QStringLiteral("<empty>")
                                                        : wizard.StepUrl[s].toText());
        }
        return texts;
    }
};

TEST_F(UrlConstructorTest, OpensFromTheDefinitionWithTheFocusInTheDomainBox) {
    openFrom(1);
    EXPECT_TRUE(constructor.Option1->value());
    EXPECT_EQ(constructor.Text1->text(), QStringLiteral("http://"));
    EXPECT_TRUE(constructor.Text1->locked());
    for (forms::TextBox* box : {constructor.Text2.get(), constructor.Text3.get(),
                                constructor.Text4.get(), constructor.Text5.get()}) {
        EXPECT_EQ(box->text(), QString()) << qPrintable(box->name());
    }
    EXPECT_EQ(constructor.window()->focusWidget(), constructor.Text2->widget());
    support::saveShot(constructor.window()->grab(), QStringLiteral("url_constructor"));
}

// The ":" label reaches one pixel into the port box: the box, border and all, lies over it.
TEST_F(UrlConstructorTest, TheSeparatorLabelLiesBeneathThePortBoxItTouches) {
    openFrom(1);
    QWidget* label = support::requireControl<forms::Control>(constructor, "Label1").widget();
    QWidget* box = constructor.Text3->widget();
    // The two controls' rectangles in the window are intersected to find the shared column.
    const QRect overlap = label->geometry().intersected(box->geometry());
    ASSERT_EQ(overlap.width(), 1) << "the definition lets the label reach into the box";
    const QPoint border(0, box->height() / 2); // the box's left border, under the label
    ASSERT_TRUE(overlap.contains(box->mapToParent(border)));
    const QImage window = constructor.window()->grab().toImage();
    // The window's pixel at the box's border matches the box's own rendering there. That shows the
    // box is drawn above the label.
    EXPECT_EQ(window.pixelColor(box->mapToParent(border)),
              box->grab().toImage().pixelColor(border));
    EXPECT_NE(window.pixelColor(box->mapToParent(border)),
              label->grab().toImage().pixelColor(label->mapFromParent(box->mapToParent(border))))
        << "the label's own pixel there differs, so the check can tell them apart";
}

TEST_F(UrlConstructorTest, OkJoinsTheBoxesIntoTheAddress) {
    struct AddressCase {
        const char* option; // nullptr: "World Wide Web" as it opens
        QString domain;
        QString port;
        QString fileName;
        QString target;
        QString address;
    };
    const std::vector<AddressCase> cases = {
        {nullptr, "", "", "", "", "http://"},
        {nullptr, "example.com", "8080", "docs/index.htm", "top",
         "http://example.com:8080/docs/index.htm#top"},
        {nullptr, "example.com", "", "", "", "http://example.com"},
        {nullptr, "", "", "index.htm", "", "http://index.htm"},
        {nullptr, "", "21", "", "", "http://:21"},
        {nullptr, "", "", "", "top", "http://#top"},
        {"Option2", "ftp.example.com", "", "pub", "", "ftp://ftp.example.com/pub"},
        {"Option3", "ann@example.com", "", "", "", "mailto:ann@example.com"},
        {"Option4", "gopher.example.com", "", "", "", "gopher://gopher.example.com"},
        {"Option5", "host", "23", "", "", "telnet://host:23"},
        {"Option6", "comp.lang", "", "", "", "news:comp.lang"},
        {"Option7", "wais.example.com", "", "", "", "wais://wais.example.com"},
        {"Option8", "", "", "pics/sun.gif", "", "file://localhost/pics/sun.gif"},
        {"Option10", "example.com", "", "a.htm", "", "example.com/a.htm"},
        {"Option10", "", "", "", "", ""},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.address));
        // Each case opens the constructor again, because OK unloaded it.
        openFrom(5);
        if (c.option != nullptr) {
            ASSERT_TRUE(choose(c.option));
        }
        ASSERT_TRUE(type("Text2", c.domain));
        ASSERT_TRUE(type("Text3", c.port));
        ASSERT_TRUE(type("Text4", c.fileName));
        ASSERT_TRUE(type("Text5", c.target));
        ASSERT_TRUE(pressOk());
        EXPECT_EQ(wizard.BuiltUrl, c.address);
        EXPECT_TRUE(wizard.StepUrl[5].isText());
        EXPECT_EQ(wizard.StepUrl[5], c.address);
        // The delivery for step 5 must have been made along with the slot write.
        EXPECT_TRUE(deliveries.takeStepUrl(5));
        EXPECT_FALSE(constructor.isLoaded()) << "OK unloads the constructor";
        EXPECT_EQ(runtime.activeForm(), &step);
    }
}

// The port box takes five UTF-16 units: a character of two goes in whole or not at all, so the
// joined address never holds half of one.
TEST_F(UrlConstructorTest, ThePortBoxTakesACharacterWholeOrNotAtAll) {
    // A single character that takes two UTF-16 units.
    const QString pile = QString::fromUtf8("\xF0\x9F\x92\xA9"); // two units
    struct PortCase {
        QString typed;
        QString port;
    };
    // Four typed digits leave one unit free, so the two-unit paste is refused whole. Three digits
    // leave two, so 3 + 2 fills the five.
    const std::vector<PortCase> cases = {{"1234", "1234"}, {"123", "123" + pile}};
    for (const PortCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.typed));
        openFrom(6);
        ASSERT_TRUE(type("Text2", QStringLiteral("example.com")));
        ASSERT_TRUE(type("Text3", c.typed));
        // Pasting inserts both units at once, which is where a length limit could split the pair.
        QApplication::clipboard()->setText(pile);
        ASSERT_TRUE(support::pressKey(constructor, QStringLiteral("Text3"), Qt::Key_V,
                                      Qt::ControlModifier));
        EXPECT_EQ(constructor.Text3->text(), c.port);
        ASSERT_TRUE(pressOk());
        EXPECT_EQ(wizard.StepUrl[6].toText(), "http://example.com:" + c.port);
        EXPECT_TRUE(wizard.StepUrl[6].toText().isValidUtf16()) << "no half character";
    }
}

TEST_F(UrlConstructorTest, TheAddressGoesIntoTheSlotOfTheCurrentStepAlone) {
    for (const int from : state::StepUrls::Steps) {
        SCOPED_TRACE(from);
        // All slots are cleared on each round, so only this opening's write can show.
        wizard.StepUrl = {};
        openFrom(from);
        ASSERT_TRUE(type("Text2", QStringLiteral("step%1.example").arg(from)));
        ASSERT_TRUE(pressOk());
        for (const int s : state::StepUrls::Steps) {
            if (s == from) {
                EXPECT_EQ(wizard.StepUrl[s], QStringLiteral("http://step%1.example").arg(from));
            } else {
                EXPECT_TRUE(wizard.StepUrl[s].isEmpty()) << "slot " << s;
            }
            EXPECT_EQ(deliveries.takeStepUrl(s), s == from) << "delivery for step " << s;
        }
    }
}

TEST_F(UrlConstructorTest, ACurrentStepWithoutASlotWritesOnlyTheBuiltUrl) {
    // None of these maps to a slot. There is a null value, the numbers 3, 4 and 8, and the text
    // "1": although step 1 has a slot, the text form does not reach it.
    const std::vector<state::Value> steps = {state::Value(), 3, 4, 8, QStringLiteral("1")};
    for (const state::Value& current : steps) {
        SCOPED_TRACE(qPrintable(current.toText()));
        wizard.CurrentStep = current;
        constructor.showModal();
        ASSERT_TRUE(type("Text2", QStringLiteral("x")));
        ASSERT_TRUE(pressOk());
        EXPECT_EQ(wizard.BuiltUrl, QStringLiteral("http://x"));
        for (const int s : state::StepUrls::Steps) {
            EXPECT_TRUE(wizard.StepUrl[s].isEmpty()) << "slot " << s;
            EXPECT_FALSE(deliveries.takeStepUrl(s)) << "delivery for step " << s;
        }
    }
}

TEST_F(UrlConstructorTest, CloseBoxWritesNothing) {
    // Earlier values are seeded so that the test can show the close box leaves both untouched.
    wizard.BuiltUrl = QStringLiteral("earlier");
    wizard.StepUrl[6] = QStringLiteral("earlier6");
    openFrom(6);
    ASSERT_TRUE(type("Text2", QStringLiteral("example.com")));
    ASSERT_TRUE(support::pressCloseBox(constructor));
    EXPECT_FALSE(constructor.isLoaded());
    EXPECT_EQ(wizard.BuiltUrl, QStringLiteral("earlier"));
    EXPECT_EQ(wizard.StepUrl[6], QStringLiteral("earlier6"));
    EXPECT_FALSE(deliveries.takeStepUrl(6));
    EXPECT_EQ(runtime.activeForm(), &step);
    // The next opening starts from the definition again.
    openFrom(6);
    // The domain typed before the close box is not carried over into the new opening.
    EXPECT_EQ(constructor.Text2->text(), QString());
}

TEST_F(UrlConstructorTest, PortBoxTakesFiveCharactersAndTheProtocolBoxNone) {
    openFrom(1);
    // Six digits are typed and only the first five are kept.
    ASSERT_TRUE(type("Text3", QStringLiteral("655350")));
    EXPECT_EQ(constructor.Text3->text(), QStringLiteral("65535"));
    ASSERT_TRUE(support::pressKey(constructor, QStringLiteral("Text1"), Qt::Key_End));
    ASSERT_TRUE(type("Text1", QStringLiteral("x")));
    ASSERT_TRUE(support::pressKey(constructor, QStringLiteral("Text1"), Qt::Key_Backspace));
    EXPECT_EQ(constructor.Text1->text(), QStringLiteral("http://"));
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(wizard.StepUrl[1], QStringLiteral("http://:65535"));
}

class UrlConstructorFileTest : public UrlConstructorTest {
protected:
    // The file exists before "File" is chosen. Choosing it opens the picker modally at once, and
    // only then is the picker moved onto the tree.
    void SetUp() override {
        UrlConstructorTest::SetUp();
        support::writeFile(diskPath(QStringLiteral("sun.gif")), "gif");
        openFrom(6);
        ASSERT_TRUE(choose("Option9"));
        ASSERT_TRUE(localFile.isVisible());
        ASSERT_EQ(runtime.topModalForm(), &localFile);
        ASSERT_TRUE(localFile.Dir1->setPath(diskPath()));
    }

    QString sunReference() const {
        return state::localFileReference(diskPath(), QStringLiteral("sun.gif"),
                                         state::nativePathStyle());
    }
};

TEST_F(UrlConstructorFileTest, FileWithOkPutsTheReferenceIntoTheFileNameBox) {
    EXPECT_EQ(constructor.Text1->text(), QStringLiteral("file:///"));
    ASSERT_TRUE(
        support::clickListItem(localFile, QStringLiteral("File1"), QStringLiteral("sun.gif")));
    ASSERT_TRUE(support::click(localFile, QStringLiteral("Command1")));
    EXPECT_EQ(runtime.activeForm(), &constructor);
    EXPECT_EQ(constructor.Text4->text(), sunReference());
    // After the picker closes, the focus returns to the domain box.
    EXPECT_EQ(constructor.window()->focusWidget(), constructor.Text2->widget());
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(wizard.StepUrl[6], QStringLiteral("file:///") + sunReference());

    // With a domain, "/" stands between the domain and the reference.
    openFrom(2);
    EXPECT_EQ(constructor.Text4->text(), sunReference());
    ASSERT_TRUE(type("Text2", QStringLiteral("example.com")));
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(wizard.StepUrl[2], QStringLiteral("http://example.com/") + sunReference());
}

TEST_F(UrlConstructorFileTest, FileWithCancelEmptiesTheFileNameBox) {
    // A file chosen earlier fills the box; the picker opens again over it.
    ASSERT_TRUE(
        support::clickListItem(localFile, QStringLiteral("File1"), QStringLiteral("sun.gif")));
    ASSERT_TRUE(support::click(localFile, QStringLiteral("Command1")));
    ASSERT_EQ(constructor.Text4->text(), sunReference());
    // Another option is chosen first, because choosing the already selected "File" does not open
    // the picker again.
    ASSERT_TRUE(choose("Option1"));
    ASSERT_TRUE(choose("Option9"));
    ASSERT_TRUE(localFile.isVisible());

    ASSERT_TRUE(support::click(localFile, QStringLiteral("Command2")));
    EXPECT_EQ(constructor.Text4->text(), QString());
    EXPECT_EQ(runtime.activeForm(), &constructor);
    ASSERT_TRUE(pressOk());
    // Cancel emptied the file-name box, so only the protocol text remains.
    EXPECT_EQ(wizard.StepUrl[6], QStringLiteral("file:///"));
}

TEST_F(UrlConstructorFileTest, FileClosedByItsCloseBoxShowsTheEarlierReferenceAgain) {
    ASSERT_TRUE(
        support::clickListItem(localFile, QStringLiteral("File1"), QStringLiteral("sun.gif")));
    ASSERT_TRUE(support::click(localFile, QStringLiteral("Command1")));
    // The typed "x" edits the reference in the box. The picker's close box later puts back the
    // reference its OK gave, dropping the edit.
    ASSERT_TRUE(support::typeText(constructor, QStringLiteral("Text4"), QStringLiteral("x")));
    // "File" is selected already: it opens the picker again only after another option.
    ASSERT_TRUE(choose("Option9"));
    EXPECT_FALSE(localFile.isVisible());
    ASSERT_TRUE(choose("Option1"));
    ASSERT_TRUE(choose("Option9"));
    ASSERT_TRUE(support::pressCloseBox(localFile));
    EXPECT_FALSE(localFile.isLoaded());
    EXPECT_EQ(runtime.activeForm(), &constructor);
    EXPECT_EQ(constructor.Text4->text(), sunReference());
}

TEST_F(UrlConstructorFileTest, TheReferenceOutlivesTheConstructorIntoAnotherStep) {
    ASSERT_TRUE(
        support::clickListItem(localFile, QStringLiteral("File1"), QStringLiteral("sun.gif")));
    ASSERT_TRUE(support::click(localFile, QStringLiteral("Command1")));
    ASSERT_TRUE(support::pressCloseBox(constructor));
    // Closing the constructor by its close box wrote nothing to slot 6, even though the reference
    // had been filled in.
    EXPECT_TRUE(wizard.StepUrl[6].isEmpty());

    openFrom(7);
    // The reopened constructor is back on World Wide Web, while the file-name box keeps the
    // reference.
    EXPECT_TRUE(constructor.Option1->value()) << "another protocol, the same reference";
    EXPECT_EQ(constructor.Text4->text(), sunReference());
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(wizard.StepUrl[7], QStringLiteral("http://") + sunReference());
    EXPECT_TRUE(wizard.StepUrl[6].isEmpty());
}

} // namespace
} // namespace dialogs
