#pragma once

#include <set>
#include <utility>
#include <vector>

#include <QKeySequence>
#include <QLineEdit>
#include <QString>
#include <Qt>

namespace forms {
class Form;
class TextBox;
} // namespace forms

// Tables of keys pressed in a name box that guards its last four characters (the save window's
// and the importer's), and the loops that press them as a person does and check the outcome.
namespace support {

// A line editor without any guard, to show what a key does to a text when nothing stops it.
class PlainLineEdit final : public QLineEdit {
public:
    QString afterKey(const QString& text, int start, int length, QKeyCombination key);
};

// How a case's text comes: by keys, or as a keyboard with dead keys types it, its accented
// letters committed by the input method.
enum class Typing { Keys, DeadKeys };

// One key pressed in the name box: either a typed text or a key.
struct GuardCase {
    QString text;
    int start;      // the caret, or the start of the selection
    int length = 0; // the selection's length
    QString typed = {};
    Qt::Key key = Qt::Key_unknown;
    QString expected = {};
    bool locked = false;
    Typing typing = Typing::Keys;
};

// Sets each case's text and selection in `box` (the control "Text1" of `window`), types or
// presses its key, and checks the text and the lock that follow.
void expectGuardCases(const forms::Form& window, forms::TextBox& box,
                      const std::vector<GuardCase>& cases);

// A key bound to one of QKeySequence's removing standard keys, pressed in the name box.
struct RemovalCase {
    QKeySequence::StandardKey key;
    QString text;
    int start;
    int length;
    bool refused; // else the key acts as it does in a line editor without a guard
    QString clipboard = QStringLiteral("abc"); // what a paste puts in
};

// Every binding of each case's standard key under the key bindings of every desktop, except the
// Delete key alone (the guard's own table covers it): a refused key leaves the text as it was,
// another acts as in a plain line editor. Returns the (standard key, binding) pairs pressed.
std::set<std::pair<int, QString>> expectRemovalCases(const forms::Form& window, forms::TextBox& box,
                                                     const std::vector<RemovalCase>& cases);

} // namespace support
