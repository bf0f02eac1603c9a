#include "forms/choice_list_view.h"

#include <QKeyEvent>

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

} // namespace

ChoiceListView::ChoiceListView(QWidget* parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// Qt's list chooses the entry a key moves to, but a key that stays on the current entry
// (Down in a list of one, Up or Home on the first entry) leaves it as it was, unchosen too.
void ChoiceListView::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    if (isMovingKey(*event)) {
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        event->accept();
        Q_EMIT entryReachedByKey();
    } else if (row != before) {
        Q_EMIT entryReachedByKey();
    }
}

} // namespace forms
