/*
 * Keeps one registry of the program's windows and coordinates which window is active, a stack of
 * modal levels, non-blocking message boxes and the program's end. Opening a level records its
 * window and an optional continuation. When a window goes away, its levels are marked ended.
 * Unwinding then pops ended levels from the top, runs each continuation, and reactivates the
 * highest open level, or the window that was active before the first level. Each departure queues
 * one end check. end() clears the state once, closes windows and boxes, emits ended and runs the
 * quit action.
 */
#include "forms/runtime.h"

#include <algorithm>

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/input_guard.h"
#include "forms/program_launcher.h"

namespace forms {

Runtime::Runtime(QObject* parent)
    : QObject(parent)
    , guard_(std::make_unique<InputGuard>(*this))
    , launcher_(std::make_unique<ProgramLauncher>())
    , quit_([] { QCoreApplication::quit(); }) {
    // The layer alone decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
}

Runtime::~Runtime() {
    for (const QPointer<QMessageBox>& box : messageBoxes_) {
        delete box.data();
    }
}

void Runtime::setQuitAction(std::function<void()> quit) {
    quit_ = std::move(quit);
}

Form* Runtime::activeForm() const {
    return active_.data();
}

int Runtime::openLevelCount() const {
    return static_cast<int>(
        std::count_if(levels_.begin(), levels_.end(), [](const Level& l) { return !l.ended; }));
}

// Searches from the top and skips ended levels that still wait. For example, with A open and B
// ended above it, A is returned.
Form* Runtime::topModalForm() const {
    for (auto it = levels_.rbegin(); it != levels_.rend(); ++it) {
        if (!it->ended) {
            return it->window;
        }
    }
    return nullptr;
}

Form* Runtime::form(const QString& name) const {
    const auto it = std::find_if(forms_.begin(), forms_.end(),
                                 [&name](const Form* f) { return f->name() == name; });
    return it == forms_.end() ? nullptr : *it;
}

void Runtime::addForm(Form* form) {
    forms_.push_back(form);
}

// Ends every level of the removed window and discards its continuation, then drops each ended
// level with nothing left to run, without unwinding or reactivating.
void Runtime::removeForm(Form* form) {
    std::erase(forms_, form);
    for (Level& level : levels_) {
        if (level.window == form) {
            level.ended = true;
            level.continuation = {};
        }
    }
    std::erase_if(levels_, [](const Level& l) { return l.ended && !l.continuation; });
}

void Runtime::end() {
    if (ended_) {
        return;
    }
    ended_ = true;
    // Levels are cleared before anything else so that no continuation runs. ended_, set just
    // above, turns activate, messageBox and the end check into no-ops while the windows close.
    levels_.clear();
    active_ = nullptr;
    for (Form* form : forms_) {
        form->closeForEnd();
    }
    for (const QPointer<QMessageBox>& box : messageBoxes_) {
        if (box) {
            box->hide();
            box->deleteLater();
        }
    }
    messageBoxes_.clear();
    Q_EMIT ended();
    if (quit_) {
        quit_();
    }
}

QMessageBox* Runtime::messageBox(const QString& text, const QString& title) {
    if (ended_) {
        return nullptr;
    }
    QWidget* owner = active_ ? active_->window() : nullptr;
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Boxes already closed have been deleted by WA_DeleteOnClose, so their null entries are pruned
    // before the new one is added.
    std::erase_if(messageBoxes_, [](const QPointer<QMessageBox>& b) { return b.isNull(); });
    messageBoxes_.emplace_back(box);
    box->show();
    showFocusMarksAfterKey(*box);
    return box;
}

std::vector<QMessageBox*> Runtime::openMessageBoxes() const {
    std::vector<QMessageBox*> open;
    for (const QPointer<QMessageBox>& box : messageBoxes_) {
        if (box && box->isVisible()) {
            open.push_back(box);
        }
    }
    return open;
}

bool Runtime::acceptsInput(const QWidget* target) const {
    // Widgets outside this runtime's windows always take input. For the runtime's own windows, a
    // hidden target, any open message box, or a modal level of another window refuses it.
    const auto* window = qobject_cast<const FormWindow*>(target->window());
    if (window == nullptr || window->form() == nullptr || &window->form()->runtime() != this) {
        return true; // message boxes, pop-ups and widgets of no window of the program
    }
    if (!target->isVisible()) {
        return false; // nobody can reach a hidden control
    }
    if (!openMessageBoxes().empty()) {
        return false;
    }
    const Form* top = topModalForm();
    return top == nullptr || top == window->form();
}

bool Runtime::lastInputByKey() const {
    return guard_->lastInputByKey();
}

void Runtime::showFocusMarksAfterKey(QWidget& window) const {
    if (lastInputByKey() && !window.testAttribute(Qt::WA_KeyboardFocusChange)) {
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        window.update();
    }
}

void Runtime::openLevel(Form* window, std::function<void()> continuation) {
    // Only the first open level records base_; nested levels leave it as it is, so base_ is
    // reactivated once every level has ended.
    if (openLevelCount() == 0) {
        base_ = active_;
    }
    levels_.push_back(Level{window, std::move(continuation), false});
    activate(window);
}

void Runtime::windowShown(Form* window) {
    // A window shown without a level takes the activation only while no level is open.
    if (openLevelCount() == 0) {
        activate(window);
    }
}

void Runtime::windowWentAway(Form* window) {
    if (active_ == window) {
        active_ = nullptr;
    }
    bool changed = false;
    for (Level& level : levels_) {
        if (level.window == window && !level.ended) {
            level.ended = true;
            changed = true;
        }
    }
    if (changed) {
        unwindLevels();
    }
    scheduleEndCheck();
}

void Runtime::unwindLevels() {
    // A continuation that closes a window calls back in here. The guard makes the running loop
    // handle those levels instead of recursing.
    if (unwinding_) {
        return; // the running unwind picks up what changed
    }
    unwinding_ = true;
    bool endedAny = false;
    while (!ended_ && !levels_.empty() && levels_.back().ended) {
        // The continuation is moved out and its level popped before it runs, since running it may
        // open or end levels and reshape levels_.
        std::function<void()> continuation = std::move(levels_.back().continuation);
        levels_.pop_back();
        endedAny = true;
        if (continuation) {
            continuation();
        }
    }
    // Ended levels that wait below open ones and have nothing to run are dropped at once.
    std::erase_if(levels_, [](const Level& l) { return l.ended && !l.continuation; });
    unwinding_ = false;
    if (!endedAny || ended_) {
        return;
    }
    // Example: B is active when level L1 opens for A, and A opens L2 for C. When C goes away, L2
    // pops and A is reactivated; when A then goes away, B is.
    Form* next = levels_.empty() ? base_.data() : topModalForm();
    if (next != nullptr && next->isVisible()) {
        activate(next);
    }
}

void Runtime::activate(Form* window) {
    if (ended_ || window == active_) {
        return;
    }
    active_ = window;
    window->raiseActivate();
}

void Runtime::scheduleEndCheck() {
    // Windows going away in one pass queue a single check, which runs from the event loop after
    // the current handlers return.
    if (ended_ || endCheckPending_) {
        return;
    }
    endCheckPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            endCheckPending_ = false;
            checkForEnd();
        },
        Qt::QueuedConnection);
}

void Runtime::checkForEnd() {
    // Example: with no level open, an unloaded window plus one that closes with the program ends
    // the program, while any other loaded window keeps it running.
    if (ended_ || openLevelCount() > 0) {
        return;
    }
    const bool onlyClosingWindows = std::all_of(forms_.begin(), forms_.end(), [](const Form* f) {
        return !f->isLoaded() || f->closesWithProgram();
    });
    if (onlyClosingWindows) {
        end();
    }
}

} // namespace forms
