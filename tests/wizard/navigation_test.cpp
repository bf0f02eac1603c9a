/*
 * Checks what leaving each wizard step writes into the shared state record, and that Back and Next
 * write the same answers. Each captureCases row answers one step. The main test replays every row
 * once for each way out of that step, each time in a new WizardRun. It takes describe's view of
 * the record just before the click and again after it, adds the row's fields to the first, and
 * compares the two with differences. Fields that the target window's activation writes are removed
 * first. Two more tests check the heading size taken from Form3's Label6, and the line breaks
 * converted on the way to the save window.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "forms/check_box.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/runtime.h"
#include "save/htmlsave.h"
#include "state/wizard_state.h"
#include "support/form_driver.h"
#include "wizard/form3.h"
#include "wizard_run.h"

namespace {

using Fields = std::vector<std::pair<QString, QString>>;

// One way of answering a step before leaving it; the fields are what leaving it must store.
struct CaptureCase {
    const char* name;
    // Step number from 1 to 8, passed to walkTo, step, next and back.
    int step;
    std::function<void(WizardRun&)> answer;
    // Field names paired with describe's rendering of the value: "number:…", "text:…", or "empty"
    // for a field that holds no value.
    Fields stored;
};

// Types into the named box on the step's window and returns whether typing succeeded; the case
// lambdas ignore the result.
bool type(WizardRun& run, int step, const char* box, const QString& text) {
    return support::typeText(run.step(step), QString::fromLatin1(box), text);
}

bool choose(WizardRun& run, int step, const char* option) {
    return WizardRun::choose(run.step(step), QString::fromLatin1(option));
}

// A row with an empty lambda checks a step's defaults. For example, "step 3, No" expects
// RuleChoice 2 and RuleWanted 0 with nothing chosen. Rows that call next and then back first store
// one answer and then change it, so the expected fields show what a second leaving keeps and what
// it clears.
const std::vector<CaptureCase> captureCases = {
    {"step 1, Color",
     1,
     [](WizardRun& r) { type(r, 1, "Text2", QStringLiteral("#FF8000")); },
     {{"BackgroundChoice", "number:1"}, {"BodyTag", "text:<BODY BGCOLOR=\"#FF8000\">"}}},
    {"step 1, Color with an empty HEX Code box",
     1,
     [](WizardRun&) {},
     {{"BackgroundChoice", "number:1"}, {"BodyTag", "text:<BODY BGCOLOR=\"\">"}}},
    {"step 1, Image",
     1,
     [](WizardRun& r) {
         choose(r, 1, "Option2");
         type(r, 1, "Text1", QStringLiteral("stars.gif"));
     },
     {{"BackgroundChoice", "number:2"}, {"BodyTag", "text:<BODY BACKGROUND=\"stars.gif\">"}}},
    {"step 2, Text centred, blanks kept",
     2,
     [](WizardRun& r) {
         // The blanks on both ends must reach HeadingText unchanged.
         type(r, 2, "Text1", QStringLiteral("  Ann's Page "));
         choose(r, 2, "Check1");
     },
     {{"HeadingChoice", "number:1"},
      {"HeadingIsText", "number:1"},
      {"HeadingText", "text:  Ann's Page "},
      {"HeadingImage", "text:"},
      {"HeadingCentered", "number:1"}}},
    {"step 2, Text not centred",
     2,
     [](WizardRun& r) { type(r, 2, "Text1", QStringLiteral("Welcome")); },
     {{"HeadingChoice", "number:1"},
      {"HeadingIsText", "number:1"},
      {"HeadingText", "text:Welcome"},
      {"HeadingImage", "text:"},
      {"HeadingCentered", "number:0"}}},
    {"step 2, Image after a centred Text",
     2,
     [](WizardRun& r) {
         // Going to step 3 and back stores HeadingCentered 1 first. The later Image choice clears
         // HeadingText and HeadingSize but, as the row expects, leaves HeadingCentered at 1.
         choose(r, 2, "Check1");
         r.next(2);
         r.back(3);
         choose(r, 2, "Option2");
         type(r, 2, "Text2", QStringLiteral("banner.gif"));
     },
     {{"HeadingChoice", "number:2"},
      {"HeadingIsText", "number:0"},
      {"HeadingText", "text:"},
      {"HeadingSize", "text:"},
      {"HeadingImage", "text:banner.gif"},
      {"HeadingCentered", "number:1"}}},
    {"step 3, Yes",
     3,
     [](WizardRun& r) { choose(r, 3, "Option1"); },
     {{"RuleChoice", "number:1"}, {"RuleWanted", "number:1"}}},
    {"step 3, No", 3, [](WizardRun&) {}, {{"RuleChoice", "number:2"}, {"RuleWanted", "number:0"}}},
    {"step 4, Left with two lines",
     4,
     [](WizardRun& r) {
         type(r, 4, "Text1", QStringLiteral("Hello"));
         // Return puts a line break in the box, which the expected ContentText shows as \r\n
         // between "Hello" and "world ".
         support::pressKey(r.step(4), QStringLiteral("Text1"), Qt::Key_Return);
         type(r, 4, "Text1", QStringLiteral("world "));
         choose(r, 4, "Option1");
     },
     {{"ContentText", "text:Hello\r\nworld "},
      {"AlignChoice", "number:1"},
      {"AlignWord", "text:left"}}},
    {"step 4, Center",
     4,
     [](WizardRun& r) { type(r, 4, "Text1", QStringLiteral("x")); },
     {{"ContentText", "text:x"}, {"AlignChoice", "number:2"}, {"AlignWord", "text:center"}}},
    {"step 4, Right",
     4,
     [](WizardRun& r) { choose(r, 4, "Option3"); },
     {{"ContentText", "text:"}, {"AlignChoice", "number:3"}, {"AlignWord", "text:right"}}},
    {"step 5, Yes",
     5,
     [](WizardRun& r) {
         type(r, 5, "Text2", QStringLiteral("My friends"));
         type(r, 5, "Text1", QStringLiteral("http://friends.example/"));
     },
     {{"LinkChoice", "number:1"},
      {"LinkText", "text:My friends"},
      {"LinkUrl", "text:http://friends.example/"}}},
    {"step 5, No after typing",
     5,
     [](WizardRun& r) {
         type(r, 5, "Text2", QStringLiteral("My friends"));
         type(r, 5, "Text1", QStringLiteral("http://friends.example/"));
         choose(r, 5, "Option2");
     },
     {{"LinkChoice", "number:2"}, {"LinkText", "text:"}, {"LinkUrl", "text:"}}},
    {"step 6, Yes",
     6,
     [](WizardRun& r) {
         choose(r, 6, "Option1");
         type(r, 6, "Text1", QStringLiteral("me.jpg"));
     },
     {{"ImageChoice", "number:1"}, {"ImageSource", "text:me.jpg"}}},
    {"step 6, No", 6, [](WizardRun&) {}, {{"ImageChoice", "number:2"}, {"ImageSource", "text:"}}},
    {"step 7, Yes",
     7,
     [](WizardRun& r) {
         choose(r, 7, "Option1");
         type(r, 7, "Text1", QStringLiteral("intro.avi"));
         type(r, 7, "Text2", QStringLiteral("320"));
         type(r, 7, "Text3", QStringLiteral("wide"));
     },
     {{"MediaChoice", "number:1"},
      {"MediaSource", "text:intro.avi"},
      {"MediaWidth", "text:320"},
      {"MediaHeight", "text:wide"}}},
    {"step 7, No after Yes",
     7,
     [](WizardRun& r) {
         choose(r, 7, "Option1");
         type(r, 7, "Text1", QStringLiteral("intro.avi"));
         type(r, 7, "Text2", QStringLiteral("320"));
         type(r, 7, "Text3", QStringLiteral("240"));
         // The trip forward and back stores width 320 and height 240. The later No then clears
         // only MediaSource, so both sizes survive.
         r.next(7);
         r.back(8);
         choose(r, 7, "Option2");
     },
     {{"MediaChoice", "number:2"},
      {"MediaSource", "text:"},
      {"MediaWidth", "text:320"},
      {"MediaHeight", "text:240"}}},
    {"step 7, No",
     7,
     [](WizardRun&) {},
     {{"MediaChoice", "number:2"},
      {"MediaSource", "text:"},
      {"MediaWidth", "empty"},
      {"MediaHeight", "empty"}}},
    {"step 8, Yes",
     8,
     [](WizardRun& r) {
         choose(r, 8, "Option1");
         type(r, 8, "Text1", QStringLiteral("Ann Lee"));
         type(r, 8, "Text2", QStringLiteral("ann@mail.example"));
     },
     {{"AuthorChoice", "number:1"},
      {"AuthorName", "text:Ann Lee"},
      {"AuthorEmail", "text:ann@mail.example"}}},
    {"step 8, No",
     8,
     [](WizardRun&) {},
     {{"AuthorChoice", "number:2"}, {"AuthorName", "text:"}, {"AuthorEmail", "text:"}}},
};

// The window each way out of a step leads to.
struct Way {
    QString button;
    QString target;
};

// Step 1 has only the forward button. A later step s also has backButton(s), which leads to
// windows[s-2]. The forward button leads to windows[s]. For example, step 5 goes back to Form5
// (index 3) and forward to Form6 (index 5), and step 8 goes forward to htmlsave (index 8).
std::vector<Way> waysOut(int step) {
    static const QStringList windows = {"Form2", "Form3", "Form4", "Form5",   "Form55",
                                        "Form6", "Form7", "Form8", "htmlsave"};
    std::vector<Way> ways;
    if (step > 1) {
        ways.push_back({WizardRun::backButton(step), windows.at(step - 2)});
    }
    ways.push_back({WizardRun::forwardButton(), windows.at(step)});
    return ways;
}

// The record without what the target window's activation writes: its step number and, for
// step 5, the link description copied from its box.
QMap<QString, QString> withoutActivation(QMap<QString, QString> record, const QString& target) {
    // The target window's activation rewrites this field, so it is dropped from both records that
    // are compared.
    record.remove(QStringLiteral("CurrentStep"));
    if (target == QStringLiteral("Form55")) {
        record.remove(QStringLiteral("LinkText"));
    }
    return record;
}

// For each row and each way out, a new run walks to the step, applies the answers, keeps the
// record as the expected base, clicks, and requires that only the target window is visible.
TEST(NavigationTest, BackAndNextStoreTheSameAnswersAndOpenOnlyTheirTarget) {
    for (const CaptureCase& c : captureCases) {
        SCOPED_TRACE(c.name);
        // A step 2 row that does not list HeadingSize is a Text row. Its size comes from the
        // heading label and is checked by the next test. Here it is copied from the stored record,
        // so differences ignores it.
        const bool sizeFromLabel =
            c.step == 2 && std::none_of(c.stored.begin(), c.stored.end(),
                                        [](const auto& f) { return f.first == "HeadingSize"; });
        std::vector<QMap<QString, QString>> records;
        for (const Way& way : waysOut(c.step)) {
            SCOPED_TRACE(way.button.toStdString());
            WizardRun run;
            ASSERT_TRUE(run.walkTo(c.step));
            c.answer(run);
            ASSERT_TRUE(run.step(c.step).isVisible());
            QMap<QString, QString> expected = describe(run.app.state());
            ASSERT_TRUE(support::click(run.step(c.step), way.button));
            EXPECT_EQ(run.visibleWindows(), QStringList({way.target}));

            QMap<QString, QString> stored = describe(run.app.state());
            // Each row field overrides the record taken before the click. Expected therefore
            // becomes the old record plus what the step must write, and any other change appears
            // in differences.
            for (const auto& [field, value] : c.stored) {
                expected[field] = value;
                EXPECT_EQ(stored.value(field), value) << qPrintable(field);
            }
            // Step 2 with "Text" also stores the size that the heading label reports, which
            // the next test checks.
            if (sizeFromLabel) {
                expected[QStringLiteral("HeadingSize")] =
                    stored.value(QStringLiteral("HeadingSize"));
            }
            // Leaving a step writes nothing but its case's fields.
            stored = withoutActivation(stored, way.target);
            EXPECT_EQ(differences(withoutActivation(expected, way.target), stored), QStringList());
            records.push_back(stored);
        }
        // Only steps above 1 give two records. LinkText is removed from both because
        // withoutActivation drops it from the record whose target is Form55 but keeps it in the
        // other.
        if (records.size() == 2) {
            records[0].remove(QStringLiteral("LinkText"));
            records[1].remove(QStringLiteral("LinkText"));
            EXPECT_EQ(differences(records[0], records[1]), QStringList());
        }
    }
}

// Runs with Check1 on and off. After Next from step 2, HeadingSize must be a number equal to
// Label6's reported font size, and Label6 must be aligned Center or Left to match Check1.
TEST(NavigationTest, StepTwoWithTextStoresTheHeadingLabelsSizeAndAlignsTheLabel) {
    for (const bool centred : {true, false}) {
        SCOPED_TRACE(centred);
        WizardRun run;
        ASSERT_TRUE(run.walkTo(2));
        if (centred) {
            ASSERT_TRUE(
                WizardRun::choose(run.app.window<wizard::Form3>(), QStringLiteral("Check1")));
        }
        ASSERT_TRUE(run.next(2));
        const double reported = run.app.window<wizard::Form3>().Label6->fontSize();
        EXPECT_TRUE(run.app.state().HeadingSize.isNumber());
        // The reported size is narrowed to float and widened back, so the stored value must equal
        // that rounded value, not the raw double.
        EXPECT_EQ(run.app.state().HeadingSize, double(float(reported)));
        EXPECT_EQ(run.app.window<wizard::Form3>().Label6->alignment(),
                  centred ? forms::Alignment::Center : forms::Alignment::Left);
    }
}

// Types "a", Return, "b" into step 4, then presses Next on steps 4 through 8.
TEST(NavigationTest, FinishConvertsTheLineBreaksOnceAndOpensTheSaveWindowAlone) {
    WizardRun run;
    ASSERT_TRUE(run.walkTo(4));
    ASSERT_TRUE(support::typeText(run.step(4), QStringLiteral("Text1"), QStringLiteral("a")));
    ASSERT_TRUE(support::pressKey(run.step(4), QStringLiteral("Text1"), Qt::Key_Return));
    ASSERT_TRUE(support::typeText(run.step(4), QStringLiteral("Text1"), QStringLiteral("b")));
    for (int step = 4; step <= 8; ++step) {
        ASSERT_TRUE(run.next(step));
    }
    // A single <BR> followed by \n replaces the \r\n from Return, so passing steps 5 to 8 does not
    // convert the break again.
    EXPECT_EQ(run.app.state().ContentText, QStringLiteral("a<BR>\nb"));
    EXPECT_EQ(run.visibleWindows(), QStringList({"htmlsave"}));
    // The save window must be the top modal form, not merely the only visible window.
    EXPECT_EQ(run.app.runtime().topModalForm(), &run.app.window<save::htmlsave>());
}

} // namespace
