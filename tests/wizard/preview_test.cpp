/*
 * Tests wizard::RenderPreview, which redraws the page-preview panel in each step window (Form2 to
 * Form8, including Form55) from a WizardState. Each test loads bare forms::Form windows from their
 * definitions into one Runtime, calls RenderPreview directly, and reads the panel back with lookOf
 * or by grabbing widget pixels. The table test first marks every panel element with values the
 * redraw would not produce. It then builds the expected PanelLook from the marked panel, edited by
 * the case, so both each change and each element left alone show up. Other tests cover the page
 * colour, line breaks in the content box, equal drawing across steps, and the painted pixels,
 * saving screenshots through support::saveShot.
 */
#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include "forms/definition.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "state/wizard_state.h"
#include "support/form_driver.h"
#include "support/shots.h"
#include "wizard/definitions.h"
#include "wizard/preview.h"

// Lets GoogleTest print colours readably in failure messages.
void PrintTo(const QColor& color, std::ostream* out) {
    *out << qPrintable(color.name());
}

namespace {

using forms::Alignment;
using forms::Color;
using state::Value;
using state::WizardState;
using support::requireControl;

// 192 on each channel: the starting page colour in startingState, and the back colour that
// Picture2, Picture5 and Picture6 keep.
constexpr Color Grey = Color::rgb(192, 192, 192);
// A page colour distinct from Grey and Marker, so elements painted in the page colour can be told
// apart.
constexpr Color Page = Color::rgb(10, 20, 30);
// What a panel holds before a redraw in the table tests, so that every change shows.
constexpr Color Marker = Color::rgb(1, 2, 3);
const QString MarkerText = QStringLiteral("marker");
// Also what Label6 keeps when HeadingSize is not a number, as the "heading size no number" case
// expects.
constexpr double MarkerSize = 11;

// A definition getter and a name. The name is used only for traces, shot file names and the
// per-window differences check.
struct StepWindow {
    const forms::FormDef& (*definition)();
    const char* name;
};

// Listed in step order, so stepWindows[3] is Form5 for step 4 and stepWindows[4] is Form55 for
// step 5.
const std::array<StepWindow, 8> stepWindows = {{
    {wizard::form2Definition, "Form2"},
    {wizard::form3Definition, "Form3"},
    {wizard::form4Definition, "Form4"},
    {wizard::form5Definition, "Form5"},
    {wizard::form55Definition, "Form55"},
    {wizard::form6Definition, "Form6"},
    {wizard::form7Definition, "Form7"},
    {wizard::form8Definition, "Form8"},
}};

// Everything the redraw may change in a panel.
struct PanelLook {
    Color picture1Back;
    bool label6Visible;
    QString label6Caption;
    double label6Size;
    Alignment label6Alignment;
    Color label6Back;
    bool picture2Visible;
    bool picture3Visible;
    Color picture3Back;
    bool text5Visible;
    int text5Left;
    Color text5Back;
    QString text5Text;
    bool label10Visible;
    QString label10Caption;
    Color label10Back;
    bool picture5Visible;
    bool picture6Visible;
    bool picture4Visible;
    Color picture4Back;
    bool label4Visible;
    QString label4Caption;
    Color label4Back;
    bool label5Visible;
    QString label5Caption;
    Color label5Back;

    // The defaulted comparison checks every field, so EXPECT_EQ on two looks fails if any single
    // element differs, and PrintTo then prints the whole look.
    friend bool operator==(const PanelLook&, const PanelLook&) = default;
};

// Prints a Color as (red,green,blue) for PrintTo below.
std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << '(' << c.red << ',' << c.green << ',' << c.blue << ')';
}

