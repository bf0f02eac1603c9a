// The feature picture of the editor's main window, showing a document in its internal preview.

#include "feature_pictures.h"

#include <QAction>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "classic_look.h"
#include "dialog_parts.h"
#include "glyphs.h"
#include "widget_shot.h"

namespace pictures {

namespace {

// Background of the internal preview, set below as the text box's Base colour.
const QColor paleGreen(224, 255, 224);

void addMenuBar(QWidget* client) {
    // The ampersands mark each menu's access key, which the style underlines.
    auto* menuBar = place<QMenuBar>(client, QRect(0, 0, client->width(), 19));
    for (const char* menu :
         {"&File", "&Edit", "&View", "&Insert", "F&ormat", "&Tools", "&Window", "&Help"}) {
        menuBar->addMenu(QString::fromLatin1(menu));
    }
}

QToolBar* addToolBar(QWidget* client, int top) {
    // Each tool bar is 26 pixels high; drawForm22Image1 places the rows below it from that height.
    auto* toolBar = place<QToolBar>(client, QRect(0, top, client->width(), 26));
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setMovable(false);
    return toolBar;
}

// A tool button showing `text` in `font` in place of a picture.
void addLetterButton(QToolBar* toolBar, const QString& text, const QFont& font) {
    // The action's text stands in for an icon, and its own font lets each letter button show a
    // different typeface.
    QAction* action = toolBar->addAction(text);
    action->setFont(font);
}

void addGlyphButtons(QToolBar* toolBar, std::initializer_list<QImage (*)()> glyphs) {
    for (const auto glyph : glyphs) {
        // Each glyph function is called here to draw its picture; the empty text leaves an
        // icon-only button.
        toolBar->addAction(glyphIcon(glyph()), QString());
    }
}

void addMainToolBar(QWidget* client, int top) {
    QToolBar* toolBar = addToolBar(client, top);
    addGlyphButtons(toolBar, {pageGlyph, folderGlyph, diskGlyph});
    toolBar->addSeparator();
    addGlyphButtons(toolBar, {scissorsGlyph, copyGlyph, clipboardGlyph});
    toolBar->addSeparator();
    QFont bold = classicFont(12, true);
    QFont italic = classicFont("Liberation Serif", 13, true);
    italic.setItalic(true);
    // A separate copy of the bold font, since only this one is underlined.
    QFont underlined = classicFont(12, true);
    underlined.setUnderline(true);
    addLetterButton(toolBar, QStringLiteral("B"), bold);
    addLetterButton(toolBar, QStringLiteral("I"), italic);
    addLetterButton(toolBar, QStringLiteral("U"), underlined);
    toolBar->addSeparator();
    addGlyphButtons(toolBar, {globeGlyph});
}

void addTagGroups(QWidget* client, int top) {
    auto* tabs = place<QTabBar>(client, QRect(0, top, client->width(), 21));
    // Draws the base line under the tabs; non-expanding tabs keep their natural widths and leave
    // the rest of the row empty.
    tabs->setDrawBase(true);
    tabs->setExpanding(false);
    for (const char* group :
         {"Standard", "Fonts", "Lists", "Tables", "Forms", "Frames", "Multimedia", "Scripts"}) {
        tabs->addTab(QString::fromLatin1(group));
    }
}

void addTagToolBar(QWidget* client, int top) {
    QToolBar* toolBar = addToolBar(client, top);
    const QFont font = classicFont(10, true);
    // Each tag name becomes a text-only button in the small bold font.
    for (const char* tag : {"H1", "H2", "H3", "P", "BR", "HR", "CENTER", "A", "IMG", "UL", "OL",
                            "LI", "PRE", "ADDRESS", "TABLE"}) {
        addLetterButton(toolBar, QString::fromLatin1(tag), font);
    }
}

void addPreview(QWidget* client, int top) {
    QTextEdit* preview =
        addDocumentView(client, QRect(0, top, client->width(), client->height() - top),
                        QStringLiteral("<h1 align=\"center\">Welcome to My Home Page</h1>"
                                       "<h2 align=\"center\">Glad You Could Stop By!</h2>"),
                        true);
    preview->setFont(classicFont("Liberation Serif", 14));
    QPalette palette = preview->palette();
    // Base is the role a text box fills its background with.
    palette.setColor(QPalette::Base, paleGreen);
    preview->setPalette(palette);
}

} // namespace

QImage drawForm22Image1() {
    // A 640 x 249 main window, so the caption bar has the minimise and maximise buttons.
    return shootWindow(QStringLiteral("Dunfrel Pro - [welcome.htm]"), QSize(640, 249),
                       ClassicWindow::Kind::MainWindow, [](QWidget* client) {
                           // Rows stack by their top offsets: menu bar 0 to 19, main tool bar 19
                           // to 45, tag tabs 46 to 67, tag tool bar 67 to 93, preview from 94 to
                           // the bottom.
                           addMenuBar(client);
                           addMainToolBar(client, 19);
                           addTagGroups(client, 46);
                           addTagToolBar(client, 67);
                           addPreview(client, 94);
                       });
}

} // namespace pictures
