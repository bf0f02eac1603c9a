/*
 * Wires the save window's controls to handlers, most of which pass straight on to the shared
 * file-chooser steps. Each activation puts the default name "untitled.htm" back and re-reads the
 * file list. savePage is the one path that writes: it checks the name, stores the composed path in
 * the wizard state, builds the page from that state at the clock's time, encodes and writes it,
 * then either reports the failure or unloads and shows the completion window.
 */
#include "save/htmlsave.h"

#include "forms/runtime.h"
#include "save/file_chooser.h"
#include "save/htmlsave_definition.h"
#include "state/extension_guard.h"
#include "state/file_access.h"
#include "state/page_builder.h"
#include "state/text_encoding.h"
#include "state/wizard_state.h"

namespace save {

htmlsave::htmlsave(forms::Runtime& runtime, state::WizardState& wizard, state::Clock clock)
    : forms::Form(runtime, htmlsaveDefinition())
    , wizard_(&wizard)
    , clock_(std::move(clock)) {}

void htmlsave::setCloseAllList(std::vector<forms::Form*> windows) {
    // Held as guarded pointers, so a window destroyed before the unload reads as null and is
    // skipped.
    closeAll_.assign(windows.begin(), windows.end());
}

// Guarded as well: a completion window that is never set or is already destroyed is not shown.
void htmlsave::setCompletionWindow(forms::Form* window) {
    completion_ = window;
}

void htmlsave::connectEvents() {
    connect(Command1, &forms::CommandButton::Click, this, &htmlsave::Command1_Click);
    connect(File1, &forms::FileListBox::Click, this, &htmlsave::File1_Click);
    connect(File1, &forms::FileListBox::DblClick, this, &htmlsave::File1_DblClick);
    connect(Dir1, &forms::DirListBox::Change, this, &htmlsave::Dir1_Change);
    connect(Drive1, &forms::DriveListBox::Change, this, &htmlsave::Drive1_Change);
    connect(Combo1, &forms::ComboBox::Change, this, &htmlsave::Combo1_Change);
    connect(Combo1, &forms::ComboBox::Click, this, &htmlsave::Combo1_Click);
    connect(Text1, &forms::TextBox::Change, this, &htmlsave::Text1_Change);
    connect(Text1, &forms::TextBox::KeyDown, this, &htmlsave::Text1_KeyDown);
    connect(Text1, &forms::TextBox::KeyPress, this, &htmlsave::Text1_KeyPress);
    // Keys that delete a word, a line or a selection are judged by what they would remove.
    file_chooser::refuseRemovalsFromExtension(*Text1);
}

void htmlsave::Form_Activate() {
    // Setting the text raises Change with the caret at 0, so the guard runs and leaves the box
    // unlocked.
    Text1->setText(QStringLiteral("untitled.htm"));
    Text1->setFocus();
    file_chooser::rereadFiles(*File1);
}

void htmlsave::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    // The list may name this very window: its unload is under way, so that entry does nothing.
    for (const QPointer<forms::Form>& window : closeAll_) {
        if (window) {
            window->unload();
        }
    }
}

void htmlsave::Command1_Click() {
    savePage();
}

void htmlsave::File1_DblClick() {
    // The double click's Click has already put the file's name into the name box.
    savePage();
}

void htmlsave::File1_Click() {
    file_chooser::takeChosenFile(*File1, *Text1);
}

void htmlsave::Dir1_Change() {
    file_chooser::followDirectory(*Dir1, *File1);
}

void htmlsave::Drive1_Change() {
    file_chooser::openChosenDrive(*Drive1, *Dir1);
}

// Typing a filter and picking one from the list both apply it.
void htmlsave::Combo1_Change() {
    file_chooser::applySaveFilter(*Combo1, *File1);
}

void htmlsave::Combo1_Click() {
    file_chooser::applySaveFilter(*Combo1, *File1);
}

void htmlsave::Text1_Change() {
    file_chooser::guardExtension(*Text1, state::GuardMoment::Change);
}

void htmlsave::Text1_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    Q_UNUSED(key);
    Q_UNUSED(modifiers);
    // The guard looks only at the text and the caret, not at which key was pressed.
    file_chooser::guardExtension(*Text1, state::GuardMoment::KeyDown);
}

void htmlsave::Text1_KeyPress(int keyAscii) {
    Q_UNUSED(keyAscii);
    file_chooser::guardExtension(*Text1, state::GuardMoment::KeyPress);
}

void htmlsave::savePage() {
    // Only an empty name is refused; any other text, spaces included, goes on to be saved.
    if (Text1->text().isEmpty()) {
        runtime().messageBox(QStringLiteral("Please select a file to save in."),
                             QStringLiteral("Select File"));
        return;
    }
    // Stored before the build and the write, so the failure message below can show it.
    wizard_->FilePath = file_chooser::chosenFilePath(*Dir1, *Text1);
    setBusyPointer(true);
    state::BuildPage(*wizard_, clock_());
    // The page text is turned into bytes first, and the write's outcome carries a reason for the
    // message.
    const state::FileOutcome written =
        state::writeFileAtomically(wizard_->FilePath, state::encodePageBytes(wizard_->PageText));
    // The pointer is restored before either message box or the unload, whatever the write's
    // outcome.
    setBusyPointer(false);
    if (!written.ok()) {
        runtime().messageBox(QStringLiteral("The page could not be saved as %1.\n%2")
                                 .arg(wizard_->FilePath, written.reason),
                             caption());
        return;
    }
    // Only a successful write gets here; after a failure the return above keeps the window open
    // for another name.
    unload();
    // The window is gone now; its controls must not be touched any more.
    if (completion_) {
        completion_->showModal();
    }
}

} // namespace save
