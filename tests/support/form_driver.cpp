/*
 * Drives the program's forms as a person would, using Qt Test's mouse and key events. Most actions
 * first pass through checkReachable. It looks the control up with findControl, then checks the
 * form's visibility and the widget's visibility and enabled state, so any refusal becomes a Google
 * Test failure that names form and control. The action then picks its widget with clickTarget,
 * keyTarget or focusControl. Window, focus and message-box queries read QApplication's top-level
 * widgets and focus widget directly. RuntimeProbe swaps the runtime's quit, launch and URL
 * callbacks for recorders that share their data with the probe through shared pointers.
 */
#include "support/form_driver.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextCharFormat>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/h_scroll_bar.h"
#include "forms/program_launcher.h"
#include "forms/runtime.h"
#include "support/mouse_gestures.h"

namespace support {
namespace {

// Formats the form and control for failure messages: form Main and control Ok give "Main.Ok".
QString where(const forms::Form& form, const QString& name) {
    return form.name() + QLatin1Char('.') + name;
}

} // namespace

// The widget that takes a click: a picture box's inside, otherwise the control's own widget.
QWidget* clickTarget(const forms::Control& control) {
    // A picture box with a container widget is clicked there. Every other kind, and a picture box
    // without a container, is clicked on its own widget.
    QWidget* inside = control.containerWidget();
    return inside != nullptr && control.kind() == forms::ControlClass::PictureBox
               ? inside
               : control.widget();
}

// The widget that takes keys: the control's focus proxy (a combo box's line), else its own.
QWidget* keyTarget(const forms::Control& control) {
    // focusedControlName matches the focus widget against this same choice, so the two stay in
    // step.
    QWidget* widget = control.widget();
    return widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
}

// A person clicks into a control before typing: its window becomes the active one and the
// control takes the focus (option buttons move the selection only from the focused button).
QWidget* focusControl(const forms::Control& control) {
    // The window is made active before setFocus, so the focus lands in an active window as it does
    // after a real click. MouseFocusReason tells the widget the focus came from the mouse.
    QWidget* target = keyTarget(control);
    QApplication::setActiveWindow(target->window());
    target->setFocus(Qt::MouseFocusReason);
    return target;
}

// An unloaded form is reported without asking for the control. A missing name is reported too, and
// the null from form.control is passed on.
forms::Control* findControl(const forms::Form& form, const QString& name) {
    if (!form.isLoaded()) {
        ADD_FAILURE() << "window " << qPrintable(form.name()) << " is not loaded (looking for "
                      << qPrintable(name) << ")";
        return nullptr;
    }
    forms::Control* control = form.control(name);
    if (control == nullptr) {
        ADD_FAILURE() << "window " << qPrintable(form.name()) << " has no control "
                      << qPrintable(name);
    }
    return control;
}

bool checkReachable(const forms::Form& form, const QString& name) {
    const forms::Control* control = findControl(form, name);
    if (control == nullptr) {
        return false;
    }
    // Checks run from the window inward, so the first obstacle found is the one reported. The
    // widget's isVisible and isEnabled already take hidden or disabled ancestors into account.
    if (!form.isVisible()) {
        ADD_FAILURE() << "window " << qPrintable(form.name()) << " is not visible, so "
                      << qPrintable(where(form, name)) << " cannot be used";
        return false;
    }
    if (!control->widget()->isVisible()) {
        ADD_FAILURE() << qPrintable(where(form, name)) << " is not visible";
        return false;
    }
    if (!control->widget()->isEnabled()) {
        ADD_FAILURE() << qPrintable(where(form, name))
                      << " is disabled (itself or through its container)";
        return false;
    }
    return true;
}

bool click(const forms::Form& form, const QString& name) {
    if (!checkReachable(form, name)) {
        return false;
    }
    // form.control(name) is not null here, because checkReachable has just found it.
    QWidget* target = clickTarget(*form.control(name));
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    return true;
}

bool clickAt(const forms::Form& form, const QString& name, QPoint point) {
    if (!checkReachable(form, name)) {
        return false;
    }
    // The point is in the click target's coordinates, so for a picture box it is measured inside
    // its container.
    QTest::mouseClick(clickTarget(*form.control(name)), Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

bool clickWindow(const forms::Form& form, QPoint point) {
    if (!form.isVisible()) {
        ADD_FAILURE() << "window " << qPrintable(form.name()) << " is not visible";
        return false;
    }
    // Only the form's visibility is checked, and the point is in form.window()'s coordinates.
    QTest::mouseClick(form.window(), Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

bool clickThroughWindow(const forms::Form& form, const QString& name, QPoint point) {
    if (!checkReachable(form, name)) {
        return false;
    }
    QWidget* control = form.control(name)->widget();
    QWidget* window = control->window();
    // Sending to the QWindow instead of the widget lets Qt pick the widget under the point, so a
    // control lying on top takes the click. The point is first mapped from control to window
    // coordinates: (5,5) in a control placed at (100,40) in the window becomes (105,45).
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, point));
    return true;
}

bool typeText(const forms::Form& form, const QString& name, const QString& text) {
    if (!checkReachable(form, name)) {
        return false;
    }
    // Hands off to the QWidget overload below, aimed at the key target that now has the focus.
    typeText(focusControl(*form.control(name)), text);
    return true;
}

// ASCII as Qt Test types it (a key and its character); Qt Test knows no other script, so any
// other character comes as a keyboard of its script sends it: the character without a key code.
void typeText(QWidget* target, const QString& text) {
    for (const QChar character : text) {
        // An accented letter such as U+00E9 takes the second branch: a press and a release that
        // carry its text under Key_unknown.
        if (character.unicode() < 0x80) {
            QTest::keyClick(target, character.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

bool sendInputMethodText(const forms::Form& form, const QString& name, const QString& commit,
                         const QString& preedit) {
    if (!checkReachable(form, name)) {
        return false;
    }
    QWidget* focused = focusControl(*form.control(name));
    // Shown underlined, with its cursor at its end, as input methods show a preedit.
    QTextCharFormat underlined;
    underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    // An empty preedit gives a zero-length format range and a cursor at 0. The Cursor attribute's
    // length of 1 makes that cursor visible.
    const int length = static_cast<int>(preedit.size());
    QInputMethodEvent event(preedit, {{QInputMethodEvent::TextFormat, 0, length, underlined},
                                      {QInputMethodEvent::Cursor, length, 1, QVariant()}});
    event.setCommitString(commit);
    QCoreApplication::sendEvent(focused, &event);
    return true;
}

bool typeWithDeadKeys(const forms::Form& form, const QString& name, const QString& text) {
    for (const QChar character : text) {
        // For U+00E9 the canonical decomposition is "e" plus a combining acute. mid(1) sends the
        // accent alone as the preedit, and a second event commits the whole letter. Characters
        // with no decomposition, or only a compatibility one, go through typeText. Each character
        // focuses the control again.
        const QString parts = character.decomposition();
        const bool accented = character.decompositionTag() == QChar::Canonical && parts.size() > 1;
        const bool typed = accented ? sendInputMethodText(form, name, {}, parts.mid(1)) &&
                                          sendInputMethodText(form, name, character)
                                    : typeText(form, name, character);
        if (!typed) {
            return false;
        }
    }
    return true;
}

bool chooseListItem(const forms::Form& form, const QString& name, int index) {
    if (!checkReachable(form, name)) {
        return false;
    }
    auto* combo = qobject_cast<QComboBox*>(form.control(name)->widget());
    if (combo == nullptr) {
        ADD_FAILURE() << qPrintable(where(form, name)) << " has no drop-down list";
        return false;
    }
    // The item is measured and clicked only after the popup's view is visible. The result is
    // whether the popup closed again within waitFor's default timeout, as a click on an item
    // closes it.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    if (!waitFor([&] { return view->isVisible(); })) {
        ADD_FAILURE() << "the drop-down list of " << qPrintable(where(form, name))
                      << " did not open";
        return false;
    }
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    return waitFor([&] { return !view->isVisible(); });
}

namespace {

// The list widget of a list control a person could use now, or nullptr after reporting why not.
QListWidget* reachableList(const forms::Form& form, const QString& control) {
    if (!checkReachable(form, control)) {
        return nullptr;
    }
    // Null comes back both when the control is unreachable and when its widget is no QListWidget.
    // Only the second case is reported here, since checkReachable reports the first.
    auto* list = qobject_cast<QListWidget*>(form.control(control)->widget());
    if (list == nullptr) {
        ADD_FAILURE() << qPrintable(where(form, control)) << " is not a list";
    }
    return list;
}

} // namespace

bool clickListItem(const forms::Form& form, const QString& control, const QString& item,
                   bool twice) {
    QListWidget* list = reachableList(form, control);
    if (list == nullptr) {
        return false;
    }
    // When several rows show the same text, only the first exact match is used. Scrolling comes
    // before measuring, so the centre point is taken where the row now lies.
    const QList<QListWidgetItem*> found = list->findItems(item, Qt::MatchExactly);
    if (found.isEmpty()) {
        ADD_FAILURE() << qPrintable(where(form, control)) << " does not show " << qPrintable(item);
        return false;
    }
    list->scrollToItem(found.front());
    const QPoint point = list->visualItemRect(found.front()).center();
    if (twice) {
        doubleClickAt(list->viewport(), point);
    } else {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }
    return true;
}

bool dragAcrossListItems(const forms::Form& form, const QString& control,
                         const QStringList& items) {
    QListWidget* list = reachableList(form, control);
    // An empty item list is refused without a report.
    if (list == nullptr || items.isEmpty()) {
        return false;
    }
    // Every row is found and measured before the button goes down, so a missing item fails before
    // any event is sent.
    std::vector<QPoint> points;
    for (const QString& item : items) {
        const QList<QListWidgetItem*> found = list->findItems(item, Qt::MatchExactly);
        if (found.isEmpty()) {
            ADD_FAILURE() << qPrintable(where(form, control)) << " does not show "
                          << qPrintable(item);
            return false;
        }
        points.push_back(list->visualItemRect(found.front()).center());
    }
    QWidget* viewport = list->viewport();
    // The moves start at the press point itself. Items A, B, C give a press on A, moves to A, B
    // and C, and a release on C.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, points.front());
    for (const QPoint point : points) {
        QTest::mouseMove(viewport, point);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, points.back());
    return true;
}

bool doubleClickListBlank(const forms::Form& form, const QString& control) {
    QListWidget* list = reachableList(form, control);
    if (list == nullptr) {
        return false;
    }
    const QRect inside = list->viewport()->rect();
    // Two pixels above the viewport's bottom edge, centred across it. A 200 by 200 viewport has
    // centre x 99 and bottom 199, giving (99,197). If a row covers that point, nothing is clicked.
    const QPoint point(inside.center().x(), inside.bottom() - 2);
    if (list->itemAt(point) != nullptr) {
        ADD_FAILURE() << qPrintable(where(form, control)) << " has no blank part below its rows";
        return false;
    }
    doubleClickAt(list->viewport(), point);
    return true;
}

bool pressKey(const forms::Form& form, const QString& name, Qt::Key key,
              Qt::KeyboardModifiers modifiers) {
    if (!checkReachable(form, name)) {
        return false;
    }
    // Focus first, so the key reaches the control's key target in its active window.
    QWidget* target = focusControl(*form.control(name));
    QTest::keyClick(target, key, modifiers);
    return true;
}

bool setScrollBar(const forms::Form& form, const QString& name, int value) {
    const auto* bar = findControl<forms::HScrollBar>(form, name);
    if (bar == nullptr) {
        return false;
    }
    // Starts from whichever end is nearer, and a tie starts from min. With min 0, max 100 and
    // value 70: 70 > 30, so End, then (100-70)/10 = 3 Left presses for a small change of 10. The
    // division rounds the count down. The max(1, …) keeps a small change of 0 from dividing by
    // zero.
    const bool fromMax = value - bar->min() > bar->max() - value;
    if (!pressKey(form, name, fromMax ? Qt::Key_End : Qt::Key_Home)) {
        return false;
    }
    const int steps =
        (fromMax ? bar->max() - value : value - bar->min()) / std::max(1, bar->smallChange());
    for (int i = 0; i < steps; ++i) {
        if (!pressKey(form, name, fromMax ? Qt::Key_Left : Qt::Key_Right)) {
            return false;
        }
    }
    return true;
}

// Only visibility is checked. Synchronous delivery handles the close before the call returns, so a
// test can check its effect right after.
bool pressCloseBox(const forms::Form& form) {
    if (!form.isVisible()) {
        ADD_FAILURE() << "window " << qPrintable(form.name()) << " is not visible";
        return false;
    }
    // Through the window system's queue, as a close box's message arrives: Qt refuses it there
    // for a window that a modal window blocks.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        form.window()->windowHandle());
    return true;
}

QStringList visibleWindowNames(const forms::Runtime& runtime) {
    QStringList names;
    // The order follows runtime.forms().
    for (const forms::Form* form : runtime.forms()) {
        if (form->isVisible()) {
            names.append(form->name());
        }
    }
    return names;
}

QString activeWindowName(const forms::Runtime& runtime) {
    const forms::Form* active = runtime.activeForm();
    // An empty QString when no form is active.
    return active != nullptr ? active->name() : QString();
}

forms::Form* ownerOf(const forms::Form& window) {
    // An unloaded window, one with no native window, or one with no transient parent gives a null
    // owner, and the result is nullptr. Otherwise the loop looks for the FormWindow whose native
    // window is that parent, so an owner that is no form window also gives nullptr.
    const QWindow* handle = window.isLoaded() ? window.window()->windowHandle() : nullptr;
    const QWindow* owner = handle != nullptr ? handle->transientParent() : nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* candidate = qobject_cast<forms::FormWindow*>(widget);
        if (owner != nullptr && candidate != nullptr && candidate->windowHandle() == owner) {
            return candidate->form();
        }
    }
    return nullptr;
}

QString focusedControlName(const forms::Form& form) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !form.isLoaded()) {
        return {};
    }
    for (const forms::Control* control : form.controls()) {
        // A combo box is named when its line edit has the focus. A focused widget that is no
        // control's key target gives "".
        if (keyTarget(*control) == focus) {
            return control->name();
        }
    }
    return {};
}

bool pressTab(bool backwards) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        ADD_FAILURE() << "nothing has the focus to press Tab in";
        return false;
    }
    // Shift+Tab arrives as Backtab with Shift held, as a keyboard sends it.
    QTest::keyClick(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    return true;
}

QMessageBox* openMessageBox() {
    QMessageBox* found = nullptr;
    int count = 0;
    // Every visible QMessageBox among top-level widgets is counted. Zero and several both fail, so
    // a test cannot act on one box while another is open.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible()) {
            found = box;
            ++count;
        }
    }
    if (count != 1) {
        ADD_FAILURE() << "expected one open message box, found " << count;
        return nullptr;
    }
    return found;
}