// Puts each element on its own indented line, so two failing looks can be compared field by field.
// The alignment is printed as its integer value.
void PrintTo(const PanelLook& look, std::ostream* out) {
    auto text = [](const QString& s) { return '"' + s.toStdString() + '"'; };
    *out << "\n  Picture1 back " << look.picture1Back << "\n  Label6 "
         << (look.label6Visible ? "shown " : "hidden ") << text(look.label6Caption) << ' '
         << look.label6Size << "pt align " << static_cast<int>(look.label6Alignment) << " back "
         << look.label6Back << "\n  Picture2 " << (look.picture2Visible ? "shown" : "hidden")
         << "\n  Picture3 " << (look.picture3Visible ? "shown" : "hidden") << " back "
         << look.picture3Back << "\n  Text5 " << (look.text5Visible ? "shown" : "hidden")
         << " left " << look.text5Left << " back " << look.text5Back << ' ' << text(look.text5Text)
         << "\n  Label10 " << (look.label10Visible ? "shown " : "hidden ")
         << text(look.label10Caption) << " back " << look.label10Back << "\n  Picture5 "
         << (look.picture5Visible ? "shown" : "hidden") << ", Picture6 "
         << (look.picture6Visible ? "shown" : "hidden") << "\n  Picture4 "
         << (look.picture4Visible ? "shown" : "hidden") << " back " << look.picture4Back
         << "\n  Label4 " << (look.label4Visible ? "shown " : "hidden ") << text(look.label4Caption)
         << " back " << look.label4Back << "\n  Label5 "
         << (look.label5Visible ? "shown " : "hidden ") << text(look.label5Caption) << " back "
         << look.label5Back;
}

// The labels and Text5 are looked up once and read several times. Each picture box is looked up
// for each field read from it.
PanelLook lookOf(const forms::Form& w) {
    auto& label6 = requireControl<forms::Label>(w, "Label6");
    auto& text5 = requireControl<forms::TextBox>(w, "Text5");
    auto& label10 = requireControl<forms::Label>(w, "Label10");
    auto& label4 = requireControl<forms::Label>(w, "Label4");
    auto& label5 = requireControl<forms::Label>(w, "Label5");
    return {
        .picture1Back = requireControl<forms::PictureBox>(w, "Picture1").backColor(),
        .label6Visible = label6.visible(),
        .label6Caption = label6.caption(),
        .label6Size = label6.fontSize(),
        .label6Alignment = label6.alignment(),
        .label6Back = label6.backColor(),
        .picture2Visible = requireControl<forms::PictureBox>(w, "Picture2").visible(),
        .picture3Visible = requireControl<forms::PictureBox>(w, "Picture3").visible(),
        .picture3Back = requireControl<forms::PictureBox>(w, "Picture3").backColor(),
        .text5Visible = text5.visible(),
        .text5Left = text5.left(),
        .text5Back = text5.backColor(),
        .text5Text = text5.text(),
        .label10Visible = label10.visible(),
        .label10Caption = label10.caption(),
        .label10Back = label10.backColor(),
        .picture5Visible = requireControl<forms::PictureBox>(w, "Picture5").visible(),
        .picture6Visible = requireControl<forms::PictureBox>(w, "Picture6").visible(),
        .picture4Visible = requireControl<forms::PictureBox>(w, "Picture4").visible(),
        .picture4Back = requireControl<forms::PictureBox>(w, "Picture4").backColor(),
        .label4Visible = label4.visible(),
        .label4Caption = label4.caption(),
        .label4Back = label4.backColor(),
        .label5Visible = label5.visible(),
        .label5Caption = label5.caption(),
        .label5Back = label5.backColor(),
    };
}

