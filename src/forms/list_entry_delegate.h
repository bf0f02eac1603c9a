#pragma once

#include <QStyledItemDelegate>

class QColor;
class QPainter;
class QRect;

namespace forms {

// Draws a list's entries as Qt's delegate does, but marks the focused entry with a dotted
// rectangle in the colour of the entry's text (the highlight's text colour on a chosen entry)
// instead of the style's own mark, which some styles draw in a shade of the highlight that cannot
// be told from a chosen entry. The mark shows when the style would show its own: on the current
// entry of a focused list once the keyboard has moved the focus in its window.
class ListEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The mark itself, around the rectangle's inside edge: every other pixel in the colour.
    static void drawFocusMark(QPainter& painter, const QRect& rect, const QColor& color);
};

} // namespace forms
