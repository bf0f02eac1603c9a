#pragma once

#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/dir_list_box.h"
#include "forms/drive_list_box.h"
#include "forms/file_list_box.h"
#include "forms/form.h"
#include "forms/ref.h"

namespace state {
struct WizardState;
} // namespace state

namespace dialogs {

// The local-file picker that the URL constructor's "File" option opens: the user chooses a
// file with the file chooser and "OK" (or a double click) leaves its reference, written to
// follow "file:///", in LocalFileRef; "Cancel" empties it. Both only hide the picker, which
// keeps its place between openings and closes with the program; its close box unloads it and
// leaves LocalFileRef as it was.
class local_file final : public forms::Form {
    Q_OBJECT

public:
    local_file(forms::Runtime& runtime, state::WizardState& wizard);

    forms::Ref<forms::DriveListBox> Drive1{this, "Drive1"};
    forms::Ref<forms::DirListBox> Dir1{this, "Dir1"};
    forms::Ref<forms::FileListBox> File1{this, "File1"};
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "OK"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Cancel"
    forms::Ref<forms::ComboBox> Combo1{this, "Combo1"};          // the filter box

protected:
    void connectEvents() override;
    void Form_Activate() override;

private:
    void Drive1_Change();
    void Dir1_Change();
    void Combo1_Change();
    void Combo1_Click();
    void Command1_Click();
    void File1_DblClick();
    void Command2_Click();

    void applyFilter();
    void takeChosenFile();

    state::WizardState* wizard_;
};

} // namespace dialogs