// Puts every element of the panel into a state that no redraw produces, shown or hidden.
void markPanel(const forms::Form& w, bool shown) {
    // Visibility is set on every element but Picture1, and the marker back colour on the eight
    // elements that the page colour paints. Picture2, Picture5 and Picture6 keep their own colour.
    // Text5's left of 600 is none of the three content positions 120, 1200 and 2280.
    for (const char* name : {"Label6", "Picture2", "Picture3", "Text5", "Label10", "Picture5",
                             "Picture6", "Picture4", "Label4", "Label5"}) {
        requireControl<forms::Control>(w, name).setVisible(shown);
    }
    for (const char* name :
         {"Picture1", "Label6", "Picture3", "Text5", "Label10", "Picture4", "Label4", "Label5"}) {
        requireControl<forms::Control>(w, name).setBackColor(Marker);
    }
    for (const char* name : {"Label6", "Label10", "Label4", "Label5"}) {
        requireControl<forms::Label>(w, name).setCaption(MarkerText);
    }
    requireControl<forms::Label>(w, "Label6").setFontSize(MarkerSize);
    requireControl<forms::Label>(w, "Label6").setAlignment(Alignment::Right);
    requireControl<forms::TextBox>(w, "Text5").setLeft(600);
    requireControl<forms::TextBox>(w, "Text5").setText(MarkerText);
}

// The record as the load handlers leave it at start-up.
WizardState startingState() {
    // Fields not set here stay empty Values. For example, HeadingCentered is empty, which is why
    // the first drawing aligns Label6 to the left.
    WizardState state;
    state.PageRed = 192;
    state.PageGreen = 192;
    state.PageBlue = 192;
    state.SavedRed = 192;
    state.SavedGreen = 192;
    state.SavedBlue = 192;
    state.HeadingSize = 24;
    state.CurrentStep = 1;
    state.BackgroundChoice = 1;
    state.HeadingChoice = 1;
    state.RuleChoice = 2;
    state.AlignChoice = 2;
    state.LinkChoice = 1;
    state.ImageChoice = 2;
    state.MediaChoice = 2;
    state.AuthorChoice = 2;
    return state;
}

// A page with every section: a colour, a centred heading, a rule, two lines of content on the
// right, a link, an image, a multimedia object and the author.
WizardState everySection() {
    // Keeps BackgroundChoice 1, HeadingChoice 1 and LinkChoice 1 from startingState. AlignChoice 3
    // is the right-hand content position.
    WizardState state = startingState();
    state.PageRed = 255;
    state.PageGreen = 240;
    state.PageBlue = 200;
    state.HeadingText = "My Home Page";
    state.HeadingCentered = 1;
    state.RuleChoice = 1;
    state.AlignChoice = 3;
    state.ContentText = "Welcome to my page!\r\nHave a look around.";
    state.LinkText = "My favourite site";
    state.ImageChoice = 1;
    state.MediaChoice = 1;
    state.AuthorChoice = 1;
    state.AuthorName = "Ann Example";
    state.AuthorEmail = "ann@example.com";
    return state;
}

// One Runtime is shared by every window a test loads. probe_ is declared after runtime_, so it is
// built from a runtime that already exists. windows_ owns the forms in load order.
class PreviewTest : public ::testing::Test {
protected:
    // The returned reference stays valid as windows_ grows, because each form lives behind its own
    // unique_ptr.
    forms::Form& load(const StepWindow& step) {
        windows_.push_back(std::make_unique<forms::Form>(runtime_, step.definition()));
        windows_.back()->load();
        return *windows_.back();
    }

    forms::Runtime runtime_;
    support::RuntimeProbe probe_{runtime_};
    std::vector<std::unique_ptr<forms::Form>> windows_;
};

