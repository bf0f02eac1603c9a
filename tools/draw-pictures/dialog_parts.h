#pragma once

#include <utility>

#include <QRect>
#include <QStringList>

class QCheckBox;
class QColor;
class QComboBox;
class QFrame;
class QImage;
class QLabel;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class QWidget;

namespace pictures {

// Creates a `Widget` from `arguments` and the parent, and places it at `rect` of the parent.
template <typename Widget, typename... Arguments>
Widget* place(QWidget* parent, QRect rect, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)..., parent);
    widget->setGeometry(rect);
    return widget;
}

// Gives `widget` text of `color` in place of the palette's black.
void setTextColor(QWidget* widget, const QColor& color);

// A list box holding `items`, the one at `selectedRow` selected (none for -1).
QListWidget* addListBox(QWidget* parent, QRect rect, const QStringList& items,
                        int selectedRow = -1);

// A drop-down list box showing `shown`; an editable one shows it in its text field.
QComboBox* addComboBox(QWidget* parent, QRect rect, const QString& shown, bool editable = false);

// A spin box from 0 to 999 showing `value`.
QSpinBox* addSpinBox(QWidget* parent, QRect rect, int value);

QCheckBox* addCheckBox(QWidget* parent, QRect rect, const QString& text, bool checked);

QRadioButton* addOptionButton(QWidget* parent, QRect rect, const QString& text, bool checked);

// A sunken box filled with `color`.
QFrame* addSwatch(QWidget* parent, QRect rect, const QColor& color);

// A sunken box showing `picture` from its top left corner.
QLabel* addPictureBox(QWidget* parent, QRect rect, const QImage& picture);

// A read-only text box showing `html`, with a vertical scroll bar where `scrolls`.
QTextEdit* addDocumentView(QWidget* parent, QRect rect, const QString& html, bool scrolls);

} // namespace pictures
