/*
 * Drives the wizard program as a random person would. Each step() first notes which dialog
 * deliveries are pending. It then takes one action on a message box, a popup or a window: a click,
 * a key, typed or pasted text, a context menu or a close box. It lets events run and checks the
 * program's promises. The engine is seeded and controls are sorted by name, so a seed replays the
 * same actions. The checks cover which windows show together and which is active under modal
 * levels, whether option buttons agree with the record's choices, and whether a box's text changed
 * only where input was aimed or the program may write it. When the program ends, a new run starts
 * with a randomly picked key scheme. Reached windows, runs, saves and the highest level count add
 * up across runs.
 */
#include "random_walk.h"

#include <algorithm>
#include <array>
#include <iostream>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTime>

#include "app/wizard_app.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/control.h"
#include "forms/dir_list_box.h"
#include "forms/file_list_box.h"
#include "forms/form.h"
#include "forms/h_scroll_bar.h"
#include "forms/option_button.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "state/dialog_deliveries.h"
#include "state/wizard_state.h"
#include "support/form_driver.h"
#include "support/key_schemes.h"
#include "support/mouse_gestures.h"
#include "wizard/step_window.h"

namespace {

// Passed to every WizardApp the walk creates, so each run receives the same moment rather than one
// that changes between runs.
QDateTime fixedMoment() {
    return QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7));
}

// note keeps only this many entries for a failure report, dropping the oldest first.
constexpr int RecentActions = 20;
// A step, the URL constructor and the local-file picker; or the completion window, products,
// the feature menu and a feature window: never more than four levels at once.
constexpr int MaxLevels = 4;

// The choice number that each step window's options stand for, in option order.
struct ChoiceRow {
    const char* window;
    // Member of the record holding the stored number: 0 when no listed option is on, i + 1 when
    // the i-th listed option is the last one on.
    state::Value state::WizardState::*field;
    // Option control names in order; checkChoices reads their values through forms::OptionButton.
    std::vector<const char*> options;
    // The step stores its answer only when it is left, so the number agrees while it is hidden.
    bool storedOnLeaving = false;
};

// Built once on first use; Form4 is the only row whose answer is stored on leaving, so its check
// is skipped while it shows.
const std::vector<ChoiceRow>& choiceRows() {
    using S = state::WizardState;
    static const std::vector<ChoiceRow> rows = {
        {"Form2", &S::BackgroundChoice, {"Option1", "Option2"}},
        {"Form3", &S::HeadingChoice, {"Option1", "Option2"}},
        {"Form4", &S::RuleChoice, {"Option1", "Option2"}, true},
        {"Form5", &S::AlignChoice, {"Option1", "Option2", "Option3"}},
        {"Form55", &S::LinkChoice, {"Option1", "Option2"}},
        {"Form6", &S::ImageChoice, {"Option1", "Option2"}},
        {"Form7", &S::MediaChoice, {"Option1", "Option2"}},
        {"Form8", &S::AuthorChoice, {"Option1", "Option2"}},
    };
    return rows;
}

// The step windows' address boxes that the URL constructor's deliveries fill.
struct UrlBox {
    const char* window;
    const char* box;
    // Index into the record's StepUrl and the number passed to takeStepUrl for this box.
    int step;
};
// Used by programMayWrite: a change to one of these boxes passes only if it equals the record's
// StepUrl of its step.
constexpr std::array<UrlBox, 5> UrlBoxes = {{
    {"Form2", "Text1", 1},
    {"Form3", "Text2", 2},
    {"Form55", "Text1", 5},
    {"Form6", "Text1", 6},
    {"Form7", "Text1", 7},
}};

// The texts the URL constructor's Text1 may take from the program itself; the last, empty entry
// lets the program clear the box.
const QStringList& protocols() {
    static const QStringList list = {
        QStringLiteral("http://"),   QStringLiteral("ftp://"),
        QStringLiteral("mailto:"),   QStringLiteral("gopher://"),
        QStringLiteral("telnet://"), QStringLiteral("news:"),
        QStringLiteral("wais://"),   QStringLiteral("file://localhost/"),
        QStringLiteral("file:///"),  QString()};
    return list;
}

