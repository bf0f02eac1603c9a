#include "dialogs/form11.h"

#include <utility>

#include "dialogs/definitions.h"
#include "dialogs/imported_text.h"
#include "forms/runtime.h"
#include "save/file_chooser.h"
#include "state/extension_guard.h"
#include "state/file_access.h"
#include "state/wizard_state.h"

namespace dialogs {

Form11::Form11(forms::Runtime& runtime, state::WizardState& wizard,
               std::function<void(const QString&)> putImportedText)
    : forms::Form(runtime, form11Definition())
    , wizard_(&wizard)
    , putImportedText_(std::move(putImportedText)) {}

void Form11::connectEvents() {
    connect(Text1, &forms::TextBox::Change, this, &Form11::Text1_Change);
    connect(Text1, &forms::TextBox::KeyDown, this, &Form11::Text1_KeyDown);
    connect(Drive1, &forms::DriveListBox::Change, this, &Form11::Drive1_Change);
    connect(Dir1, &forms::DirListBox::Change, this, &Form11::Dir1_Change);
    connect(File1, &forms::FileListBox::Click, this, &Form11::File1_Click);
    connect(File1, &forms::FileListBox::DblClick, this, &Form11::File1_DblClick);
    connect(Command1, &forms::CommandButton::Click, this, &Form11::Command1_Click);
    connect(Command2, &forms::CommandButton::Click, this, &Form11::Command2_Click);
    // Keys that delete a word, a line or a selection are judged by what they would remove.
    save::file_chooser::refuseRemovalsFromExtension(*Text1);
}

void Form11::Form_Activate() {
    Text1->setText(QStringLiteral("*.htm"));
    Text1->setFocus();
    save::file_chooser::rereadFiles(*File1);
}

// The name box's guard decides at every change and before every key; with no key-press
// moment, a character cannot be typed or erased just in front of the extension either.
void Form11::Text1_Change() {
    save::file_chooser::guardExtension(*Text1, state::GuardMoment::Change);
}

void Form11::Text1_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    Q_UNUSED(key);
    Q_UNUSED(modifiers);
    save::file_chooser::guardExtension(*Text1, state::GuardMoment::KeyDown);
}

void Form11::Drive1_Change() {
    save::file_chooser::openChosenDrive(*Drive1, *Dir1);
}

void Form11::Dir1_Change() {
    save::file_chooser::followDirectory(*Dir1, *File1);
}

void Form11::File1_Click() {
    save::file_chooser::takeChosenFile(*File1, *Text1);
}

void Form11::Command1_Click() {
    importChosenFile();
}

// The double click's own click has put the file's name into the name box.
void Form11::File1_DblClick() {
    importChosenFile();
}

void Form11::Command2_Click() {
    unload();
}

// The content box is written only once the whole file has been read: a file that cannot be
// read leaves the content, the disk and this window as they were.
void Form11::importChosenFile() {
    if (Text1->text().isEmpty() || File1->listIndex() < 0) {
        runtime().messageBox(QStringLiteral("Please select a text file to open."),
                             QStringLiteral("Select A File"));
        return;
    }
    wizard_->FilePath = save::file_chooser::chosenFilePath(*Dir1, *Text1);
    setBusyPointer(true);
    const state::FileContent file = state::readWholeFile(wizard_->FilePath);
    if (!file.outcome.ok()) {
        setBusyPointer(false);
        runtime().messageBox(QStringLiteral("The text could not be imported from %1.\n%2")
                                 .arg(wizard_->FilePath, file.outcome.reason),
                             caption());
        return;
    }
    wizard_->ImportText = importedText(file.bytes);
    putImportedText_(wizard_->ImportText);
    setBusyPointer(false);
    unload();
}

} // namespace dialogs
