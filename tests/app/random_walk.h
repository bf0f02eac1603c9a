#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace forms {
class Control;
class Form;
class TextBox;
} // namespace forms

namespace state {
class DialogDeliveries;
} // namespace state

// A person using the program at random, from the welcome window on: seeded clicks, double
// clicks, keys, typed and pasted texts and close boxes over the visible, enabled controls of
// the active window (now and then of another window, whose input must be refused), text
// boxes' context menus and drop-down lists. The welcome window's close box is left alone, so
// that runs last; when the program ends by other ways, a fresh one starts, under one desktop's
// key bindings chosen at random. An open message box is mostly answered (OK, Enter, Escape or
// its close box); now and then the walk acts on the windows instead, which must refuse input.
// After every action the walk checks what the program promises:
// - while the wizard runs, exactly one step window is visible, with at most the dialogs that
//   are modal over it;
// - the record's choice numbers agree with the step windows' selected options;
// - at most four modal levels; the top one's window is visible and the active one, and no
//   hidden window is active;
// - no box's text (text boxes, combo boxes) changes unless the action was aimed at that box and
//   the box took input, or the program wrote it on purpose (a dialog's delivery, the importer,
//   an activation or a dialog's own handlers);
// - a page saved lies in the root directory.
// File choosers stay inside one directory: every page is saved and every file imported there.
class RandomWalk final {
public:
    // root: the directory that the file choosers start in and never leave.
    RandomWalk(std::uint64_t seed, const QString& root);
    ~RandomWalk();
    RandomWalk(const RandomWalk&) = delete;
    RandomWalk& operator=(const RandomWalk&) = delete;

    // One action and the checks after it; false once a promise is broken (failure() says which).
    bool step();

    int actionCount() const { return actions_; }
    QString failure() const { return failure_; }
    // The latest actions, oldest first.
    QStringList recentActions() const;
    // The names of the windows that were visible at some point of the walk.
    QStringList reachedWindows() const;
    int programRuns() const { return runs_; }
    int pagesSaved() const { return saves_; }
    // The most modal levels that were open at once.
    int highestLevel() const { return highestLevel_; }

private:
    struct Program;
    using BoxKey = QPair<const forms::Form*, QString>;

    void startProgram();
    void act();
    void actOnMessageBox();
    void actOnPopup();
    void actOnWindow(forms::Form& window);
    void click(forms::Form& window, forms::Control& control, bool twice);
    void pressKey(forms::Form& window);
    void typeInto(forms::Form& window, bool paste);
    void closeBox(forms::Form& window);
    void openContextMenu(forms::Form& window);

    bool check();
    bool checkWindows();
    bool checkChoices();
    bool checkTexts();
    bool programMayWrite(const forms::Form& form, const QString& box, const QString& text) const;

    // Whether a save or import from the window would stay inside the root directory.
    bool chooserStaysInside(const forms::Form& window) const;
    bool inside(const QString& path) const;
    bool takesInput(const forms::Form& window, const QWidget* target) const;

    std::vector<forms::Control*> usableControls(const forms::Form& window) const;
    forms::TextBox* boxOf(QWidget* widget) const;
    void note(const QString& action);
    int pick(int count);
    bool chance(double probability);
    bool fail(const QString& what);

    std::mt19937_64 random_;
    QString root_;
    bool trace_; // KALMORA_RANDOM_TRACE set: every action is printed as it runs
    std::unique_ptr<Program> program_;
    int actions_ = 0;
    int runs_ = 0;
    int saves_ = 0;
    int highestLevel_ = 0;
    QString failure_;
    QStringList recent_;
    QSet<QString> reached_;

    // What the action aimed at, known before it ran.
    const forms::Form* targetWindow_ = nullptr;
    BoxKey aimedBox_;
    bool aimedBoxTakesInput_ = false;
    // The window and the box whose context menu is open.
    forms::Form* popupWindow_ = nullptr;
    BoxKey popupBox_;
    bool colorPending_ = false;
    QSet<int> urlsPending_;

    // Each box's text as the person last saw it change under their own hands.
    QHash<BoxKey, QString> texts_;
    QSet<const forms::Form*> freshlyLoaded_;
    // Actions spent in each window during this run of the program.
    QHash<const forms::Form*, int> timeSpent_;
};
