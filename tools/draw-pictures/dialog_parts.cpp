/*
 * Helpers that each create one ready-configured Qt control inside a parent at a fixed rectangle,
 * for building pictures of dialogs by absolute layout. Every helper goes through place, which
 * constructs the widget with the parent as its owner and then sets its geometry; the helper then
 * applies the contents and state the picture needs and returns the widget so the caller can adjust
 * it further.
 */
#include "dialog_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

namespace pictures {

// Both roles are set because labels and buttons paint their text with WindowText, while line edits
// and lists use Text.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QListWidget* addListBox(QWidget* parent, QRect rect, const QStringList& items, int selectedRow) {
    auto* list = place<QListWidget>(parent, rect);
    list->addItems(items);
    // The vertical bar appears only when the items overflow the rectangle; the horizontal bar
    // never does, so long entries are cut off.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Any negative row, such as the default -1, leaves the list without a current row.
    if (selectedRow >= 0) {
        list->setCurrentRow(selectedRow);
    }
    return list;
}

QComboBox* addComboBox(QWidget* parent, QRect rect, const QString& shown, bool editable) {
    auto* combo = place<QComboBox>(parent, rect);
    combo->setEditable(editable);
    // The single item is the first one added, so it becomes the current item that the box shows.
    combo->addItem(shown);
    return combo;
}

QSpinBox* addSpinBox(QWidget* parent, QRect rect, int value) {
    auto* spin = place<QSpinBox>(parent, rect);
    // The range is set before the value so that values up to 999 are kept rather than clamped to
    // the spin box's default maximum of 99.
    spin->setRange(0, 999);
    spin->setValue(value);
    return spin;
}

QCheckBox* addCheckBox(QWidget* parent, QRect rect, const QString& text, bool checked) {
    auto* box = place<QCheckBox>(parent, rect, text);
    box->setChecked(checked);
    return box;
}

QRadioButton* addOptionButton(QWidget* parent, QRect rect, const QString& text, bool checked) {
    auto* option = place<QRadioButton>(parent, rect, text);
    option->setChecked(checked);
    return option;
}

QFrame* addSwatch(QWidget* parent, QRect rect, const QColor& color) {
    auto* swatch = place<QFrame>(parent, rect);
    swatch->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, color);
    swatch->setPalette(palette);
    // Without auto fill the frame would not paint its Window colour and would show the parent's
    // background instead.
    swatch->setAutoFillBackground(true);
    return swatch;
}

QLabel* addPictureBox(QWidget* parent, QRect rect, const QImage& picture) {
    auto* box = place<QLabel>(parent, rect);
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Top-left alignment crops a picture larger than the box at its right and bottom edges rather
    // than centring it.
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setPixmap(QPixmap::fromImage(picture));
    return box;
}

QTextEdit* addDocumentView(QWidget* parent, QRect rect, const QString& html, bool scrolls) {
    auto* view = place<QTextEdit>(parent, rect);
    view->setReadOnly(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // scrolls switches the vertical bar between always shown and always hidden; it never appears
    // on demand.
    view->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view->setHtml(html);
    return view;
}

} // namespace pictures
