// The feature pictures of dialogs that preview what they insert: a table, an image, scrolling
// text and a photograph.

#include "feature_pictures.h"

#include <array>

#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

#include "classic_look.h"
#include "dialog_parts.h"
#include "photo_pictures.h"
#include "widget_shot.h"

namespace pictures {

namespace {

// The marquee's background; the same colour appears as #E0C8FF in the dialog's colour field, 224,
// 200 and 255 in hexadecimal.
const QColor lightViolet(224, 200, 255);

// A label at `topLeft` naming the field that stands `labelWidth` further right; returns the
// field's place.
QRect addFieldLabel(QWidget* parent, QPoint topLeft, int labelWidth, int fieldWidth,
                    const QString& label) {
    // The label sits 3 pixels lower than its 20-pixel field and 4 pixels short of it, so the texts
    // line up without touching; topLeft (8, 82) with labelWidth 110 gives a label at (8, 85) 106
    // wide and a field at (118, 82).
    place<QLabel>(parent, QRect(topLeft + QPoint(0, 3), QSize(labelWidth - 4, 14)), label);
    return QRect(topLeft + QPoint(labelWidth, 0), QSize(fieldWidth, 20));
}

QString tablePreviewHtml() {
    QString rows;
    // Three rows whose cells name their row and column, e.g. "Row 2, Column 1".
    for (int row = 1; row <= 3; ++row) {
        rows +=
            QStringLiteral("<tr><td>Row %1, Column 1</td><td>Row %1, Column 2</td></tr>").arg(row);
    }
    // The table attributes match the values shown in the fields below: padding 1, spacing 2, width
    // 70 percent, border 1, centred, three rows of two columns.
    return QStringLiteral("<p>Here is some text above the table.</p>"
                          "<table border=\"1\" cellpadding=\"1\" cellspacing=\"2\" width=\"70%\" "
                          "align=\"center\">%1</table>"
                          "<p>And here is some more text below it.</p>")
        .arg(rows);
}

// The table's properties in two columns: numbers in spin boxes, choices in drop-down lists.
void addTableFields(QWidget* group) {
    struct Field {
        const char* label;
        int number;
        const char* choice; // a drop-down list showing this, or a spin box where null
    };
    // Ten fields: the first five fill the left column and the last five the right one.
    constexpr std::array<Field, 10> fields{{{"Rows:", 3, nullptr},
                                            {"Columns:", 2, nullptr},
                                            {"Cell Padding:", 1, nullptr},
                                            {"Cell Spacing:", 2, nullptr},
                                            {"Width:", 70, nullptr},
                                            {"Border:", 1, nullptr},
                                            {"Alignment:", 0, "Center"},
                                            {"Units:", 0, "Percent"},
                                            {"Rules:", 0, "All"},
                                            {"Frame:", 0, "Box"}}};
    for (int index = 0; index < static_cast<int>(fields.size()); ++index) {
        const Field& field = fields[index];
        // Indexes 0 to 4 stand at x 12 with 90-pixel labels and 70-pixel fields, 5 to 9 at x 240
        // with 80-pixel labels and 110-pixel fields, rows 24 pixels apart from y 20; index 7,
        // Units, lands at (240, 68) with its list at (320, 68).
        const bool left = index < 5;
        const QRect fieldRect =
            addFieldLabel(group, QPoint(left ? 12 : 240, 20 + (index % 5) * 24), left ? 90 : 80,
                          left ? 70 : 110, QString::fromLatin1(field.label));
        // A field with a choice ignores its number; one without shows the number in a spin box.
        if (field.choice != nullptr) {
            addComboBox(group, fieldRect, QString::fromLatin1(field.choice));
        } else {
            addSpinBox(group, fieldRect, field.number);
        }
    }
}

void addRefreshBar(QWidget* parent, QRect rect) {
    // A button across the preview's width, directly below it.
    place<QPushButton>(parent, rect, QStringLiteral("Refresh Preview"));
}

} // namespace

QImage drawForm16Image1() {
    return shootWindow(
        QStringLiteral("Insert Table"), QSize(494, 445), ClassicWindow::Kind::Dialog,
        [](QWidget* client) {
            // false hides the vertical bar, so the preview shows only what fits in 472 x 124.
            QTextEdit* preview =
                addDocumentView(client, QRect(8, 8, 472, 124), tablePreviewHtml(), false);
            preview->setFont(classicFont("Liberation Serif", 12));
            addRefreshBar(client, QRect(8, 134, 472, 20));
            // Fields added to the group box are positioned relative to it, so their coordinates
            // start at the group's own top left corner.
            auto* group = place<QGroupBox>(client, QRect(8, 160, 472, 146),
                                           QStringLiteral("Table Properties"));
            addTableFields(group);
            // The check boxes stand in the client below the group box, which ends at y 306.
            addCheckBox(client, QRect(16, 316, 200, 17), QStringLiteral("Wrap text in cells"),
                        true);
            addCheckBox(client, QRect(16, 338, 200, 17), QStringLiteral("Caption above the table"),
                        false);
            // OK and Cancel share the bottom right, each 85 x 25.
            place<QPushButton>(client, QRect(296, 376, 85, 25), QStringLiteral("OK"));
            place<QPushButton>(client, QRect(394, 376, 85, 25), QStringLiteral("Cancel"));
        });
}

QImage drawForm17Image1() {
    return shootPanel(QSize(243, 282), [](QWidget* panel) {
        place<QLabel>(panel, QRect(6, 4, 120, 14), QStringLiteral("File Name:"));
        place<QLineEdit>(panel, QRect(6, 18, 122, 20), QStringLiteral("roadwork.gif"));
        addListBox(panel, QRect(6, 40, 122, 69),
                   {QStringLiteral("banner.gif"), QStringLiteral("bullet.gif"),
                    QStringLiteral("house.jpg"), QStringLiteral("logo.gif"),
                    QStringLiteral("roadwork.gif"), QStringLiteral("star.gif")},
                   4);
        place<QLabel>(panel, QRect(136, 4, 104, 14), QStringLiteral("List Files of Type:"));
        addComboBox(panel, QRect(136, 18, 101, 20), QStringLiteral("Images"));
        place<QLabel>(panel, QRect(136, 46, 104, 14), QStringLiteral("Drives:"));
        addComboBox(panel, QRect(136, 60, 101, 20), QStringLiteral("c:"));
        place<QLabel>(panel, QRect(6, 120, 120, 14), QStringLiteral("Preview:"));
        const QRect previewRect(6, 136, 231, 140);
        // The sign is drawn 4 pixels smaller each way, 227 x 136, leaving the sunken frame's
        // two-pixel edge free on every side.
        addPictureBox(panel, previewRect, drawRoadWorksSign(previewRect.size() - QSize(4, 4)));
    });
}

QImage drawForm18Image1() {
    return shootWindow(
        QStringLiteral("Marquee"), QSize(464, 232), ClassicWindow::Kind::Dialog,
        [](QWidget* client) {
            auto* band = place<QLabel>(client, QRect(8, 8, 442, 40),
                                       QStringLiteral("Welcome to my home page!"));
            band->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            band->setFont(classicFont("Liberation Serif", 18));
            // The 150-pixel indent starts the text that far from the band's left edge.
            band->setIndent(150);
            // Auto fill makes the label paint its Window colour, which the palette below sets to
            // light violet.
            band->setAutoFillBackground(true);
            QPalette violet = band->palette();
            violet.setColor(QPalette::Window, lightViolet);
            band->setPalette(violet);
            addRefreshBar(client, QRect(8, 52, 442, 20));
            place<QLineEdit>(
                client, addFieldLabel(client, QPoint(8, 82), 110, 332, QStringLiteral("Text:")),
                QStringLiteral("Welcome to my home page!"))
                ->setCursorPosition(0);
            addComboBox(
                client,
                addFieldLabel(client, QPoint(8, 108), 110, 100, QStringLiteral("Direction:")),
                QStringLiteral("Left"));
            addComboBox(
                client,
                addFieldLabel(client, QPoint(240, 108), 100, 110, QStringLiteral("Behavior:")),
                QStringLiteral("Scroll"));
            place<QLineEdit>(
                client,
                addFieldLabel(client, QPoint(8, 134), 110, 70, QStringLiteral("Background Color:")),
                QStringLiteral("#E0C8FF"));
            // The swatch at x 192 stands just right of the colour field, which runs from 8 + 110 =
            // 118 to 188.
            addSwatch(client, QRect(192, 134, 28, 20), lightViolet);
            addSpinBox(client,
                       addFieldLabel(client, QPoint(240, 134), 100, 60,
                                     QStringLiteral("Horizontal Space:")),
                       0);
            place<QPushButton>(client, QRect(270, 172, 85, 25), QStringLiteral("OK"));
            place<QPushButton>(client, QRect(365, 172, 85, 25), QStringLiteral("Cancel"));
        });
}

QImage drawForm28Image1() {
    return shootWindow(QStringLiteral("Multimedia Wizard"), QSize(392, 197),
                       ClassicWindow::Kind::Dialog, [](QWidget* client) {
                           // The first tab added, Graphics, is the page the tab widget shows.
                           auto* tabs = place<QTabWidget>(client, QRect(6, 4, 374, 164));
                           // The Graphics page gets the list and preview; the other two pages stay
                           // empty.
                           auto* graphics = new QWidget(tabs);
                           tabs->addTab(graphics, QStringLiteral("Graphics"));
                           tabs->addTab(new QWidget(tabs), QStringLiteral("Animation"));
                           tabs->addTab(new QWidget(tabs), QStringLiteral("Sound"));
                           addListBox(graphics, QRect(6, 6, 118, 126),
                                      {QStringLiteral("beach.jpg"), QStringLiteral("coast.jpg"),
                                       QStringLiteral("garden.gif"), QStringLiteral("harbour.jpg"),
                                       QStringLiteral("lake.jpg"), QStringLiteral("sunset.jpg")},
                                      1);
                           const QRect previewRect(132, 6, 230, 126);
                           // The photograph is drawn 226 x 122, 4 pixels smaller than the box each
                           // way, to clear its sunken frame.
                           addPictureBox(graphics, previewRect,
                                         drawCoastPhoto(previewRect.size() - QSize(4, 4)));
                       });
}

} // namespace pictures
