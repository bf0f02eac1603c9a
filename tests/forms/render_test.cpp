/*
 * Builds form definitions, shows them through LoggingForm on a Runtime with a RuntimeProbe, and
 * checks what reaches the screen. The checks cover the window's size, text fitting its box, where
 * a picture is drawn, how captions wrap, font size changes at run time, and the stacking order of
 * controls. Each test creates its own Runtime and probe before the window. Results are read back
 * by finding controls by name with support::findControl, or by grabbing widgets into images. The
 * first test also keeps its screenshot through support::saveShot.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/runtime.h"
#include "logging_form.h"
#include "support/form_driver.h"
#include "support/shots.h"

namespace {

using forms::Color;
using forms::ControlClass;

// A window with a control of every class, as a person would see it.
forms::FormDef everyControl(const QString& picturePath) {
    // Rows go into the form in the order they are added. The stacking test below shows that this
    // table order decides which drawn control lies over which.
    std::vector<forms::ControlDef> rows;
    auto add = [&rows](forms::ControlDef row) { rows.push_back(std::move(row)); };
    // A ControlDef is given as tab index, name, class, container name, four geometry numbers and
    // caption. The container is empty here and is "Frame1" or "Picture1" for the controls placed
    // inside those. Anything else is set on settings afterwards.
    forms::ControlDef label{0,
                            QStringLiteral("Label1"),
                            ControlClass::Label,
                            {},
                            120,
                            120,
                            2895,
                            615,
                            QStringLiteral("Are you ready to create your homepage?")};
    label.settings.foreColor = Color::rgb(128, 64, 0);
    add(label);
    forms::ControlDef text{
        1,   QStringLiteral("Text1"),       ControlClass::TextBox, {}, 120, 840, 2895,
        315, QStringLiteral("untitled.htm")};
    add(text);
    forms::ControlDef area{2,
                           QStringLiteral("Text2"),
                           ControlClass::TextBox,
                           {},
                           120,
                           1260,
                           2895,
                           855,
                           QStringLiteral("line one\r\nline two\nline three")};
    // The caption mixes a CR LF break and a bare LF, and the box is multi-line with a vertical
    // scroll bar, so both kinds of break are shown on several lines.
    area.settings.multiLine = true;
    area.settings.scrollBars = forms::ScrollBars::Vertical;
    add(area);
    add({3,
         QStringLiteral("Frame1"),
         ControlClass::Frame,
         {},
         3240,
         120,
         2655,
         1335,
         QStringLiteral("Heading")});
    forms::ControlDef option1{4,
                              QStringLiteral("Option1"),
                              ControlClass::OptionButton,
                              QStringLiteral("Frame1"),
                              120,
                              300,
                              2295,
                              255,
                              QStringLiteral("Text")};
    // Only Option1 is set on; Option2 keeps its default, so the frame shows one chosen option.
    option1.settings.value = true;
    add(option1);
    add({5, QStringLiteral("Option2"), ControlClass::OptionButton, QStringLiteral("Frame1"), 120,
         660, 2295, 255, QStringLiteral("Image")});
    add({6, QStringLiteral("Check1"), ControlClass::CheckBox, QStringLiteral("Frame1"), 120, 990,
         2295, 255, QStringLiteral("Align heading in the center")});
    forms::ControlDef combo{
        7,   QStringLiteral("Combo1"),    ControlClass::ComboBox, {}, 3240, 1560, 2655,
        315, QStringLiteral("Very Large")};
    // The caption "Very Large" is also the combo's first item.
    combo.settings.items = {QStringLiteral("Very Large"), QStringLiteral("Large")};
    add(combo);
    forms::ControlDef bar{
        8, QStringLiteral("HScroll1"), ControlClass::HScrollBar, {}, 3240, 2040, 2655, 255};
    bar.settings.max = 255;
    bar.settings.largeChange = 16;
    add(bar);
    add({9,
         QStringLiteral("Command1"),
         ControlClass::CommandButton,
         {},
         120,
         2280,
         1455,
         375,
         QStringLiteral("<<Back")});
    add({10,
         QStringLiteral("Command2"),
         ControlClass::CommandButton,
         {},
         1680,
         2280,
         1455,
         375,
         QStringLiteral("Next>>")});
    forms::ControlDef picture{
        11, QStringLiteral("Picture1"), ControlClass::PictureBox, {}, 3240, 2400, 2655, 1215};
    // Picture1 and Image1 load the same file that the first test writes. The font-size test passes
    // an empty path and checks no pixels.
    picture.settings.picture = picturePath;
    picture.settings.backColor = Color::rgb(192, 192, 192);
    add(picture);
    // Label2 is placed inside Picture1 and is transparent, so its light cyan caption is drawn over
    // the box's gray back colour and picture.
    forms::ControlDef version{12,
                              QStringLiteral("Label2"),
                              ControlClass::Label,
                              QStringLiteral("Picture1"),
                              540,
                              600,
                              1995,
                              255,
                              QStringLiteral("Version 1.01")};
    version.settings.transparent = true;
    version.settings.foreColor = Color::rgb(192, 255, 255);
    version.settings.font = forms::timesNewRoman(9.75);
    add(version);
    // Image1 and Line1 carry forms::NoTab in place of a tab index.
    forms::ControlDef image{
        forms::NoTab, QStringLiteral("Image1"), ControlClass::Image, {}, 120, 2880, 1200, 735};
    image.settings.picture = picturePath;
    image.settings.border = forms::Border::FixedSingle;
    add(image);
    forms::ControlDef line{
        forms::NoTab, QStringLiteral("Line1"), ControlClass::Line, {}, 1500, 3000, 3000, 3600};
    line.settings.foreColor = Color::rgb(255, 0, 0);
    line.settings.lineWidth = 2;
    add(line);
    // Controls without a font of their own take the form's msSansSerif(8). The font-size test
    // reads this back as 8 for Label1.
    forms::FormDef form{
        QStringLiteral("Everything"), QStringLiteral("Every control"), 1080, 525, 6060, 3780,
        forms::msSansSerif(8)};
    form.controls = std::move(rows);
    return form;
}

TEST(RenderTest, WindowWithEveryControlClassRendersWithEveryTextInItsBox) {
    // The picture is written to a temporary folder so both picture controls load a real file. The
    // ASSERTs stop the test if the folder or the save fails.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picturePath = folder.filePath(QStringLiteral("picture.png"));
    // The image is 120 by 60, black, with a yellow square from (10,10) to (49,49). The checks
    // below pick one pixel in each area: (20,20) in the square, (5,5) in the black border, and
    // (150,30), which is right of the image's 120-pixel width where only the back colour shows.
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter(&picture).fillRect(10, 10, 40, 40, Qt::yellow);
    ASSERT_TRUE(picture.save(picturePath));

    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    QStringList log;
    LoggingForm window(runtime, everyControl(picturePath), log);
    window.show();
    // The top-level window is grabbed, so the shot holds every control. Its expected size of 404
    // by 252 pins the pixel size the runtime gives this form.
    const QPixmap shot = window.window()->grab();
    support::saveShot(shot, QStringLiteral("forms_every_control"));
    EXPECT_EQ(shot.size(), QSize(404, 252));

    // Single-line captions fit their boxes in the mapped fonts.
    for (const char* name : {"Command1", "Command2"}) {
        // 8 pixels are left for the button's frame: a caption passes only if its advance is
        // strictly less than the width minus 8.
        auto* button = support::findControl<forms::CommandButton>(window, name);
        const QFontMetrics metrics(button->widget()->font());
        EXPECT_LT(metrics.horizontalAdvance(button->caption()), button->widget()->width() - 8)
            << name;
    }
    auto* version = support::findControl<forms::Label>(window, "Label2");
    // Label2's caption in Times New Roman 9.75 must fit its box's width, with no margin allowed.
    EXPECT_LE(QFontMetrics(version->widget()->font()).horizontalAdvance(version->caption()),
              version->widget()->width());
    // The picture is drawn unscaled from the top left corner of the box's inside.
    const QImage inside = support::findControl<forms::Control>(window, "Picture1")
                              ->containerWidget()
                              ->grab()
                              .toImage();
    EXPECT_EQ(inside.pixelColor(20, 20), QColor(Qt::yellow));
    EXPECT_EQ(inside.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(inside.pixelColor(150, 30), QColor(192, 192, 192));
}

TEST(RenderTest, LabelFontSizeChangesAtRunTimeAndReportsTheSizeSet) {
    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    QStringList log;
    // An empty picture path is enough here, since no pixels are checked.
    LoggingForm window(runtime, everyControl(QString()), log);
    window.show();
    auto* label = support::findControl<forms::Label>(window, "Label1");
    // The 8 comes from the form's msSansSerif(8), because Label1 sets no font of its own.
    EXPECT_DOUBLE_EQ(label->fontSize(), 8);
    // The size hint is compared before and after, to show that the widget's font changed and not
    // only the property.
    const int before = label->widget()->sizeHint().height();
    label->setFontSize(24);
    EXPECT_DOUBLE_EQ(label->fontSize(), 24);
    EXPECT_GT(label->widget()->sizeHint().height(), before);
    label->setAlignment(forms::Alignment::Center);
    // Center alignment must reach the underlying QLabel as Qt::AlignHCenter.
    EXPECT_TRUE(static_cast<QLabel*>(label->widget())->alignment().testFlag(Qt::AlignHCenter));
}

TEST(RenderTest, ACaptionWiderThanItsButtonWrapsAtItsBlanksIntoTheButton) {
    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    QStringList log;
    // The caption has four blanks. In a 9.75-point font on a 1455-wide button it must split into
    // more than one line.
    const QString caption = QStringLiteral("New!!! Check out the Pro version!!!");
    LoggingForm window(
        runtime,
        LoggingForm::definition(QStringLiteral("A"), {{0,
                                                       QStringLiteral("Command1"),
                                                       ControlClass::CommandButton,
                                                       {},
                                                       60,
                                                       1440,
                                                       1455,
                                                       795,
                                                       caption,
                                                       {.font = forms::msSansSerif(9.75)}},
                                                      {1,
                                                       QStringLiteral("Command2"),
                                                       ControlClass::CommandButton,
                                                       {},
                                                       60,
                                                       2400,
                                                       1455,
                                                       375,
                                                       QStringLiteral("Fish & Chips")}}),
        log);
    window.show();
    auto* wide = support::findControl<forms::CommandButton>(window, "Command1");
    auto* button = qobject_cast<QPushButton*>(wide->widget());
    EXPECT_EQ(wide->caption(), caption);
    // The shown text is split at line breaks. Joining the lines with blanks must give the caption
    // back, so each break takes the place of exactly one blank and no character is added or lost.
    const QStringList lines = button->text().split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), caption);
    const QFontMetrics metrics(button->font());
    for (const QString& line : lines) {
        // The same 8-pixel side margin as above applies to every line, and all the lines together
        // must leave 4 pixels of height.
        EXPECT_LT(metrics.horizontalAdvance(line), button->width() - 8) << qPrintable(line);
    }
    EXPECT_LE(lines.size() * metrics.lineSpacing(), button->height() - 4);
    // A caption that fits stays on one line; an ampersand shows as itself.
    auto* narrow = support::findControl<forms::CommandButton>(window, "Command2");
    // A single & in a QPushButton text marks a mnemonic. The shown text therefore doubles it, so
    // the caption appears literally as "Fish & Chips".
    EXPECT_EQ(qobject_cast<QPushButton*>(narrow->widget())->text(),
              QStringLiteral("Fish && Chips"));
    // Setting the caption at run time wraps as well: the long caption put on the narrower Command2
    // gets line breaks, again only in place of blanks.
    narrow->setCaption(caption);
    const QString shown = qobject_cast<QPushButton*>(narrow->widget())->text();
    EXPECT_TRUE(shown.contains(QLatin1Char('\n')));
    EXPECT_EQ(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), caption);
}

TEST(RenderTest, LinesLieOverLabelsAndBeneathButtons) {
    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    QStringList log;
    // Only the line is coloured red, so any red pixel can come only from the line.
    forms::ControlSettings red{.foreColor = Color::rgb(255, 0, 0)};
    // The line's second and fourth numbers are both 450, the middle of both boxes (150 + 600 / 2).
    // It runs from 0 to 3600, across the label starting at 150 and the button starting at 1800.
    LoggingForm window(runtime,
                       LoggingForm::definition(QStringLiteral("A"), {{0,
                                                                      QStringLiteral("Label1"),
                                                                      ControlClass::Label,
                                                                      {},
                                                                      150,
                                                                      150,
                                                                      1500,
                                                                      600,
                                                                      QStringLiteral("Label")},
                                                                     {1,
                                                                      QStringLiteral("Command1"),
                                                                      ControlClass::CommandButton,
                                                                      {},
                                                                      1800,
                                                                      150,
                                                                      1500,
                                                                      600,
                                                                      QStringLiteral("Button")},
                                                                     {forms::NoTab,
                                                                      QStringLiteral("Line1"),
                                                                      ControlClass::Line,
                                                                      {},
                                                                      0,
                                                                      450,
                                                                      3600,
                                                                      450,
                                                                      {},
                                                                      red}}),
                       log);
    window.show();
    const QImage shot = window.window()->grab().toImage();
    // Pixel (20,30) falls inside the label and (160,30) inside the button. The line must show over
    // the first and be hidden under the second.
    EXPECT_EQ(shot.pixelColor(20, 30), QColor(255, 0, 0)) << "over the label";
    EXPECT_NE(shot.pixelColor(160, 30), QColor(255, 0, 0)) << "beneath the button";
}

// Labels, images and lines are drawn on their container's surface: every windowed control of
// the container lies over them, and among themselves a later one lies over an earlier one.
TEST(RenderTest, DrawnControlsStackInTableOrderBeneathEveryWindowedControl) {
    forms::Runtime runtime;
    support::RuntimeProbe probe(runtime);
    QStringList log;
    // Every row has the same box and caption, so only the class and the table order can decide the
    // stacking.
    const auto row = [](int tab, const char* name, ControlClass kind) {
        return forms::ControlDef{tab, QString::fromLatin1(name), kind, {}, 150, 150, 1500,
                                 600, QStringLiteral("x")};
    };
    // Line2 is listed before Line1 so that the expected order shows table order, not the name,
    // deciding the stacking.
    LoggingForm window(
        runtime,
        LoggingForm::definition(
            QStringLiteral("A"),
            {row(0, "Label1", ControlClass::Label), row(1, "Command1", ControlClass::CommandButton),
             row(2, "Label2", ControlClass::Label), row(forms::NoTab, "Line2", ControlClass::Line),
             row(forms::NoTab, "Line1", ControlClass::Line), row(3, "Label3", ControlClass::Label),
             row(4, "Text1", ControlClass::TextBox),
             row(forms::NoTab, "Image1", ControlClass::Image)}),
        log);
    window.show();
    QStringList stacking; // bottom first
    // Qt keeps a widget's children in stacking order, bottom first. Walking children() and
    // matching each child to a control's widget therefore gives the order from bottom to top, and
    // controls whose widget is not a direct child of the window are left out.
    for (const QObject* child : window.window()->children()) {
        for (const char* name :
             {"Label1", "Command1", "Label2", "Line2", "Line1", "Label3", "Text1", "Image1"}) {
            if (window.control(QString::fromLatin1(name))->widget() == child) {
                stacking << QString::fromLatin1(name);
            }
        }
    }
    // The six drawn controls (labels, lines, image) come first, in table order, then the windowed
    // Command1 and Text1, also in table order.
    EXPECT_EQ(stacking.join(QLatin1Char(' ')),
              QStringLiteral("Label1 Label2 Line2 Line1 Label3 Image1 Command1 Text1"));
}

} // namespace
