#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <Qt>

class QMessageBox;
class QWidget;

namespace forms {
class Control;
class Form;
class Runtime;
} // namespace forms

// Drives the program's windows the way a person does: it finds a control by name, checks that
// the person could reach it (window visible, control visible and enabled), then clicks or types
// with Qt Test's events. Every failure is a test failure that names the window and the control.
namespace support {

// The control of that name of a loaded window, or nullptr after reporting a failure.
forms::Control* findControl(const forms::Form& form, const QString& name);
template <class T> T* findControl(const forms::Form& form, const QString& name);
// The control of that name and class, for tests that cannot go on without it: after reporting
// the failure it throws, which ends the test there.
template <class T> T& requireControl(const forms::Form& form, const QString& name);

// The widget that takes a click on the control (a picture box's inside, otherwise the control's
// own widget), and the one that takes its keys (its focus proxy, such as a combo box's line).
QWidget* clickTarget(const forms::Control& control);
QWidget* keyTarget(const forms::Control& control);
// Makes the control's window the active one and gives the control the focus, as a person's
// click into it before typing does; returns the widget that takes its keys.
QWidget* focusControl(const forms::Control& control);

// Whether a person could use the control now; reports a failure naming what stands in the way.
bool checkReachable(const forms::Form& form, const QString& name);

// A left click in the middle of the control, or at a point of it (pixels).
bool click(const forms::Form& form, const QString& name);
bool clickAt(const forms::Form& form, const QString& name, QPoint point);
// A left click on the window's own surface, at a point of its client area (pixels).
bool clickWindow(const forms::Form& form, QPoint point);
// A left click with the pointer over a point of the control (pixels), delivered to its window as
// the window system delivers it: whichever control lies on top at that point takes it.
bool clickThroughWindow(const forms::Form& form, const QString& name, QPoint point);

// Opens a combo box's drop-down list and clicks the item at that index.
bool chooseListItem(const forms::Form& form, const QString& name, int index);
// Clicks the row of a list (a file or directory list) that shows the item, scrolled into view
// first; twice, a double click as the window system delivers one.
bool clickListItem(const forms::Form& form, const QString& control, const QString& item,
                   bool twice = false);
// Presses the left button on the row of a list that shows the first item, drags the pointer
// across the rows of the others with the button held and releases it on the last one.
bool dragAcrossListItems(const forms::Form& form, const QString& control, const QStringList& items);
// Double-clicks the blank part of a list, below its last row, as the window system delivers a
// double click.
bool doubleClickListBlank(const forms::Form& form, const QString& control);

// Gives the control the focus and types the text, one key for each character.
bool typeText(const forms::Form& form, const QString& name, const QString& text);
// Types the text into the widget as it stands (no focus given), one key for each character, of
// any script.
void typeText(QWidget* target, const QString& text);
// Gives the control the focus and sends it one event as the platform's input context sends it to
// the focused editor: the text an input method commits (a letter made with a dead key or
// Compose), the preedit it shows until then, or both.
bool sendInputMethodText(const forms::Form& form, const QString& name, const QString& commit,
                         const QString& preedit = {});
// Gives the control the focus and types the text as a keyboard with dead keys does: a letter
// with an accent comes from the input method, its accent shown as the preedit and then the
// letter committed; any other character is typed by its key.
bool typeWithDeadKeys(const forms::Form& form, const QString& name, const QString& text);
// Gives the control the focus and presses one key.
bool pressKey(const forms::Form& form, const QString& name, Qt::Key key,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Moves a horizontal scroll bar to a value with the keys, as a person does: Home or End, whichever
// end is nearer, then an arrow key for each small change. False at the first key that fails.
bool setScrollBar(const forms::Form& form, const QString& name, int value);

// The close box of a window, as the window system sends it.
bool pressCloseBox(const forms::Form& form);

// The names of the runtime's visible windows, in the order the runtime made them.
QStringList visibleWindowNames(const forms::Runtime& runtime);
// The name of the runtime's active window, or "" when none is.
QString activeWindowName(const forms::Runtime& runtime);

// The window of the program that the window is a dialog of (its native window is transient for
// that one's), or nullptr for a window of its own.
forms::Form* ownerOf(const forms::Form& window);

// The name of the window's control that has the keyboard focus, or "" when none has it.
QString focusedControlName(const forms::Form& form);
// Presses Tab (or Shift+Tab) where the focus is, as a person moves through a window; false
// when nothing has the focus.
bool pressTab(bool backwards = false);

// The message box that is open now (exactly one), or nullptr after reporting a failure.
QMessageBox* openMessageBox();
bool noMessageBoxOpen();
// Presses the box's OK button with the mouse.
bool pressOk(QMessageBox* box);

// Waits for a condition, processing events; never a fixed sleep.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Replaces the runtime's quit action, program launch and default-browser service with
// recorders, so that a test sees the program end without quitting the test process and no real
// program or browser ever starts.
class RuntimeProbe final {
public:
    explicit RuntimeProbe(forms::Runtime& runtime);

    int quits() const { return *quits_; }
    const QStringList& launches() const { return *launches_; }
    // The addresses handed to the desktop's default browser.
    const QList<QUrl>& openedUrls() const { return *openedUrls_; }
    // Whether a launched program starts (the default) or cannot be started, as when it is
    // missing; launches are recorded either way.
    void setProgramsStart(bool start) { *programsStart_ = start; }

private:
    std::shared_ptr<int> quits_ = std::make_shared<int>(0);
    std::shared_ptr<QStringList> launches_ = std::make_shared<QStringList>();
    std::shared_ptr<QList<QUrl>> openedUrls_ = std::make_shared<QList<QUrl>>();
    std::shared_ptr<bool> programsStart_ = std::make_shared<bool>(true);
};

} // namespace support

#include "support/form_driver_impl.h"
#include "support/qt_printers.h"