// A key press with its modifiers, and the name the notes log for it.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// pressKey picks from these uniformly: navigation and editing keys, common editing shortcuts with
// their modifier variants, and two plain characters.
const std::vector<Key>& keys() {
    static const std::vector<Key> list = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Keypad Enter"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
        {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_K, Qt::ControlModifier, "Ctrl+K"},
        {Qt::Key_U, Qt::ControlModifier, "Ctrl+U"},
        {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
        {Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete"},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
        {Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert"},
        {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
        {Qt::Key_D, Qt::ControlModifier, "Ctrl+D"},
        {Qt::Key_H, Qt::ControlModifier, "Ctrl+H"},
        {Qt::Key_W, Qt::ControlModifier, "Ctrl+W"},
        {Qt::Key_Backspace, Qt::AltModifier, "Alt+Backspace"},
        {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
        {Qt::Key_F4, Qt::NoModifier, "F4"},
        {Qt::Key_A, Qt::NoModifier, "a"},
        {Qt::Key_Period, Qt::NoModifier, "."},
    };
    return list;
}

// Texts a person types, one key a character.
const QStringList& typedTexts() {
    // Includes markup, non-ASCII letters, a relative path and a single character, all typed
    // through support::typeText.
    static const QStringList list = {
        QStringLiteral("hello"),
        QStringLiteral("My Home Page"),
        QStringLiteral("#FF8000"),
        QStringLiteral("example.com"),
        QStringLiteral("pic.jpg"),
        QStringLiteral("42"),
        QStringLiteral("page.htm"),
        QStringLiteral("a b  c"),
        QStringLiteral("<b>&amp;</b>"),
        QStringLiteral("Gr\u00fc\u00dfe \u00e9t\u00e9"),
        QStringLiteral("\u65e5\u672c\u8a9e \u0394\u03b5\u03bb\u03c4\u03b1"),
        QStringLiteral("../up.htm"),
        QStringLiteral("x"),
    };
    return list;
}

// Clipboard contents with everything a text can hold.
QString pastedText(int which) {
    // Cases 0 to 5 give mixed line breaks, 3000 characters, unusual Unicode, embedded NULs, tabs
    // and spaces, and a URL ending in CRLF; any other number gives an empty clipboard.
    switch (which) {
    case 0:
        return QStringLiteral("one\r\ntwo\nthree\rfour\n\rfive\r\n");
    case 1:
        return QString(3000, QLatin1Char('w'));
    case 2:
        return QStringLiteral("\u4e2d\u6587 \U0001F600 \u2028\u2029 \uFDD0 caf\u00e9");
    case 3: {
        QString text = QStringLiteral("nul");
        text.append(QChar(0));
        text.append(QStringLiteral("inside"));
        text.append(QChar(0));
        return text;
    }
    case 4:
        return QStringLiteral("\t tabbed\tline ");
    case 5:
        return QStringLiteral("http://example.com/a b.htm\r\n");
    default:
        return QString();
    }
}
// pick(PastedTexts) yields 0 to 6, so the empty default case comes up one paste in seven.
constexpr int PastedTexts = 7;

// Builds the "Window.Control" label the notes use; a null control stands for the window itself.
QString describeWidget(const forms::Form& window, const forms::Control* control) {
    return window.name() + QLatin1Char('.') +
           (control != nullptr ? control->name() : QStringLiteral("<window>"));
}

// A text as a failure message shows it: at most 80 characters, line breaks and NULs escaped.
QString readable(const QString& text) {
    // The cut comes before escaping, so 80 line breaks would show as 160 characters.
    QString shown = text.left(80);
    shown.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    shown.replace(QChar(u'\0'), QLatin1String("\\0"));
    return shown;
}

// Whether the control is a box a person types into (a text box, a combo box's own text), and
// its text.
bool textOf(const forms::Control* control, QString* text) {
    // TextBox is tried before ComboBox; any other control gives false and leaves text untouched.
    if (const auto* box = qobject_cast<const forms::TextBox*>(control)) {
        *text = box->text();
        return true;
    }
    if (const auto* combo = qobject_cast<const forms::ComboBox*>(control)) {
        *text = combo->text();
        return true;
    }
    return false;
}

// Goes by the kind the control reports, not its class; callers use it to decide whether an action
// aims at a box.
bool isBox(const forms::Control* control) {
    return control->kind() == forms::ControlClass::TextBox ||
           control->kind() == forms::ControlClass::ComboBox;
}

// The innermost control that holds the widget (a box, not the frame around it).
const forms::Control* controlOf(const forms::Form& window, const QWidget* widget) {
    // Among controls whose widget is or contains the given widget, keeps the deepest: a match
    // replaces found only when found's widget is its ancestor. A box inside a frame matches both,
    // and the box wins in either listing order; null when nothing matches.
    const forms::Control* found = nullptr;
    for (forms::Control* control : window.controls()) {
        const QWidget* own = control->widget();
        if ((widget == own || own->isAncestorOf(widget)) &&
            (found == nullptr || found->widget()->isAncestorOf(own))) {
            found = control;
        }
    }
    return found;
}

} // namespace

// Members are built in declaration order and destroyed in reverse, so the key scheme object
// outlives the app, and the probe is built on that app's runtime.
struct RandomWalk::Program {
    explicit Program(support::KeyScheme scheme)
        : keys(scheme) {}

    // Each run of the program under one desktop's key bindings.
    support::ScopedKeyScheme keys;
    app::WizardApp app{&fixedMoment};
    support::RuntimeProbe probe{app.runtime()};
};

// root_ is cleaned once so inside() compares cleaned paths with it. Setting KALMORA_RANDOM_TRACE
// to anything echoes every note to stderr. The first run starts here and draws the first random
// number for its key scheme.
RandomWalk::RandomWalk(std::uint64_t seed, const QString& root)
    : random_(seed)
    , root_(QDir::cleanPath(root))
    , trace_(qEnvironmentVariableIsSet("KALMORA_RANDOM_TRACE")) {
    startProgram();
}

RandomWalk::~RandomWalk() = default;

// The old run is destroyed and its deferred deletes flushed before the new one is built, so no
// object of it survives. The text memory, fresh marks and visit counts belong to a run and are
// cleared with it.
void RandomWalk::startProgram() {
    program_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    texts_.clear();
    freshlyLoaded_.clear();
    timeSpent_.clear();
    const std::vector<support::KeyScheme>& schemes = support::allKeySchemes();
    // Drawn from the seeded engine, so the sequence of schemes replays with the seed.
    const support::KeyScheme scheme = schemes[std::size_t(pick(int(schemes.size())))];
    note(QStringLiteral("a new program starts, with the %1 key bindings")
             .arg(QLatin1String(support::nameOf(scheme))));
    program_ = std::make_unique<Program>(scheme);
    ++runs_;
    // Connected before start(), so forms loaded during start-up are already marked fresh.
    // Unloading a form forgets its remembered box texts, so its next load starts over. Each form
    // is the connection's context, so the lambdas go with it.
    for (forms::Form* form : program_->app.runtime().forms()) {
        QObject::connect(form, &forms::Form::loaded, form,
                         [this, form] { freshlyLoaded_.insert(form); });
        QObject::connect(form, &forms::Form::unloaded, form, [this, form] {
            freshlyLoaded_.remove(form);
            for (auto it = texts_.begin(); it != texts_.end();) {
                it = it.key().first == form ? texts_.erase(it) : std::next(it);
            }
        });
    }
    program_->app.start();
}

// Uniform over 0 to count - 1; count must be at least 1.
int RandomWalk::pick(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

// Every call draws from the engine, so adding or removing a chance() call shifts every later
// choice of a seed.
bool RandomWalk::chance(double probability) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < probability;
}

// Numbered with the current action count, so several notes made during one step share a number.
void RandomWalk::note(const QString& action) {
    recent_.append(QStringLiteral("#%1 %2").arg(actions_).arg(action));
    if (trace_) {
        std::cerr << qPrintable(recent_.last()) << std::endl;
    }
    // Trimmed after appending, so the list never holds more than RecentActions entries.
    if (recent_.size() > RecentActions) {
        recent_.removeFirst();
    }
}

QStringList RandomWalk::recentActions() const {
    return recent_;
}

QStringList RandomWalk::reachedWindows() const {
    // Sorted so the summary lists windows in the same order whatever the set's order.
    QStringList names(reached_.begin(), reached_.end());
    names.sort();
    return names;
}

// Stores the message and returns false, so checks can end with return fail(...).
bool RandomWalk::fail(const QString& what) {
    failure_ = what;
    return false;
}

// True for the root itself or any path below it. Cleaning first folds "." and "..", so
// root/pictures/../.. is judged by where it leads. The added slash keeps a sibling such as root2
// from matching root.
bool RandomWalk::inside(const QString& path) const {
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    return clean == root_ || clean.startsWith(root_ + QLatin1Char('/'));
}

// Worked out here rather than asked of the program: a visible, enabled control of a visible
// window takes input while no message box is open and no other window is modal over its own.
bool RandomWalk::takesInput(const forms::Form& window, const QWidget* target) const {
    // A null top means no window is modal, so any visible window qualifies.
    const forms::Form* top = program_->app.runtime().topModalForm();
    return window.isVisible() && target->isVisible() && target->isEnabled() &&
           support::noMessageBoxOpen() && (top == nullptr || top == &window);
}

// Whether a chooser's OK would stay inside the root. The name may hold no separator. The listed
// directory and directory/name must both be inside, and the name must not resolve to the root
// itself, as an empty name or "." does while the list shows the root. A window without Dir1 or
// Text1 counts as staying inside.
bool RandomWalk::chooserStaysInside(const forms::Form& window) const {
    const auto* directories = qobject_cast<forms::DirListBox*>(window.control("Dir1"));
    const auto* name = qobject_cast<forms::TextBox*>(window.control("Text1"));
    if (directories == nullptr || name == nullptr) {
        return true;
    }
    const QString file = name->text();
    return !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')) &&
           inside(directories->path()) && inside(directories->path() + QLatin1Char('/') + file) &&
           QDir::cleanPath(directories->path() + QLatin1Char('/') + file) != root_;
}

// The widget's own visibility includes its ancestors', so controls of a hidden window drop out
// too.
std::vector<forms::Control*> RandomWalk::usableControls(const forms::Form& window) const {
    std::vector<forms::Control*> usable;
    for (forms::Control* control : window.controls()) {
        const forms::ControlClass kind = control->kind();
        // The drive list would lead out of the root directory; lines take no input.
        if (kind == forms::ControlClass::DriveListBox || kind == forms::ControlClass::Line) {
            continue;
        }
        if (control->widget()->isVisible() && control->widget()->isEnabled()) {
            usable.push_back(control);
        }
    }
    // A stable order, so that a seed replays the same walk.
    std::sort(usable.begin(), usable.end(), [](const forms::Control* a, const forms::Control* b) {
        return a->name() < b->name();
    });
    return usable;
}

// Maps a widget back to a text box: finds the loaded form whose top-level window holds it, then
// the innermost control there. Null for a null widget, an unmatched window, or an innermost
// control that is not a TextBox.
forms::TextBox* RandomWalk::boxOf(QWidget* widget) const {
    if (widget == nullptr) {
        return nullptr;
    }
    for (forms::Form* form : program_->app.runtime().forms()) {
        if (form->isLoaded() && form->window() != nullptr && form->window() == widget->window()) {
            return qobject_cast<forms::TextBox*>(
                const_cast<forms::Control*>(controlOf(*form, widget)));
        }
    }
    return nullptr;
}

// One action and its checks. Returns false only when a check fails, with the message in failure().
// When the action ended the program, a new run starts and is checked before the walk goes on.
bool RandomWalk::step() {
    ++actions_;
    forms::Runtime& runtime = program_->app.runtime();
    // Deliveries waiting before the action; a copy tells without taking them.
    {
        // The take calls consume deliveries, so they run on a copy and leave the program's own
        // deliveries as they were; programMayWrite compares these flags with what remains after
        // the action.
        state::DialogDeliveries peek = program_->app.deliveries();
        colorPending_ = peek.takeColorCode();
        urlsPending_.clear();
        for (const int number : state::StepUrls::Steps) {
            if (peek.takeStepUrl(number)) {
                urlsPending_.insert(number);
            }
        }
    }
    // Reset every step; the act functions set them when they aim at a window or a box.
    targetWindow_ = nullptr;
    aimedBox_ = {};
    aimedBoxTakesInput_ = false;
    // Only a change from hidden to shown counts as a save, so a completion window that stays open
    // is not counted twice.
    const bool completionBefore = program_->app.window(QStringLiteral("Form9")).isVisible();
    act();
    // Events queued by the action run, and deleted objects go, before anything is checked.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!runtime.hasEnded() && !completionBefore &&
        program_->app.window(QStringLiteral("Form9")).isVisible()) {
        ++saves_;
        // The page is on the disk, inside the root directory.
        const QString saved = program_->app.state().FilePath;
        if (!inside(saved) || !QFileInfo(saved).isFile()) {
            return fail(QStringLiteral("the completion window shows, but the page is not at %1")
                            .arg(saved));
        }
    }
    if (!check()) {
        return false;
    }
    // check() has already recorded the ended run's visible windows as reached before the restart
    // replaces the run.
    if (runtime.hasEnded()) {
        note(QStringLiteral("the program ended"));
        startProgram();
        return check();
    }
    return true;
}

// Open message boxes get the action four times in five. Otherwise an open popup gets it. Failing
// both, the active window gets it, or a random visible one.
void RandomWalk::act() {
    forms::Runtime& runtime = program_->app.runtime();
    if (!runtime.openMessageBoxes().empty() && chance(0.8)) {
        actOnMessageBox();
        return;
    }
    // A popup grabs input, so while one is open the action goes to it.
    if (QApplication::activePopupWidget() != nullptr) {
        actOnPopup();
        return;
    }
    std::vector<forms::Form*> visible;
    for (forms::Form* form : runtime.forms()) {
        if (form->isVisible()) {
            visible.push_back(form);
        }
    }
    if (visible.empty()) {
        note(QStringLiteral("no window visible: wait"));
        return;
    }
    forms::Form* window = runtime.activeForm();
    // Now and then a window that is not the active one, whose input the program must refuse
    // while a window is modal over it.
    if (window == nullptr || !window->isVisible() || chance(0.05)) {
        window = visible[std::size_t(pick(int(visible.size())))];
    }
    actOnWindow(*window);
}

// Works on the first open box: OK with probability 0.8. Otherwise a close event with 0.2 × 0.3 =
// 0.06. The remaining 0.14 is split evenly between Escape and Enter.
void RandomWalk::actOnMessageBox() {
    QMessageBox* box = program_->app.runtime().openMessageBoxes().front();
    if (chance(0.8)) {
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        note(QStringLiteral("message box \"%1\": OK").arg(box->text().left(40)));
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    } else if (chance(0.3)) {
        note(QStringLiteral("message box: close box"));
        // The close event is sent straight to the box, as a press on its close box would deliver
        // it.
        QCloseEvent close;
        QApplication::sendEvent(box, &close);
    } else {
        const bool escape = chance(0.5);
        note(QStringLiteral("message box: %1").arg(escape ? "Escape" : "Enter"));
        QTest::keyClick(box, escape ? Qt::Key_Escape : Qt::Key_Return);
    }
}

void RandomWalk::actOnPopup() {
    QWidget* popup = QApplication::activePopupWidget();
    // popupWindow_ was set by the action that opened the popup, so the checks treat this step as
    // aimed at that window.
    targetWindow_ = popupWindow_;
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
        // A text box's own menu: its entries edit the box that opened it.
        std::vector<QAction*> entries;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible()) {
                entries.push_back(action);
            }
        }
        // With no visible entries, or one time in five, the menu is left with Escape.
        if (!entries.empty() && chance(0.8)) {
            QAction* action = entries[std::size_t(pick(int(entries.size())))];
            // popupBox_ was recorded when the menu opened, so a change to that box after the click
            // is expected.
            aimedBox_ = popupBox_;
            aimedBoxTakesInput_ = true;
            note(QStringLiteral("context menu: \"%1\"").arg(action->text()));
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(action).center());
        } else {
            note(QStringLiteral("context menu: Escape"));
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    } else {
        // Any other popup is taken as a combo box's drop-down; its item view is looked up among
        // the popup's children.
        auto* view = popup->findChild<QAbstractItemView*>();
        if (view != nullptr && view->model() != nullptr && view->model()->rowCount() > 0 &&
            chance(0.6)) {
            const int row = pick(view->model()->rowCount());
            const QRect rect = view->visualRect(view->model()->index(row, 0));
            aimedBox_ = popupBox_;
            aimedBoxTakesInput_ = true;
            note(QStringLiteral("drop-down list: item %1").arg(row));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        } else {
            note(QStringLiteral("drop-down list: Escape"));
            QTest::keyClick(view != nullptr ? static_cast<QWidget*>(view) : popup, Qt::Key_Escape);
        }
    }
    // Closed directly if the click or key left it open, so the next step does not act on a stale
    // popup.
    if (QApplication::activePopupWidget() == popup) {
        popup->close();
    }
}

