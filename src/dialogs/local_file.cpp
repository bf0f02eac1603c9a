#include "dialogs/local_file.h"

#include <array>
#include <utility>

#include "dialogs/definitions.h"
#include "save/file_chooser.h"
#include "state/file_paths.h"
#include "state/wizard_state.h"

namespace dialogs {
namespace {

// The filter box's captions and the patterns they stand for; any other text leaves the
// pattern as it is.
const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 3> Filters = {{
    {QLatin1StringView("All Files (*.*)"), QLatin1StringView("*.*")},
    {QLatin1StringView("JPEG Files (*.jpg,*.jpeg)"), QLatin1StringView("*.jpg;*.jpeg")},
    {QLatin1StringView("GIF Files (*.gif)"), QLatin1StringView("*.gif")},
}};

} // namespace

local_file::local_file(forms::Runtime& runtime, state::WizardState& wizard)
    : forms::Form(runtime, localFileDefinition())
    , wizard_(&wizard) {
    // Only hidden by its buttons, it stays loaded until the program ends.
    setClosesWithProgram(true);
}

void local_file::connectEvents() {
    connect(Drive1, &forms::DriveListBox::Change, this, &local_file::Drive1_Change);
    connect(Dir1, &forms::DirListBox::Change, this, &local_file::Dir1_Change);
    connect(Combo1, &forms::ComboBox::Change, this, &local_file::Combo1_Change);
    connect(Combo1, &forms::ComboBox::Click, this, &local_file::Combo1_Click);
    connect(Command1, &forms::CommandButton::Click, this, &local_file::Command1_Click);
    connect(File1, &forms::FileListBox::DblClick, this, &local_file::File1_DblClick);
    connect(Command2, &forms::CommandButton::Click, this, &local_file::Command2_Click);
}

void local_file::Form_Activate() {
    save::file_chooser::rereadFiles(*File1);
}

void local_file::Drive1_Change() {
    save::file_chooser::openChosenDrive(*Drive1, *Dir1);
}

void local_file::Dir1_Change() {
    save::file_chooser::followDirectory(*Dir1, *File1);
}

void local_file::Combo1_Change() {
    applyFilter();
}

void local_file::Combo1_Click() {
    applyFilter();
}

void local_file::applyFilter() {
    const QString text = Combo1->text();
    for (const auto& [caption, pattern] : Filters) {
        if (text == caption) {
            File1->setPattern(pattern);
            return;
        }
    }
}

void local_file::Command1_Click() {
    takeChosenFile();
}

// The double click's own click has selected the file.
void local_file::File1_DblClick() {
    takeChosenFile();
}

// With no file selected the reference names the directory itself.
void local_file::takeChosenFile() {
    wizard_->LocalFileRef =
        state::localFileReference(File1->path(), File1->fileName(), state::nativePathStyle());
    hide();
}

void local_file::Command2_Click() {
    wizard_->LocalFileRef = QString();
    hide();
}

} // namespace dialogs
