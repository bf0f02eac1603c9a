// The feature pictures of the editor's floating windows and views.

#include "feature_pictures.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

#include "classic_look.h"
#include "dialog_parts.h"
#include "glyphs.h"
#include "widget_shot.h"

namespace pictures {

namespace {

// The colour of the explanatory text in the Template Importer picture.
const QColor darkRed(128, 0, 0);

// A text field with the template of the chosen tag, as the tag windows show above their list.
void addTemplateField(QWidget* client, QRect rect, const QString& tagTemplate) {
    // setReadOnly(false) runs after addDocumentView, so the field ends up editable whatever that
    // call set.
    QTextEdit* field = addDocumentView(client, rect, QString(), false);
    field->setReadOnly(false);
    field->setPlainText(tagTemplate);
}

// A picture of its own inside a window: `size`, painted by `paint` on the face colour.
QLabel* addDrawing(QWidget* parent, QRect rect, const std::function<void(QPainter&)>& paint) {
    // The image is exactly the label's size and is filled with the face colour first, so any
    // pixels the callback leaves unpainted match the window around it.
    QImage drawing(rect.size(), QImage::Format_RGB32);
    drawing.fill(classic::face);
    {
        // The painter lives in its own block so that painting has ended before the image is turned
        // into the label's pixmap.
        QPainter painter(&drawing);
        paint(painter);
    }
    auto* label = place<QLabel>(parent, rect);
    label->setPixmap(QPixmap::fromImage(drawing));
    return label;
}

// An arrow pointing straight down through the middle of `size`.
void paintDownArrow(QPainter& painter, QSize size) {
    // For a 24 × 16 area, the middle is 12 and the 2 px shaft runs from y 0 to 10. The head's base
    // at y 9 spans x 7 to 17, and its tip is at y 15. Base and shaft overlap, so no gap shows
    // between them. Antialiasing is switched on only after the shaft is drawn, so it affects the
    // head alone.
    const double middle = size.width() / 2.0;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(middle, 0), QPointF(middle, size.height() - 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPolygon(QPolygonF({{middle - 5, size.height() - 7.0},
                                   {middle + 5, size.height() - 7.0},
                                   {middle, size.height() - 1.0}}));
}

// Bookmarks go by the names of their web sites.
QStringList bookmarkedSites() {
    // Twelve names, more than the 226 px list in drawForm19Image1 can show at once.
    return {QStringLiteral("The Garden Club"),
            QStringLiteral("Maps of the Old World"),
            QStringLiteral("Recipe Exchange"),
            QStringLiteral("Puzzle Corner"),
            QStringLiteral("Open Star Atlas"),
            QStringLiteral("Model Railway Corner"),
            QStringLiteral("City Library Online"),
            QStringLiteral("Travel Journal"),
            QStringLiteral("Kite Flyers' Meeting Place"),
            QStringLiteral("Daily Crossword"),
            QStringLiteral("Birdwatchers' Log"),
            QStringLiteral("The Music Archive")};
}

// A 14 px caption sits at the top of `rect`, and the list starts 15 px lower but keeps the rect's
// bottom edge. The list is therefore 15 px shorter than `rect`: a 46 px rect leaves a 31 px list.
QListWidget* addLabelledList(QWidget* parent, QRect rect, const QString& label,
                             const QStringList& items) {
    place<QLabel>(parent, QRect(rect.topLeft(), QSize(rect.width(), 14)), label);
    return addListBox(parent, rect.adjusted(0, 15, 0, 0), items);
}

} // namespace

QImage drawForm19Image1() {
    return shootWindow(
        QStringLiteral("Bookmarks"), QSize(270, 288), ClassicWindow::Kind::ToolWindow,
        [](QWidget* client) {
            QListWidget* list = addListBox(client, QRect(4, 4, 256, 226), bookmarkedSites(), 2);
            // One icon is built once and shared by every row.
            const QIcon page = glyphIcon(pageGlyph());
            for (int row = 0; row < list->count(); ++row) {
                list->item(row)->setIcon(page);
            }
            place<QPushButton>(client, QRect(4, 236, 124, 25), QStringLiteral("Paste Link"));
            place<QPushButton>(client, QRect(136, 236, 124, 25),
                               QStringLiteral("Open Bookmarks..."));
        });
}

// A vertical chain read top to bottom: incoming links (y 2–48), arrow (50–66), the page with its
// name (68–100), arrow (102–118), outgoing links (120–206). Each piece starts 2 px below the one
// before.
QImage drawForm23Image1() {
    return shootPanel(QSize(343, 209), [](QWidget* panel) {
        addLabelledList(panel, QRect(8, 2, 327, 46), QStringLiteral("Links to this document:"),
                        {QStringLiteral("index.htm")});
        addDrawing(panel, QRect(24, 50, 24, 16),
                   [](QPainter& painter) { paintDownArrow(painter, QSize(24, 16)); });
        // The page rect (2, 1, 22, 29) leaves a small margin inside the 28 × 32 drawing, so the
        // outline is not clipped at its edges.
        addDrawing(panel, QRect(22, 68, 28, 32),
                   [](QPainter& painter) { paintPage(painter, QRect(2, 1, 22, 29)); });
        place<QLabel>(panel, QRect(58, 78, 200, 14), QStringLiteral("welcome.htm"));
        addDrawing(panel, QRect(24, 102, 24, 16),
                   [](QPainter& painter) { paintDownArrow(painter, QSize(24, 16)); });
        addLabelledList(panel, QRect(8, 120, 327, 86), QStringLiteral("Links from this document:"),
                        {QStringLiteral("http://www.kalmora.example/"),
                         QStringLiteral("http://www.example.com/maps/"), QStringLiteral("#hobbies"),
                         QStringLiteral("#top")});
    });
}

// A heading band across the full 451 px width, a template tree on the left and a wrapped
// description on the right.
QImage drawForm25Image1() {
    return shootPanel(QSize(451, 163), [](QWidget* panel) {
        auto* heading =
            place<QLabel>(panel, QRect(0, 0, 451, 26), QStringLiteral("Template Importer"));
        heading->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
        heading->setFont(classicFont(14, true));
        heading->setIndent(8);
        // A QLabel does not paint its own background unless auto-fill is on; without it the band's
        // shadow colour would not show behind the light text.
        heading->setAutoFillBackground(true);
        QPalette band = heading->palette();
        band.setColor(QPalette::Window, classic::shadow);
        band.setColor(QPalette::WindowText, classic::light);
        heading->setPalette(band);
        auto* tree = place<QTreeWidget>(panel, QRect(6, 32, 180, 125));
        tree->setHeaderHidden(true);
        // The root item hangs from the tree and the two files hang from the root. The root is
        // expanded after its children are added, so both file names show.
        auto* root = new QTreeWidgetItem(tree, {QStringLiteral("Templates")});
        root->setIcon(0, glyphIcon(folderGlyph()));
        for (const char* file : {"homepage.tpl", "newsletter.tpl"}) {
            auto* item = new QTreeWidgetItem(root, {QString::fromLatin1(file)});
            item->setIcon(0, glyphIcon(pageGlyph()));
        }
        root->setExpanded(true);
        auto* text = place<QLabel>(
            panel, QRect(198, 34, 245, 120),
            QStringLiteral("Choose a template and press Import to place it in your document. "
                           "Templates are made from parts of your own documents, so that a "
                           "heading, a menu of links or a footer that repeats on every page of "
                           "your web site is written only once."));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setTextColor(text, darkRed);
    });
}

QImage drawForm26Image1() {
    return shootWindow(
        QStringLiteral("Quick Tags"), QSize(153, 246), ClassicWindow::Kind::ToolWindow,
        [](QWidget* client) {
            addTemplateField(client, QRect(2, 2, 143, 46), QStringLiteral("<A HREF=\"\"></A>"));
            addListBox(client, QRect(2, 50, 143, 173),
                       {QStringLiteral("A"), QStringLiteral("ADDRESS"), QStringLiteral("B"),
                        QStringLiteral("BASEFONT"), QStringLiteral("BIG"),
                        QStringLiteral("BLOCKQUOTE"), QStringLiteral("BODY"), QStringLiteral("BR"),
                        QStringLiteral("CAPTION"), QStringLiteral("CENTER"), QStringLiteral("CITE"),
                        QStringLiteral("CODE"), QStringLiteral("DD"), QStringLiteral("DIV"),
                        QStringLiteral("DL")},
                       0);
        });
}

QImage drawForm27Image1() {
    return shootWindow(
        QStringLiteral("Script Code"), QSize(574, 120), ClassicWindow::Kind::ToolWindow,
        [](QWidget* client) {
            const QStringList titles{
                QStringLiteral("Properties"), QStringLiteral("Functions and Methods"),
                QStringLiteral("Event Handlers"), QStringLiteral("Reserved Keywords")};
            const QList<QStringList> words{
                {QStringLiteral("alinkColor"), QStringLiteral("anchors"),
                 QStringLiteral("appCodeName"), QStringLiteral("appName"),
                 QStringLiteral("appVersion"), QStringLiteral("bgColor")},
                {QStringLiteral("abs"), QStringLiteral("acos"), QStringLiteral("alert"),
                 QStringLiteral("anchor"), QStringLiteral("asin"), QStringLiteral("atan")},
                {QStringLiteral("onAbort"), QStringLiteral("onBlur"), QStringLiteral("onChange"),
                 QStringLiteral("onClick"), QStringLiteral("onError"), QStringLiteral("onFocus")},
                {QStringLiteral("abstract"), QStringLiteral("boolean"), QStringLiteral("break"),
                 QStringLiteral("byte"), QStringLiteral("case"), QStringLiteral("catch")}};
            // Four lists share the client's width with five 4 px gaps: one at each edge and three
            // between. A client 560 px wide, for example, gives (560 − 20) / 4 = 135 px per list.
            const int width = (client->width() - 5 * 4) / 4;
            for (int column = 0; column < 4; ++column) {
                // Each column starts one list width plus one gap to the right of the previous one:
                // with 135 px lists, at x 4, 143, 282 and 421.
                addLabelledList(client, QRect(4 + column * (width + 4), 2, width, 94),
                                titles[column], words[column]);
            }
        });
}

QImage drawForm32Image1() {
    return shootWindow(
        QStringLiteral("Custom Tags"), QSize(154, 251), ClassicWindow::Kind::ToolWindow,
        [](QWidget* client) {
            addTemplateField(client, QRect(2, 2, 144, 40),
                             QStringLiteral("<DIV CLASS=\"note\">\n</DIV>"));
            addListBox(client, QRect(2, 44, 144, 150),
                       {QStringLiteral("Note Box"), QStringLiteral("Signature")}, 0);
            const QStringList buttons{QStringLiteral("Add"), QStringLiteral("Delete"),
                                      QStringLiteral("Edit")};
            // The three 46 px buttons are 49 px apart, at x 2, 51 and 100. The last ends at 146,
            // the same right edge as the list (2 + 144).
            for (int index = 0; index < 3; ++index) {
                place<QPushButton>(client, QRect(2 + index * 49, 200, 46, 25), buttons[index]);
            }
        });
}

} // namespace pictures