// Reports nothing, so it can serve as a waitFor condition.
bool noMessageBoxOpen() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible()) {
            return false;
        }
    }
    return true;
}

bool pressOk(QMessageBox* box) {
    // A null box has already been reported by openMessageBox, so nothing is added here.
    if (box == nullptr) {
        return false;
    }
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr || !ok->isVisible()) {
        ADD_FAILURE() << "the message box has no OK button";
        return false;
    }
    QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    return true;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    // qWaitFor checks the condition while processing events until it holds or the time runs out,
    // and returns the last result.
    return QTest::qWaitFor(condition, timeoutMs);
}

RuntimeProbe::RuntimeProbe(forms::Runtime& runtime) {
    // Each lambda captures a copy of its shared pointer, so the recorded data lives as long as the
    // runtime keeps the lambda, and the probe's accessors see every change. The launch recorder
    // reads programsStart_ at each call, so setProgramsStart applies to later launches. The URL
    // recorder reports success every time.
    runtime.setQuitAction([quits = quits_] { ++*quits; });
    runtime.launcher().setLaunch(
        [launches = launches_, start = programsStart_](const QString& commandLine) {
            launches->append(commandLine);
            return *start;
        });
    runtime.launcher().setOpenUrl([opened = openedUrls_](const QUrl& address) {
        opened->append(address);
        return true;
    });
}

} // namespace support
