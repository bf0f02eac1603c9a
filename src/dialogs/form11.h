#pragma once

#include <functional>

#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/dir_list_box.h"
#include "forms/drive_list_box.h"
#include "forms/file_list_box.h"
#include "forms/form.h"
#include "forms/ref.h"
#include "forms/text_box.h"

namespace state {
struct WizardState;
} // namespace state

namespace dialogs {

// The text importer: the user picks a text file with the file chooser and "OK" (or a double
// click) reads it whole and makes its text the whole text of step 4's content box, through the
// function the application object hands in, so that the box's own change handler stores it.
// A file that cannot be read is reported with its name and the reason, and nothing changes.
// Every opening starts from the definition; "Cancel" and the close box change nothing.
class Form11 final : public forms::Form {
    Q_OBJECT

public:
    Form11(forms::Runtime& runtime, state::WizardState& wizard,
           std::function<void(const QString&)> putImportedText);

    forms::Ref<forms::TextBox> Text1{this, "Text1"}; // the name box
    forms::Ref<forms::FileListBox> File1{this, "File1"};
    forms::Ref<forms::DirListBox> Dir1{this, "Dir1"};
    forms::Ref<forms::ComboBox> Combo1{this, "Combo1"}; // the filter box, without handler
    forms::Ref<forms::DriveListBox> Drive1{this, "Drive1"};
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "OK"
    forms::Ref<forms::CommandButton> Command2{this, "Command2"}; // "Cancel"

protected:
    void connectEvents() override;
    void Form_Activate() override;

private:
    void Text1_Change();
    void Text1_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void File1_DblClick();
    void Command1_Click();
    void Command2_Click();

    void importChosenFile();

    state::WizardState* wizard_;
    std::function<void(const QString&)> putImportedText_;
};

} // namespace dialogs