// In every step window the starting record gives a grey panel and Label6 visible with no caption
// at 24 points, aligned left. Text5 sits at 1200, the AlignChoice 2 position. Label10 is shown
// empty because LinkChoice is 1. Picture2 is hidden because the heading is text, and the rule,
// image, media and author elements are hidden because their choices are 2.
TEST_F(PreviewTest, FirstShowingDrawsTheStartingPanelInEveryStep) {
    for (const StepWindow& step : stepWindows) {
        SCOPED_TRACE(step.name);
        forms::Form& window = load(step);
        wizard::RenderPreview(window, startingState());
        const PanelLook look = lookOf(window);
        EXPECT_EQ(look.picture1Back, Grey);
        EXPECT_TRUE(look.label6Visible);
        EXPECT_EQ(look.label6Caption, QString());
        EXPECT_DOUBLE_EQ(look.label6Size, 24);
        EXPECT_EQ(look.label6Alignment, Alignment::Left);
        EXPECT_EQ(look.label6Back, Grey);
        EXPECT_TRUE(look.text5Visible);
        EXPECT_EQ(look.text5Left, 1200);
        EXPECT_EQ(look.text5Text, QString());
        EXPECT_EQ(look.text5Back, Grey);
        EXPECT_TRUE(look.label10Visible);
        EXPECT_EQ(look.label10Caption, QString());
        for (bool hidden :
             {look.picture2Visible, look.picture3Visible, look.picture5Visible,
              look.picture6Visible, look.picture4Visible, look.label4Visible, look.label5Visible}) {
            EXPECT_FALSE(hidden);
        }
    }
}

struct GroupCase {
    const char* what;
    // Fills in one group's fields on top of a record that holds only the page colour.
    std::function<void(WizardState&)> answer;
    // How the redraw changes the marked panel; nothing for a choice that names no option.
    std::function<void(PanelLook&)> change;
};

// The change for a choice with no matching row: the expected look stays exactly the marked one.
void unchanged(PanelLook&) {}