// Only text boxes, not combo boxes, get a context menu here; without a usable one the step presses
// a key instead.
void RandomWalk::openContextMenu(forms::Form& window) {
    std::vector<forms::Control*> boxes;
    for (forms::Control* control : usableControls(window)) {
        if (control->kind() == forms::ControlClass::TextBox) {
            boxes.push_back(control);
        }
    }
    if (boxes.empty()) {
        pressKey(window);
        return;
    }
    forms::Control& box = *boxes[std::size_t(pick(int(boxes.size())))];
    QWidget* target = box.widget();
    // A scroll area handles context menus on its viewport, so the event goes there.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {
        target = area->viewport();
    }
    // Remembered for actOnPopup, which acts on the menu in the next step.
    popupWindow_ = &window;
    popupBox_ = {&window, box.name()};
    note(describeWidget(window, &box) + QStringLiteral(": context menu"));
    const QPoint point = target->rect().center();
    // A mouse-reason event at the centre, delivered synchronously.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, target->mapToGlobal(point));
    QApplication::sendEvent(target, &event);
}

// Picks the kind of action by weight: click 53 (cases 0 and 1), key 30, typing 10, paste 5,
// context menu 3, and close box as case 5. The close weight grows with visits to the window.
void RandomWalk::actOnWindow(forms::Form& window) {
    targetWindow_ = &window;
    const std::vector<forms::Control*> controls = usableControls(window);
    // A window with little to use is mostly left by its close box (the tour's feature windows).
    const bool onlyToLookAt =
        std::none_of(controls.begin(), controls.end(), [](const forms::Control* control) {
            const forms::ControlClass kind = control->kind();
            return kind != forms::ControlClass::Label && kind != forms::ControlClass::Image &&
                   kind != forms::ControlClass::PictureBox && kind != forms::ControlClass::Frame;
        });
    // The longer a person stays with a window, the likelier they close it (the tour's menus).
    const double closeWeight = (onlyToLookAt ? 40.0 : 0.4) + ++timeSpent_[&window] / 100.0;
    // On a first visit to a window with buttons, the close weight is 0.4 + 1/100 = 0.41, so the
    // close chance is 0.41/101.41, about 0.4%. A window with only labels, images, picture boxes or
    // frames, or with no usable controls at all, gets 40.01/141.01, about 28%.
    const std::array<double, 7> weights = {45, 8, 30, 10, 5, closeWeight, 3};
    std::discrete_distribution<int> kind(weights.begin(), weights.end());
    switch (kind(random_)) {
    case 0:
    case 1: {
        if (controls.empty()) {
            note(describeWidget(window, nullptr) + QStringLiteral(": click on the surface"));
            support::clickWindow(window, QPoint(3, 3));
            return;
        }
        // Buttons are what a person clicks most, "Next>>" most of all.
        std::vector<double> controlWeights;
        for (const forms::Control* control : controls) {
            double weight = control->kind() == forms::ControlClass::CommandButton  ? 4.0
                            : control->kind() == forms::ControlClass::OptionButton ? 2.0
                                                                                   : 1.0;
            // Command2 of a step window gets weight 6. Other buttons get 4, option buttons 2, and
            // everything else 1.
            if (qobject_cast<const wizard::StepWindow*>(&window) != nullptr &&
                control->name() == QLatin1String("Command2")) {
                weight = 6.0;
            }
            controlWeights.push_back(weight);
        }
        std::discrete_distribution<int> which(controlWeights.begin(), controlWeights.end());
        // One click in about seven (15%) is a double click.
        click(window, *controls[std::size_t(which(random_))], chance(0.15));
        return;
    }
    case 2:
        pressKey(window);
        return;
    case 3:
        typeInto(window, false);
        return;
    case 4:
        typeInto(window, true);
        return;
    case 6:
        openContextMenu(window);
        return;
    // Case 5, the close weight, lands here.
    default:
        closeBox(window);
        return;
    }
}

