/*
 * Draws a top-level window inside an ordinary frame: the frame paints the raised border, the
 * constructor lays a client widget below a title bar whose height depends on the window kind, and
 * paintEvent asks the current style to draw the title bar into the strip above the client. Callers
 * fill client() with controls. The frame's own bold font is the one used for the caption, while
 * the client gets the normal classic font so that its child widgets inherit that one.
 */
#include "classic_window.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "classic_look.h"

namespace pictures {

namespace {

// A raised 3D edge of two pixels and one pixel of face colour inside it.
constexpr int borderWidth = 3;

int titleBarHeight(ClassicWindow::Kind kind) {
    // Tool windows get a 14-pixel title bar, dialogs and main windows 18.
    return kind == ClassicWindow::Kind::ToolWindow ? 14 : 18;
}

} // namespace

ClassicWindow::ClassicWindow(const QString& caption, QSize size, Kind kind, QWidget* parent)
    : QFrame(parent)
    , caption_(caption)
    , kind_(kind)
    , client_(new QWidget(this)) {
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    resize(size);
    // The client starts one pixel below the title bar: a dialog's client top is 3 + 18 + 1 = 22,
    // so a 464 x 232 dialog has a 458 x 207 client.
    const int top = borderWidth + titleBarHeight(kind) + 1;
    client_->setGeometry(borderWidth, top, size.width() - 2 * borderWidth,
                         size.height() - top - borderWidth);
    // Bold, 10 pixels for tool windows and 11 otherwise; the caption is drawn with this font.
    setFont(classicFont(kind == Kind::ToolWindow ? 10 : 11, true));
    client_->setFont(classicFont());
}

QRect ClassicWindow::titleBarRect() const {
    return QRect(borderWidth, borderWidth, width() - 2 * borderWidth, titleBarHeight(kind_));
}

void ClassicWindow::paintEvent(QPaintEvent* event) {
    // The frame draws its border first, so the title bar is painted over the inside of it.
    QFrame::paintEvent(event);
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = titleBarRect();
    option.text = caption_;
    // Always drawn active, whatever window really has focus, so every picture shows the same
    // caption colours.
    option.titleBarState = Qt::WindowActive;
    option.state |= QStyle::State_Active;
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (kind_ == Kind::MainWindow) {
        option.titleBarFlags |= Qt::WindowMinMaxButtonsHint;
    }
    if (kind_ == Kind::ToolWindow) {
        option.titleBarFlags |= Qt::Tool;
    }
    // All four sub-controls are requested; the title-bar flags set above tell the style which
    // window buttons belong to this kind of window.
    option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton |
                         QStyle::SC_TitleBarMinButton | QStyle::SC_TitleBarMaxButton;
    // One flat dark blue, as the title bars of the time had no gradient.
    option.palette.setColor(QPalette::Highlight, classic::selection);
    option.palette.setColor(QPalette::Base, classic::selection);
    option.palette.setColor(QPalette::HighlightedText, classic::light);
    QPainter painter(this);
    style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, this);
}

} // namespace pictures