// One group's fields at a time, on an otherwise empty record, so that every other group finds
// no matching row and must leave its elements alone too.
std::vector<GroupCase> groupCases() {
    // The heading text has blanks on both ends, so the caption must be copied unchanged. The
    // centring and size vary by case, including an empty Value and a non-number.
    auto headingText = [](Value centered, Value size) {
        return [centered, size](WizardState& s) {
            s.HeadingChoice = 1;
            s.HeadingText = "  My Page ";
            s.HeadingSize = size;
            s.HeadingCentered = centered;
        };
    };
    // Label6 shows the caption in the page colour with the given size and alignment, and Picture2
    // is hidden.
    auto headingShown = [](Alignment alignment, double size) {
        return [alignment, size](PanelLook& l) {
            l.label6Visible = true;
            l.picture2Visible = false;
            l.label6Caption = "  My Page ";
            l.label6Size = size;
            l.label6Back = Page;
            l.label6Alignment = alignment;
        };
    };
    auto content = [](int choice) {
        return [choice](WizardState& s) {
            s.AlignChoice = choice;
            s.ContentText = " two\r\nlines ";
        };
    };
    // Text5's left for each alignment choice: 1 gives 120, 2 gives 1200 and 3 gives 2280, each
    // 1080 apart.
    auto contentAt = [](int left) {
        return [left](PanelLook& l) {
            l.text5Left = left;
            l.text5Visible = true;
            l.text5Back = Page;
            l.text5Text = " two\r\nlines ";
        };
    };
    // Takes a Value, so one case can pass an empty Value as the choice.
    auto link = [](Value choice) {
        return [choice](WizardState& s) {
            s.LinkChoice = choice;
            s.LinkText = " a link ";
        };
    };
    auto author = [](Value choice) {
        return [choice](WizardState& s) {
            s.AuthorChoice = choice;
            s.AuthorName = "Ann ";
            s.AuthorEmail = " ann@example.com";
        };
    };
    // Author "no" only hides the second rule and both labels. Their captions and back colours stay
    // as marked.
    auto authorHidden = [](PanelLook& l) {
        l.picture4Visible = false;
        l.label4Visible = false;
        l.label5Visible = false;
    };
    return {
        {"background colour", [](WizardState& s) { s.BackgroundChoice = 1; },
         [](PanelLook& l) { l.picture1Back = Page; }},
        {"background image", [](WizardState& s) { s.BackgroundChoice = 2; },
         [](PanelLook& l) { l.picture1Back = Grey; }},
        {"background 0", [](WizardState& s) { s.BackgroundChoice = 0; }, unchanged},
        {"background empty", [](WizardState&) {}, unchanged},
        {"background 3", [](WizardState& s) { s.BackgroundChoice = 3; }, unchanged},

        {"heading text centred", headingText(1, 18), headingShown(Alignment::Center, 18)},
        {"heading text left", headingText(0, 8), headingShown(Alignment::Left, 8)},
        {"heading centring empty", headingText(Value(), 24), headingShown(Alignment::Left, 24)},
        {"heading centring other", headingText(2, 14), headingShown(Alignment::Right, 14)},
        {"heading size no number", headingText(1, QString()),
         headingShown(Alignment::Center, MarkerSize)},
        {"heading text empty",
         [](WizardState& s) {
             // Empty heading text still shows Label6, with an empty caption.
             s.HeadingChoice = 1;
             s.HeadingText = QString();
             s.HeadingSize = 24;
         },
         [](PanelLook& l) {
             l.label6Visible = true;
             l.picture2Visible = false;
             l.label6Caption = QString();
             l.label6Size = 24;
             l.label6Back = Page;
             l.label6Alignment = Alignment::Left;
         }},
        {"heading image", [](WizardState& s) { s.HeadingChoice = 2; },
         [](PanelLook& l) {
             // The image heading swaps visibility only. Label6's caption, size, alignment and
             // colour stay as marked.
             l.picture2Visible = true;
             l.label6Visible = false;
         }},
        {"heading 0", [](WizardState& s) { s.HeadingChoice = 0; }, unchanged},
        {"heading empty", [](WizardState& s) { s.HeadingText = "unused"; }, unchanged},

        {"rule yes", [](WizardState& s) { s.RuleChoice = 1; },
         [](PanelLook& l) {
             // Rule "yes" paints Picture3 in the page colour. Rule "no" below only hides it and
             // keeps the marker colour.
             l.picture3Back = Page;
             l.picture3Visible = true;
         }},
        {"rule no", [](WizardState& s) { s.RuleChoice = 2; },
         [](PanelLook& l) { l.picture3Visible = false; }},
        {"rule 0", [](WizardState& s) { s.RuleChoice = 0; }, unchanged},

        {"content left", content(1), contentAt(120)},
        {"content centre", content(2), contentAt(1200)},
        {"content right", content(3), contentAt(2280)},
        {"content 0", content(0), unchanged},
        {"content 4", content(4), unchanged},
        {"content empty choice", [](WizardState& s) { s.ContentText = "unused"; }, unchanged},

        {"link yes", link(1),
         [](PanelLook& l) {
             // The link caption is copied with its blanks kept.
             l.label10Back = Page;
             l.label10Visible = true;
             l.label10Caption = " a link ";
         }},
        {"link no", link(2), [](PanelLook& l) { l.label10Visible = false; }},
        {"link 0", link(0), unchanged},
        {"link empty", link(Value()), unchanged},

        {"image yes", [](WizardState& s) { s.ImageChoice = 1; },
         [](PanelLook& l) { l.picture5Visible = true; }},
        {"image no", [](WizardState& s) { s.ImageChoice = 2; },
         [](PanelLook& l) { l.picture5Visible = false; }},
        {"image 0", [](WizardState& s) { s.ImageChoice = 0; }, unchanged},

        {"media yes", [](WizardState& s) { s.MediaChoice = 1; },
         [](PanelLook& l) { l.picture6Visible = true; }},
        {"media no", [](WizardState& s) { s.MediaChoice = 2; },
         [](PanelLook& l) { l.picture6Visible = false; }},
        {"media 0", [](WizardState& s) { s.MediaChoice = 0; }, unchanged},

        {"author yes", author(1),
         [](PanelLook& l) {
             // Both author captions keep their leading and trailing blanks.
             l.picture4Back = Page;
             l.picture4Visible = true;
             l.label4Visible = true;
             l.label5Visible = true;
             l.label4Back = Page;
             l.label5Back = Page;
             l.label4Caption = "Ann ";
             l.label5Caption = " ann@example.com";
         }},
        {"author no", author(2), authorHidden},
        {"author 0", author(0), unchanged},
        {"author empty", author(Value()), unchanged},
    };
}