// Chooses the point and the kind of click from the control's kind. Clicks that could lead outside
// the root are turned into single clicks or skipped.
void RandomWalk::click(forms::Form& window, forms::Control& control, bool twice) {
    // The two windows whose Command1 is guarded by chooserStaysInside.
    const bool chooser =
        window.name() == QLatin1String("htmlsave") || window.name() == QLatin1String("Form11");
    QWidget* target = support::clickTarget(control);
    QPoint point = target->rect().center();
    QString what = describeWidget(window, &control);
    switch (control.kind()) {
    case forms::ControlClass::OptionButton:
    case forms::ControlClass::CheckBox:
        // On the mark, where a person clicks.
        point = QPoint(7, target->height() / 2);
        break;
    case forms::ControlClass::HScrollBar:
        // x is uniform over the bar's width; max(1, …) keeps pick valid for a bar of zero width.
        point = QPoint(pick(std::max(1, target->width())), target->height() / 2);
        what += QStringLiteral(" at x=%1").arg(point.x());
        if (!twice && chance(0.3)) {
            // A drag of the thumb, or from wherever the press lands, to another place.
            const QPoint to(pick(std::max(1, target->width())), target->height() / 2);
            note(what + QStringLiteral(": drag to x=%1").arg(to.x()));
            // A press, then a move event with the left button held, then a release, so the bar
            // sees one drag rather than two clicks.
            QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, point);
            QMouseEvent move(QEvent::MouseMove, QPointF(to), target->mapToGlobal(QPointF(to)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
            QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
            return;
        }
        break;
    case forms::ControlClass::ComboBox:
        // Mostly on the arrow, which opens the list; else into the box's text.
        if (chance(0.7)) {
            // Six pixels in from the right edge, where the arrow is.
            point = QPoint(target->width() - 6, target->height() / 2);
            what += QStringLiteral(" arrow");
        }
        break;
    case forms::ControlClass::FileListBox:
    case forms::ControlClass::DirListBox: {
        // The static_cast relies on file and directory list widgets being QListWidgets.
        const auto* list = static_cast<const QListWidget*>(control.widget());
        if (list->count() == 0) {
            break;
        }
        // A person clicks an item by what it shows: the first row that shows the picked one's.
        const QString item = list->item(pick(list->count()))->text();
        // findItems finds at least the picked item itself, so front() always has an item.
        // Duplicate texts resolve to their first row.
        const int row = list->row(list->findItems(item, Qt::MatchExactly).front());
        if (control.kind() == forms::ControlClass::DirListBox && twice &&
            !inside(static_cast<forms::DirListBox&>(control).list(row))) {
            twice = false; // the walk never opens a directory outside the root
        }
        note(what + QStringLiteral(" item %1").arg(row) +
             (twice ? QStringLiteral(": double click") : QStringLiteral(": click")));
        // clickListItem is given the item's text rather than its row, matching how the row was
        // chosen.
        support::clickListItem(window, control.name(), item, twice);
        return;
    }
    case forms::ControlClass::CommandButton:
        // Command1 of a chooser is skipped, with a note, when the named file would lie outside the
        // root.
        if (chooser && control.name() == QLatin1String("Command1") && !chooserStaysInside(window)) {
            note(what + QStringLiteral(": not clicked, the file would lie outside the root"));
            return;
        }
        break;
    default:
        break;
    }
    // Remembered before the click, which may open the drop-down that actOnPopup handles in the
    // next step.
    if (control.kind() == forms::ControlClass::ComboBox) {
        popupWindow_ = &window;
        popupBox_ = {&window, control.name()};
    }
    if (isBox(&control)) {
        aimedBox_ = {&window, control.name()};
        // takesInput is judged before the click. A box under a modal window is therefore not
        // expected to change, and checkTexts fails if it does.
        aimedBoxTakesInput_ = takesInput(window, target);
    }
    note(what + (twice ? QStringLiteral(": double click") : QStringLiteral(": click")));
    if (twice) {
        support::doubleClickAt(target, point);
    } else {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
    }
}

// The target is the window's focus widget half the time. Otherwise it is a random usable control,
// focused only where the runtime accepts input, and failing both the window itself. Keys that
// could lead out of the root are swapped for Tab.
void RandomWalk::pressKey(forms::Form& window) {
    QWidget* target = nullptr;
    const std::vector<forms::Control*> controls = usableControls(window);
    if (chance(0.5) && window.window() != nullptr) {
        target = window.window()->focusWidget();
    }
    if (target == nullptr && !controls.empty()) {
        // A person clicks into a control before typing.
        const forms::Control& chosen = *controls[std::size_t(pick(int(controls.size())))];
        target = support::keyTarget(chosen);
        // Focus moves only where the program takes input, so a blocked window keeps its focus and
        // the key tests whether it is refused.
        if (program_->app.runtime().acceptsInput(target)) {
            support::focusControl(chosen);
        }
    }
    if (target == nullptr) {
        target = window.window();
    }
    Key key = keys()[std::size_t(pick(int(keys().size())))];
    // Null when the target is the window or lies in no control; then no key is swapped and no box
    // is aimed at.
    const forms::Control* control = controlOf(window, target);
    if (control != nullptr) {
        const forms::ControlClass kind = control->kind();
        // The drive list changes the drive with any key, the directory list opens its entry
        // with Enter: either could lead out of the root directory.
        if (kind == forms::ControlClass::DriveListBox ||
            (kind == forms::ControlClass::DirListBox &&
             (key.key == Qt::Key_Return || key.key == Qt::Key_Enter))) {
            key = {Qt::Key_Tab, Qt::NoModifier, "Tab"};
        }
        // Space and Enter press a focused button: the chooser's "OK" only with a safe file.
        const bool chooser =
            window.name() == QLatin1String("htmlsave") || window.name() == QLatin1String("Form11");
        if (chooser && kind == forms::ControlClass::CommandButton && !chooserStaysInside(window)) {
            key = {Qt::Key_Tab, Qt::NoModifier, "Tab"};
        }
        if (kind == forms::ControlClass::ComboBox) {
            popupWindow_ = &window; // Alt+Down and F4 open its list
            popupBox_ = {&window, control->name()};
        }
        if (isBox(control)) {
            aimedBox_ = {&window, control->name()};
            aimedBoxTakesInput_ = takesInput(window, target);
        }
    }
    note(describeWidget(window, control) + QStringLiteral(": key ") + QLatin1String(key.name));
    QTest::keyClick(target, key.key, key.modifiers);
}

// Picks a text or combo box and focuses it when the runtime accepts input there. It then pastes
// one of the clipboard texts with Ctrl+V, or types one text key by key. Without a box it presses a
// key instead.
void RandomWalk::typeInto(forms::Form& window, bool paste) {
    std::vector<forms::Control*> boxes;
    for (forms::Control* control : usableControls(window)) {
        if (control->kind() == forms::ControlClass::TextBox ||
            control->kind() == forms::ControlClass::ComboBox) {
            boxes.push_back(control);
        }
    }
    if (boxes.empty()) {
        pressKey(window);
        return;
    }
    forms::Control& control = *boxes[std::size_t(pick(int(boxes.size())))];
    QWidget* target = support::keyTarget(control);
    if (program_->app.runtime().acceptsInput(target)) {
        support::focusControl(control);
    }
    if (isBox(&control)) {
        aimedBox_ = {&window, control.name()};
        aimedBoxTakesInput_ = takesInput(window, target);
    }
    if (paste) {
        const int which = pick(PastedTexts);
        // Set even when the box refuses input, and it stays set for later Ctrl+V, Shift+Insert or
        // context-menu pastes.
        QGuiApplication::clipboard()->setText(pastedText(which));
        note(describeWidget(window, &control) + QStringLiteral(": paste text %1").arg(which));
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else {
        const QString& text = typedTexts()[pick(int(typedTexts().size()))];
        note(describeWidget(window, &control) + QStringLiteral(": type \"%1\"").arg(text));
        support::typeText(target, text);
    }
}

void RandomWalk::closeBox(forms::Form& window) {
    // The welcome window's close box would end every run at once; the walk goes on instead.
    if (window.name() == QLatin1String("Form1")) {
        note(QStringLiteral("Form1: close box left alone"));
        return;
    }
    note(window.name() + QStringLiteral(": close box"));
    QCloseEvent close;
    // Sent to the window's top-level widget, as its close box would send it.
    QApplication::sendEvent(window.window(), &close);
}

// Visible windows count as reached before anything else is checked, so windows seen at a failing
// or ending step still count.
bool RandomWalk::check() {
    forms::Runtime& runtime = program_->app.runtime();
    for (const forms::Form* form : runtime.forms()) {
        if (form->isVisible()) {
            reached_.insert(form->name());
        }
    }
    // An ended run has no windows to check; step() restarts it.
    if (runtime.hasEnded()) {
        return true;
    }
    // Stops at the first failing group, whose message stays in failure().
    return checkWindows() && checkChoices() && checkTexts();
}

// At most one step window may show. Exactly one must show while the wizard runs, and none beside a
// visible welcome window. With a step window, only the listed dialogs may show too. The modal top
// must be active and visible, the active window visible, and the levels within MaxLevels, with no
// more open levels than levels.
bool RandomWalk::checkWindows() {
    forms::Runtime& runtime = program_->app.runtime();
    const app::WizardApp& app = program_->app;
    QStringList visible;
    for (const forms::Form* form : runtime.forms()) {
        if (form->isVisible()) {
            visible.append(form->name());
        }
    }
    const QString shown = visible.join(QLatin1Char(' '));
    if (visible.isEmpty()) {
        return fail(QStringLiteral("the program runs with no window visible"));
    }
    int steps = 0;
    for (const wizard::StepWindow* step : app.wizardContext().steps) {
        steps += step->isVisible() ? 1 : 0;
    }
    const forms::Form* welcome = app.wizardContext().welcome;
    const forms::Form* save = app.wizardContext().saveWindow;
    // The wizard counts as running when the welcome window is loaded but hidden and neither the
    // save nor the completion window shows.
    const bool wizardRuns = welcome->isLoaded() && !welcome->isVisible() && !save->isVisible() &&
                            !app.window(QStringLiteral("Form9")).isVisible();
    // A visible welcome window with one step window gives steps = 1 and fails the last test; a
    // running wizard with no step window fails the middle one.
    if (steps > 1 || (wizardRuns && steps != 1) || (welcome->isVisible() && steps != 0)) {
        return fail(QStringLiteral("%1 step windows are visible: %2").arg(steps).arg(shown));
    }
    if (steps == 1) {
        // Besides the step window only the dialogs, modal over it.
        static const QStringList dialogs = {"color_picker", "url_constructor", "local_file",
                                            "Form11"};
        for (const QString& name : visible) {
            const bool isStep =
                std::any_of(app.wizardContext().steps.begin(), app.wizardContext().steps.end(),
                            [&name](const wizard::StepWindow* s) { return s->name() == name; });
            if (!isStep && !dialogs.contains(name)) {
                return fail(
                    QStringLiteral("%1 is visible with a step window: %2").arg(name, shown));
            }
        }
    }
    // The window of the highest open level is the one that takes input, and the active one.
    if (const forms::Form* top = runtime.topModalForm(); top != nullptr) {
        const forms::Form* active = runtime.activeForm();
        if (active != top) {
            return fail(QStringLiteral("%1 is active, not the modal %2 (%3)")
                            .arg(active != nullptr ? active->name() : QStringLiteral("nothing"),
                                 top->name(), shown));
        }
    }
    // Raised before the limit test, so the summary's highest level can be a count that just
    // failed.
    highestLevel_ = std::max(highestLevel_, runtime.levelCount());
    if (runtime.levelCount() > MaxLevels || runtime.openLevelCount() > runtime.levelCount()) {
        return fail(QStringLiteral("%1 modal levels (%2 open): %3")
                        .arg(runtime.levelCount())
                        .arg(runtime.openLevelCount())
                        .arg(shown));
    }
    if (const forms::Form* top = runtime.topModalForm(); top != nullptr && !top->isVisible()) {
        return fail(QStringLiteral("the modal window %1 is hidden: %2").arg(top->name(), shown));
    }
    if (const forms::Form* active = runtime.activeForm();
        active != nullptr && !active->isVisible()) {
        return fail(QStringLiteral("the hidden window %1 is the active one: %2")
                        .arg(active->name(), shown));
    }
    return true;
}

// For each loaded step window, recomputes the choice number from its option buttons and compares
// it with the record. Form5 with Option3 on gives 3; with none on it gives 0. If several are on,
// the last listed wins.
bool RandomWalk::checkChoices() {
    const app::WizardApp& app = program_->app;
    const state::WizardState& record = program_->app.state();
    for (const ChoiceRow& row : choiceRows()) {
        const forms::Form& window = app.window(QLatin1String(row.window));
        if (!window.isLoaded() || (row.storedOnLeaving && window.isVisible())) {
            continue;
        }
        int selected = 0;
        for (std::size_t i = 0; i < row.options.size(); ++i) {
            const auto* option =
                qobject_cast<const forms::OptionButton*>(window.control(row.options[i]));
            if (option != nullptr && option->value()) {
                selected = int(i) + 1;
            }
        }
        const state::Value& number = record.*(row.field);
        // The record's Value must equal the recomputed number as a double; its text form goes into
        // the failure message.
        if (!(number == double(selected))) {
            return fail(QStringLiteral("%1 has option %2 selected, the record's choice is %3")
                            .arg(window.name())
                            .arg(selected)
                            .arg(number.toText()));
        }
    }
    return true;
}

// Whether a box's new text can be the program's own doing in this step. A dialog's result in a
// step box must equal the record, come from a delivery pending before the step or a step on that
// dialog, and leave no delivery behind. Other boxes may change only in the active window or the
// one acted on, and only to a few known values.
bool RandomWalk::programMayWrite(const forms::Form& form, const QString& box,
                                 const QString& text) const {
    const app::WizardApp& app = program_->app;
    const state::WizardState& record = program_->app.state();
    const QString name = form.name();
    const bool active = app.runtime().activeForm() == &form;
    const auto fromWindow = [this](const char* window) {
        return targetWindow_ != nullptr && targetWindow_->name() == QLatin1String(window);
    };
    // Deliveries after the action, read from a copy: a change passes only if its delivery has been
    // consumed.
    state::DialogDeliveries after = program_->app.deliveries();
    // A dialog's result lands in its step's box once, at the activation after its OK.
    if (name == QLatin1String("Form2") && box == QLatin1String("Text2")) {
        // Form2.Text2 may become the record's ColorCode when a colour delivery was pending before
        // the step or the step acted on color_picker, and none is pending now.
        return text == record.ColorCode && (colorPending_ || fromWindow("color_picker")) &&
               !after.takeColorCode();
    }
    for (const UrlBox& url : UrlBoxes) {
        if (name == QLatin1String(url.window) && box == QLatin1String(url.box)) {
            return text == record.StepUrl[url.step].toText() &&
                   (urlsPending_.contains(url.step) || fromWindow("url_constructor")) &&
                   !after.takeStepUrl(url.step);
        }
    }
    if (name == QLatin1String("Form5") && box == QLatin1String("Text1")) {
        // Form5's Text1 may take the record's ImportText only in a step that acted on Form11.
        return text == record.ImportText && fromWindow("Form11");
    }
    // The window's own handlers, or its activation after the picker it opened.
    if (!active && targetWindow_ != &form &&
        !(name == QLatin1String("url_constructor") && fromWindow("local_file"))) {
        // Reached when the form is neither active nor acted on, and is not the URL constructor
        // after a step on the local-file picker.
        return false;
    }
    // Activations and handlers of the dialogs and the save window.
    if (name == QLatin1String("htmlsave") || name == QLatin1String("Form11")) {
        // A chooser's Text1 may show its starting text, or the name the file list's fileName()
        // reports.
        const auto* files = qobject_cast<const forms::FileListBox*>(form.control("File1"));
        const QString start =
            name == QLatin1String("htmlsave") ? QStringLiteral("untitled.htm") : "*.htm";
        return box == QLatin1String("Text1") &&
               (text == start || (files != nullptr && text == files->fileName()));
    }
    if (name == QLatin1String("url_constructor")) {
        return (box == QLatin1String("Text4") && text == record.LocalFileRef.toText()) ||
               (box == QLatin1String("Text1") && protocols().contains(text));
    }
    if (name == QLatin1String("color_picker")) {
        // A box's last character names its scroll bar: Text2 pairs with HScroll2, and the text
        // must be that bar's current value.
        const QString bar = QStringLiteral("HScroll") + box.right(1);
        const auto* scroll = qobject_cast<const forms::HScrollBar*>(form.control(bar));
        return scroll != nullptr && text == QString::number(scroll->value());
    }
    return false;
}

// Compares each loaded form's box texts with the remembered ones. A new box, or any box of a form
// loaded since the last check, is only remembered. A changed text passes if the step aimed input
// at that box and the box could take it, or if programMayWrite allows it; it is then remembered.
// Otherwise the check fails.
bool RandomWalk::checkTexts() {
    for (const forms::Form* form : program_->app.runtime().forms()) {
        if (!form->isLoaded()) {
            continue;
        }
        const bool fresh = freshlyLoaded_.contains(form);
        const bool step = qobject_cast<const wizard::StepWindow*>(form) != nullptr;
        for (const forms::Control* control : form->controls()) {
            QString text;
            // The preview's box mirrors the record; nobody types into it.
            if (!textOf(control, &text) || (step && control->name() == QLatin1String("Text5"))) {
                continue;
            }
            const BoxKey key{form, control->name()};
            auto known = texts_.find(key);
            // A freshly loaded form's boxes start from whatever its load put there.
            if (known == texts_.end() || fresh) {
                texts_.insert(key, text);
                continue;
            }
            if (known.value() == text) {
                continue;
            }
            if ((key == aimedBox_ && aimedBoxTakesInput_) ||
                programMayWrite(*form, control->name(), text)) {
                known.value() = text;
                continue;
            }
            return fail(QStringLiteral("%1.%2 changed from \"%3\" to \"%4\" though %5")
                            .arg(form->name(), control->name(), readable(known.value()),
                                 readable(text),
                                 key == aimedBox_ ? QStringLiteral("it took no input")
                                                  : QStringLiteral("nobody edited it")));
        }
    }
    freshlyLoaded_.clear();
    return true;
}
