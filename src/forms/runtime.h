#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;

namespace forms {

class Form;
class InputGuard;
class ProgramLauncher;

// The program's windows as one whole: which window is active, the stack of modal levels, the
// program's end, message boxes and program launch. One per application object; windows
// register themselves with it. Everything runs on Qt's one event loop, never a nested one.
class Runtime final : public QObject {
    Q_OBJECT

public:
    explicit Runtime(QObject* parent = nullptr);
    ~Runtime() override;

    // Ends the program at once: no further handler runs, every window closes, then the quit
    // action runs (by default it quits the QApplication).
    void end();
    bool hasEnded() const { return ended_; }
    void setQuitAction(std::function<void()> quit);

    Form* activeForm() const;
    // Levels on the stack, those ended but waiting for the levels above them included.
    int levelCount() const { return static_cast<int>(levels_.size()); }
    int openLevelCount() const;
    // The window of the highest open modal level, or nullptr.
    Form* topModalForm() const;

    // Exclamation icon, one OK button, application-modal, shown without blocking.
    QMessageBox* messageBox(const QString& text, const QString& title);
    // Message boxes of this runtime that are still open.
    std::vector<QMessageBox*> openMessageBoxes() const;

    ProgramLauncher& launcher() const { return *launcher_; }

    const std::vector<Form*>& forms() const { return forms_; }
    Form* form(const QString& name) const;

    // Whether a window of the program may take input now (modal levels, message boxes).
    bool acceptsInput(const QWidget* target) const;
    // Whether the user's last input was a key press rather than the mouse; a pointer moved
    // since the last key counts as the mouse (a click on a window manager's frame, which the
    // program never sees).
    bool lastInputByKey() const;

Q_SIGNALS:
    void ended();

private:
    friend class Form;

    struct Level {
        QPointer<Form> window;
        std::function<void()> continuation;
        bool ended = false;
    };

    void addForm(Form* form);
    void removeForm(Form* form);
    void openLevel(Form* window, std::function<void()> continuation);
    void windowShown(Form* window);
    void windowWentAway(Form* window);
    // Shows the focus marks of a window that a key opened or activated, as a window shows them
    // once the keyboard moved its focus; after the mouse they stay as they are.
    void showFocusMarksAfterKey(QWidget& window) const;
    void unwindLevels();
    void activate(Form* window);
    void scheduleEndCheck();
    void checkForEnd();

    std::vector<Form*> forms_;
    std::vector<Level> levels_;
    QPointer<Form> active_;
    QPointer<Form> base_; // active when the first level opened; active again when all have ended
    std::vector<QPointer<QMessageBox>> messageBoxes_;
    std::unique_ptr<InputGuard> guard_;
    std::unique_ptr<ProgramLauncher> launcher_;
    std::function<void()> quit_;
    bool ended_ = false;
    bool unwinding_ = false;
    bool endCheckPending_ = false;
};

} // namespace forms