TEST_F(PreviewTest, EachGroupRunsTheRowOfItsChoiceNumberAndOnlyThat) {
    // All rows use Form5's window, which is re-marked before each run, shown and hidden.
    forms::Form& window = load(stepWindows[3]);
    for (const GroupCase& row : groupCases()) {
        for (bool shown : {true, false}) {
            SCOPED_TRACE(std::string(row.what) + (shown ? ", panel shown" : ", panel hidden"));
            markPanel(window, shown);
            PanelLook expected = lookOf(window);
            row.change(expected);
            // The record starts empty apart from the page colour, so every group except the row's
            // own finds no matching choice.
            WizardState state;
            state.PageRed = Page.red;
            state.PageGreen = Page.green;
            state.PageBlue = Page.blue;
            row.answer(state);
            wizard::RenderPreview(window, state);
            EXPECT_EQ(lookOf(window), expected);
        }
    }
}

TEST_F(PreviewTest, PageColourPaintsThePanelAndItsTextElementsButNotThePictures) {
    forms::Form& window = load(stepWindows[0]);
    const WizardState state = everySection();
    wizard::RenderPreview(window, state);
    // The colour everySection sets.
    const Color page = Color::rgb(255, 240, 200);
    for (const char* name :
         {"Picture1", "Label6", "Picture3", "Text5", "Label10", "Picture4", "Label4", "Label5"}) {
        EXPECT_EQ(requireControl<forms::Control>(window, name).backColor(), page) << name;
    }
    // The pictures keep the grey from their definitions even though the page colour is set.
    for (const char* name : {"Picture2", "Picture5", "Picture6"}) {
        EXPECT_EQ(requireControl<forms::Control>(window, name).backColor(), Grey) << name;
    }

    // An image background greys the panel; the elements take the page colour, which step 1
    // sets to the same grey while its "Image" option is chosen.
    WizardState image = state;
    image.BackgroundChoice = 2;
    image.PageRed = 192;
    image.PageGreen = 192;
    image.PageBlue = 192;
    wizard::RenderPreview(window, image);
    for (const char* name :
         {"Picture1", "Label6", "Picture3", "Text5", "Label10", "Picture4", "Label4", "Label5"}) {
        EXPECT_EQ(requireControl<forms::Control>(window, name).backColor(), Grey) << name;
    }
}

TEST_F(PreviewTest, ContentKeepsEveryKindOfLineBreak) {
    // Form5's window (stepWindows[3]) holds the content box for this check.
    forms::Form& window = load(stepWindows[3]);
    WizardState state = startingState();
    // Mixes \r\n, a lone \r and a lone \n, and ends with \r\n.
    state.ContentText = "one\r\ntwo\rthree\nfour\r\n";
    wizard::RenderPreview(window, state);
    auto& text5 = requireControl<forms::TextBox>(window, "Text5");
    EXPECT_EQ(text5.text(), QStringLiteral("one\r\ntwo\rthree\nfour\r\n"));
    const auto* editor = qobject_cast<QPlainTextEdit*>(text5.widget());
    ASSERT_NE(editor, nullptr);
    // Each of the four breaks starts a new block, so there are five blocks: one, two, three, four,
    // and an empty block after the last break.
    EXPECT_EQ(editor->document()->blockCount(), 5);
}

