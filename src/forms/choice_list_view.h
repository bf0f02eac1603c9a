#pragma once

#include <QListWidget>
#include <QPersistentModelIndex>

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace forms {

// A list with at most one chosen (selected) entry, which the user can move to another entry but
// never take away, so that the list always shows chosen the entry it last reported chosen.
// - The left button chooses: a press marks the entry under it, a press dragged across the
//   entries marks each one it passes over and keeps the last where the pointer leaves the
//   entries, and the release chooses the marked entry. A Ctrl+click chooses as a click does. A
//   press on the blank part below the entries gives the list the focus and marks nothing, also
//   when it is dragged onto an entry. The other buttons change nothing.
// - The keys that move through it choose as a click does: Up, Down, Home, End, Page Up and Page
//   Down choose the entry they land on, also when it was the current entry already (such as the
//   first entry, which Qt makes current but leaves unchosen when the list takes the focus by
//   Tab). Space chooses the current entry, with Ctrl too; typed letters choose the entry they
//   find, also letters that an input method commits (a dead key's). With Ctrl the moving keys do
//   what Qt's list does: choose the entry they move to, nothing where they cannot move. A list with
//   no entries ignores them.
// - With the focus, the current entry shows a focus mark that stands out from it (see
//   ListEntryDelegate), and an empty list shows the mark around its first, empty row.
class ChoiceListView : public QListWidget {
    Q_OBJECT

public:
    explicit ChoiceListView(QWidget* parent);

Q_SIGNALS:
    // The user chose the current entry: a click or a press released, a moving key that landed
    // on it, Space, typed letters that found it. It may have been chosen before.
    void entryChosen();
    // A double click of the left button inside the list: on the entry that the click before it
    // chose (after entryChosen for it), or on the blank part.
    void listDoubleClicked();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the left button's press, until its release, is doing.
    enum class Press { None, Entry, Blank, DoubleClick };

    void reportChoiceAfter(int chosenBefore);
    int chosenRow() const;
    void paintEmptyRowMark();

    Press press_ = Press::None;
    QPersistentModelIndex pressedEntry_;
};

} // namespace forms
