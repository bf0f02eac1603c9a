// The feature pictures that show settings: option panels and small dialogs without a preview.

#include "feature_pictures.h"

#include <array>

#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "dialog_parts.h"
#include "widget_shot.h"

namespace pictures {

namespace {

// One row of the Tag Colors group: the label text and the colour of the swatch drawn beside it.
struct ColoredKind {
    const char* name;
    QColor color;
};

// Six rows, laid out by drawForm15Image2 19 px apart from y 20, so the last row (index 5) starts
// at 115 and ends at 130, inside the group's height of 138.
const std::array<ColoredKind, 6> tagColorRows{{
    {"Foreground", QColor(0, 0, 0)},
    {"HTML Tags", QColor(192, 192, 192)},
    {"Hypertext Links", QColor(0, 128, 128)},
    {"Document Structure Tags", QColor(0, 0, 255)},
    {"Font Style Tags", QColor(255, 128, 0)},
    {"List Tags", QColor(0, 128, 0)},
}};

// A column of check boxes in a frame, one every `pitch` pixels.
void addCheckBoxColumn(QWidget* frame, QPoint topLeft, int width, int pitch,
                       const QStringList& texts, const QList<bool>& ticked) {
    // `texts` and `ticked` are read at the same index, so `ticked` needs at least as many entries
    // as `texts`. Each box is 17 px high. With a top of 20 and a pitch of 22, row 2 starts at 64.
    for (qsizetype row = 0; row < texts.size(); ++row) {
        const int top = topLeft.y() + static_cast<int>(row) * pitch;
        addCheckBox(frame, QRect(topLeft.x(), top, width, 17), texts[row], ticked[row]);
    }
}

} // namespace

// The group is inset 5 px on the left and ends at 270, leaving the same 5 px on the right of the
// 275 px panel. Labels take x 12 to 142 and swatches start at x 150.
QImage drawForm15Image2() {
    return shootPanel(QSize(275, 144), [](QWidget* panel) {
        auto* group = place<QGroupBox>(panel, QRect(5, 2, 265, 138), QStringLiteral("Tag Colors"));
        // The cast is needed because std::array::size is unsigned while `row` feeds signed pixel
        // arithmetic.
        for (int row = 0; row < static_cast<int>(tagColorRows.size()); ++row) {
            const int top = 20 + row * 19;
            place<QLabel>(group, QRect(12, top, 130, 15),
                          QString::fromLatin1(tagColorRows[row].name));
            addSwatch(group, QRect(150, top, 100, 15), tagColorRows[row].color);
        }
    });
}

QImage drawForm24Image1() {
    return shootWindow(
        QStringLiteral("Compliance Test"), QSize(429, 267), ClassicWindow::Kind::Dialog,
        [](QWidget* client) {
            place<QLabel>(client, QRect(8, 6, 200, 14), QStringLiteral("Results:"));
            // The results list runs from y 22 to 232; the right-hand group and buttons are placed
            // to end at that same bottom edge.
            addListBox(client, QRect(8, 22, 262, 210),
                       {QStringLiteral("Testing against HTML 3.0..."), QString(),
                        QStringLiteral("Line 14: <MARQUEE> does not comply"),
                        QStringLiteral("Line 31: <BLINK> does not comply"), QString(),
                        QStringLiteral("2 incompatibilities found.")},
                       2);
            // The group starts at x 280, 10 px right of the list's edge at 270, and has the same
            // 135 px width as the two buttons below it.
            auto* group =
                place<QGroupBox>(client, QRect(280, 16, 135, 150), QStringLiteral("Test Against"));
            // Invented browser names stand for the extensions of the browsers of the time.
            const QStringList standards{
                QStringLiteral("HTML 2.0"),          QStringLiteral("HTML 3.0"),
                QStringLiteral("HTML 3.2"),          QStringLiteral("Orbis Extensions"),
                QStringLiteral("Nimbus Extensions"), QStringLiteral("Lantern Extensions")};
            // Only row 1, "HTML 3.0", is chosen, matching the first line of the results. Rows are
            // 21 px apart from y 20, so the sixth starts at 125 and ends at 142, inside the
            // group's 150 px height.
            for (qsizetype row = 0; row < standards.size(); ++row) {
                addOptionButton(group, QRect(10, 20 + static_cast<int>(row) * 21, 120, 17),
                                standards[row], row == 1);
            }
            // The buttons are 25 px high with a 6 px gap. The second ends at 207 + 25 = 232, level
            // with the bottom of the results list.
            place<QPushButton>(client, QRect(280, 176, 135, 25), QStringLiteral("Start Test"));
            place<QPushButton>(client, QRect(280, 207, 135, 25), QStringLiteral("Locate Tag"));
        });
}

QImage drawForm29Image1() {
    return shootWindow(
        QStringLiteral("Table of Contents"), QSize(272, 190), ClassicWindow::Kind::Dialog,
        [](QWidget* client) {
            auto* text = place<QLabel>(
                client, QRect(10, 8, 246, 56),
                QStringLiteral("Choose the smallest heading to include. A table of contents "
                               "with a link to every heading down to that level will be placed "
                               "at the beginning of your document."));
            // The text is far longer than one 246 px line, so it must wrap. Top alignment keeps
            // the wrapped lines against the top of the 56 px box rather than centring them.
            text->setWordWrap(true);
            text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            setTextColor(text, QColor(255, 0, 0));
            place<QLabel>(client, QRect(10, 78, 80, 14), QStringLiteral("Heading Level:"));
            // The combo box spans y 75 to 96, so the 14 px label at y 78 sits inside its height.
            addComboBox(client, QRect(96, 75, 120, 21), QStringLiteral("H1 (Largest)"));
            // Both buttons are 96 px wide, at x 30 and 140, leaving a 14 px gap between them.
            place<QPushButton>(client, QRect(30, 124, 96, 25), QStringLiteral("Generate"));
            place<QPushButton>(client, QRect(140, 124, 96, 25), QStringLiteral("Cancel"));
        });
}

QImage drawForm31Image1() {
    return shootPanel(QSize(345, 122), [](QWidget* panel) {
        auto* group = place<QGroupBox>(panel, QRect(5, 2, 335, 116), QStringLiteral("General"));
        // The check box, spin box and "minutes" label read as one sentence on one line. The box
        // ends at 246, the spin box fills 248 to 288, and the label starts at 294. The spin box
        // sits 2 px higher because it is 3 px taller than the box.
        addCheckBox(group, QRect(10, 20, 236, 17),
                    QStringLiteral("Save current document automatically every"), false);
        addSpinBox(group, QRect(248, 18, 40, 20), 10);
        place<QLabel>(group, QRect(294, 21, 40, 14), QStringLiteral("minutes"));
        addCheckBox(group, QRect(10, 44, 250, 17), QStringLiteral("Show splash screen at start-up"),
                    true);
        place<QLabel>(group, QRect(12, 68, 250, 14),
                      QStringLiteral("Open this document at start-up:"));
        // Putting the cursor at 0 makes the line edit show the start of the path if the text is
        // wider than the field.
        place<QLineEdit>(group, QRect(12, 84, 310, 20),
                         QStringLiteral("C:\\DUNFREL\\DOCS\\WELCOME.HTM"))
            ->setCursorPosition(0);
    });
}

// Five boxes 22 px apart from y 20: the last starts at 108 and ends at 125, inside the 133 px
// group.
QImage drawForm31Image2() {
    return shootPanel(QSize(286, 139), [](QWidget* panel) {
        auto* group =
            place<QGroupBox>(panel, QRect(5, 2, 276, 133), QStringLiteral("Inserting Tags"));
        addCheckBoxColumn(group, QPoint(10, 20), 260, 22,
                          {QStringLiteral("Insert closing tags for paragraphs"),
                           QStringLiteral("Insert closing tags for list items"),
                           QStringLiteral("Center cursor between start and end tags"),
                           QStringLiteral("Write tags in lower case"),
                           QStringLiteral("Insert line break between start and end tags")},
                          {true, false, true, false, false});
    });
}

} // namespace pictures