// All eight windows draw everySection over a marked panel, and every look must equal Form2's.
TEST_F(PreviewTest, RedrawIsTheSameInEveryStepApartFromThePanelsOwnDifferences) {
    std::vector<PanelLook> looks;
    for (const StepWindow& step : stepWindows) {
        forms::Form& window = load(step);
        markPanel(window, true);
        wizard::RenderPreview(window, everySection());
        looks.push_back(lookOf(window));
    }
    for (std::size_t i = 1; i < looks.size(); ++i) {
        EXPECT_EQ(looks[i], looks[0]) << stepWindows[i].name;
    }

    // The differences the definitions carry, which the redraw leaves alone.
    for (std::size_t i = 0; i < stepWindows.size(); ++i) {
        const QString name = QString::fromLatin1(stepWindows[i].name);
        SCOPED_TRACE(stepWindows[i].name);
        // windows_[i] lines up with stepWindows[i] because the first loop loaded the windows in
        // that order within this test.
        const forms::Form& window = *windows_[i];
        const bool wide = name == "Form2" || name == "Form3";
        // Text5 is 7815 wide in Form2 and Form3 and 4215 elsewhere. Label10's top is 3000 only in
        // Form3. Its font is underlined everywhere but Form4. Picture4 is disabled only in Form8.
        EXPECT_EQ(requireControl<forms::TextBox>(window, "Text5").width(), wide ? 7815 : 4215);
        EXPECT_EQ(requireControl<forms::Label>(window, "Label10").top(),
                  name == "Form3" ? 3000 : 3120);
        EXPECT_EQ(requireControl<forms::Label>(window, "Label10").widget()->font().underline(),
                  name != "Form4");
        EXPECT_TRUE(requireControl<forms::Label>(window, "Label10").widget()->font().bold());
        EXPECT_EQ(requireControl<forms::PictureBox>(window, "Picture4").enabled(), name != "Form8");
    }
}

