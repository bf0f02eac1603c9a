#include "forms/choice_list_view.h"

#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "forms/list_entry_delegate.h"

namespace forms {
namespace {

bool isMovingKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return !event.modifiers().testFlag(Qt::ControlModifier);
    default:
        return false;
    }
}

bool isChoosingKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Select;
}

} // namespace

ChoiceListView::ChoiceListView(QWidget* parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new ListEntryDelegate(this));
}

// Qt's single-choice list clears the choice where the pointer points at nothing (dragged off
// the entries) and takes it away on Ctrl+click and Ctrl+Space; here neither happens.
QItemSelectionModel::SelectionFlags ChoiceListView::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const {
    if (!index.isValid()) {
        return QItemSelectionModel::NoUpdate;
    }
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return command;
}

// Qt's list chooses the entry a key moves to, but a key that stays on the current entry
// (Down in a list of one, Up or Home on the first entry) leaves it as it was, unchosen too, and
// Space chooses without a word.
void ChoiceListView::keyPressEvent(QKeyEvent* event) {
    const int chosenBefore = chosenRow();
    if (!isChoosingKey(*event)) {
        QListWidget::keyPressEvent(event);
    }
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    if (isMovingKey(*event) || isChoosingKey(*event)) {
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        event->accept();
        Q_EMIT entryChosen();
    } else {
        reportChoiceAfter(chosenBefore);
    }
}

// A letter made with a dead key or an input method finds an entry as a typed letter does (Qt's
// keyboard search), and so chooses it.
void ChoiceListView::inputMethodEvent(QInputMethodEvent* event) {
    const int chosenBefore = chosenRow();
    QListWidget::inputMethodEvent(event);
    reportChoiceAfter(chosenBefore);
}

// Qt's keyboard search chooses the entry it finds, the current one too (the first entry, current
// but unchosen once Tab brought the focus), without a word.
void ChoiceListView::reportChoiceAfter(int chosenBefore) {
    const int chosen = chosenRow();
    if (chosen >= 0 && chosen != chosenBefore) {
        Q_EMIT entryChosen();
    }
}

int ChoiceListView::chosenRow() const {
    const QModelIndexList chosen = selectionModel()->selectedRows();
    return chosen.isEmpty() ? -1 : chosen.front().row();
}

void ChoiceListView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    pressedEntry_ = indexAt(event->position().toPoint());
    press_ = pressedEntry_.isValid() ? Press::Entry : Press::Blank;
    if (press_ == Press::Blank) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    QListWidget::mousePressEvent(event);
}

void ChoiceListView::mouseMoveEvent(QMouseEvent* event) {
    if (press_ != Press::Blank) {
        QListWidget::mouseMoveEvent(event);
    }
}

void ChoiceListView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const Press press = std::exchange(press_, Press::None);
    if (press == Press::Blank) {
        return;
    }
    QListWidget::mouseReleaseEvent(event);
    if (press == Press::Entry && currentIndex().isValid() &&
        selectionModel()->isSelected(currentIndex())) {
        Q_EMIT entryChosen();
    }
}

// The second press of a double click on another entry than the first is a press of its own, as
// Qt takes it; on the same entry or on the blank part it is the list's double click.
void ChoiceListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index != pressedEntry_) {
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                          event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers(), event->pointingDevice());
        mousePressEvent(&press);
        return;
    }
    press_ = index.isValid() ? Press::DoubleClick : Press::Blank;
    if (press_ == Press::DoubleClick) {
        QListWidget::mouseDoubleClickEvent(event);
    }
    Q_EMIT listDoubleClicked();
}

void ChoiceListView::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (count() == 0) {
        paintEmptyRowMark();
    }
}

// Where the first entry would stand, as tall as an entry would be.
void ChoiceListView::paintEmptyRowMark() {
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        return;
    }
    QStyleOptionViewItem row;
    initViewItemOption(&row);
    row.text = QStringLiteral(" ");
    row.features |= QStyleOptionViewItem::HasDisplay;
    const int height =
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &row, QSize(), this).height();
    QPainter painter(viewport());
    ListEntryDelegate::drawFocusMark(painter, QRect(0, 0, viewport()->width(), height),
                                     palette().color(QPalette::Text));
}

} // namespace forms
