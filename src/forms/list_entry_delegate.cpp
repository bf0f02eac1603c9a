/*
 * Paints each list entry through QStyledItemDelegate with the focus flag removed, so the style
 * draws no focus mark of its own, then adds the dotted rectangle when the entry has focus after a
 * keyboard focus change.
 */
#include "forms/list_entry_delegate.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

namespace forms {

void ListEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem entry(option);
    entry.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, entry, index);
    const bool marked = option.state.testFlag(QStyle::State_HasFocus) &&
                        option.state.testFlag(QStyle::State_KeyboardFocusChange);
    if (!marked) {
        return;
    }
    // The mark takes the text colour the delegate just used: the window's active or inactive
    // group, and the highlighted-text role on a selected entry.
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const QPalette::ColorRole text =
        option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    drawFocusMark(*painter, option.rect, option.palette.color(group, text));
}

void ListEntryDelegate::drawFocusMark(QPainter& painter, const QRect& rect, const QColor& color) {
    QPen dotted(color, 0);
    dotted.setDashPattern({1.0, 1.0});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the right and bottom edges of the one-pixel pen inside the
    // entry.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace forms