TEST_F(PreviewTest, ContentBoxIsALockedBorderlessMultiLineBoxWithoutScrollBars) {
    // Uses Form55, the window for step 5.
    forms::Form& window = load(stepWindows[4]);
    wizard::RenderPreview(window, startingState());
    auto& text5 = requireControl<forms::TextBox>(window, "Text5");
    EXPECT_TRUE(text5.isMultiLine());
    EXPECT_TRUE(text5.locked());
    const auto* editor = qobject_cast<QPlainTextEdit*>(text5.widget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Grabs the control's widget into an image and reads one pixel at widget-local coordinates.
QColor pixel(const forms::Form& window, const char* name, QPoint at) {
    QWidget* widget = requireControl<forms::Control>(window, name).widget();
    return widget->grab().toImage().pixelColor(at);
}

// Draws every panel with every section present for a look by eye (support::saveShot), and checks
// the pixels that tell whether each element is painted where and how it should be.
TEST_F(PreviewTest, EveryPanelDrawsEverySectionInItsPlace) {
    // The page colour that everySection sets.
    const QColor page(255, 240, 200);
    // The banner from resources that Picture2 must show. The test stops if it cannot be loaded.
    const QImage banner(QStringLiteral(":/pictures/banner.png"));
    ASSERT_FALSE(banner.isNull());
    for (const StepWindow& step : stepWindows) {
        SCOPED_TRACE(step.name);
        forms::Form& window = load(step);
        // The window is shown before drawing, so the grabs below come from a shown window.
        window.show();
        wizard::RenderPreview(window, everySection());
        QWidget* picture1 = requireControl<forms::Control>(window, "Picture1").widget();
        support::saveShot(picture1->grab(), QStringLiteral("preview_%1").arg(step.name));

        // Both rules: dark grey, and two pixels lower light grey, on the page colour.
        for (const char* rule : {"Picture3", "Picture4"}) {
            // Sampled at x 100: dark grey at y 8, light grey at y 10, and the page colour above
            // the lines at y 3.
            EXPECT_EQ(pixel(window, rule, {100, 8}), QColor(128, 128, 128)) << rule;
            EXPECT_EQ(pixel(window, rule, {100, 10}), QColor(224, 224, 224)) << rule;
            EXPECT_EQ(pixel(window, rule, {100, 3}), page) << rule;
        }
        // The content box is painted in the page colour and cut at the panel's edge.
        EXPECT_EQ(pixel(window, "Text5", {130, 100}), page);
        QWidget* text5 = requireControl<forms::Control>(window, "Text5").widget();
        // Text5's right edge lies past the width of Picture1's container, so the box is clipped by
        // the panel rather than narrowed to fit.
        EXPECT_GT(text5->geometry().right(),
                  requireControl<forms::Control>(window, "Picture1").containerWidget()->width());

        // The placeholder is drawn from the top left, unscaled, on the definition's grey.
        EXPECT_EQ(pixel(window, "Picture5", {50, 50}), QColor(192, 192, 192));
        // The placeholder's corner pixel is black while its middle shows the definition's grey.
        EXPECT_EQ(pixel(window, "Picture5", {0, 0}), QColor(Qt::black));
        const QImage shownBanner =
            requireControl<forms::Control>(window, "Picture2").containerWidget()->grab().toImage();
        // Only the top-left 200 by 49 pixels are compared, after converting both images to RGB32
        // so their formats match.
        EXPECT_EQ(shownBanner.convertToFormat(QImage::Format_RGB32).copy(0, 0, 200, 49),
                  banner.convertToFormat(QImage::Format_RGB32).copy(0, 0, 200, 49));
    }
}

// The banner in place of the heading, and more content than the box holds, for a look by eye:
// lines run on past the panel's right edge and are cut there, rows below the box are not shown.
TEST_F(PreviewTest, BannerAndOverlongContentStayInsideThePanel) {
    // HeadingChoice 2 shows the banner instead of the heading, and the content is twelve copies of
    // a line wider than the panel.
    WizardState state = everySection();
    state.HeadingChoice = 2;
    state.ContentText =
        QString("A line that runs on well past the right edge of the panel\r\n").repeated(12);
    for (const StepWindow& step : stepWindows) {
        SCOPED_TRACE(step.name);
        forms::Form& window = load(step);
        window.show();
        wizard::RenderPreview(window, state);
        QWidget* picture1 = requireControl<forms::Control>(window, "Picture1").widget();
        const QImage shot = picture1->grab().toImage();
        support::saveShot(shot, QStringLiteral("preview_%1_banner").arg(step.name));
        EXPECT_TRUE(requireControl<forms::Control>(window, "Picture2").visible());
        EXPECT_FALSE(requireControl<forms::Control>(window, "Label6").visible());
        // The link label shows whole but where the content box, which lies over it, reaches into
        // its top row; the box's rows below its height never cover it.
        QWidget* link = requireControl<forms::Control>(window, "Label10").widget();
        QWidget* box = requireControl<forms::Control>(window, "Text5").widget();
        const QRect linkArea(link->mapTo(picture1, QPoint(0, 0)), link->size());
        const QRect boxArea(box->mapTo(picture1, QPoint(0, 0)), box->size());
        // The number of Label10 rows that Text5 covers, with both rectangles mapped into
        // Picture1's coordinates. The test allows at most one.
        const int coveredRows = linkArea.intersected(boxArea).height();
        EXPECT_LE(coveredRows, 1);
        // The label's rows below the covered ones. For example, with one covered row and a label
        // 20 pixels high, rows 1 to 19 of the panel shot must match the label's own grab.
        const QRect shown(0, coveredRows, link->width(), link->height() - coveredRows);
        EXPECT_EQ(
            shot.copy(shown.translated(linkArea.topLeft())).convertToFormat(QImage::Format_RGB32),
            link->grab().toImage().copy(shown).convertToFormat(QImage::Format_RGB32));
    }
}

} // namespace
