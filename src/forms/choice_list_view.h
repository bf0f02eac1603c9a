#pragma once

#include <QListWidget>

class QKeyEvent;

namespace forms {

// A list with at most one chosen (selected) entry, in which the keys that move through it
// choose as a click does: Up, Down, Home, End, Page Up and Page Down choose the entry they land
// on, also when it was the current entry already (such as the first entry, which Qt makes
// current but leaves unchosen when the list takes the focus by Tab), and the list takes the
// key. With Ctrl held they do what Qt's list does: choose the entry they move to, nothing where
// they cannot move. A list with no entries ignores them.
class ChoiceListView : public QListWidget {
    Q_OBJECT

public:
    explicit ChoiceListView(QWidget* parent);

Q_SIGNALS:
    // After a key press that reached an entry: a moving key landed on it (it is chosen now,
    // whether it was before or not), or another key made it the current entry (typed letters
    // that find it, Ctrl with an arrow).
    void entryReachedByKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace forms
