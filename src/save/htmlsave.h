#pragma once

#include <vector>

#include <QPointer>

#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/dir_list_box.h"
#include "forms/drive_list_box.h"
#include "forms/file_list_box.h"
#include "forms/form.h"
#include "forms/ref.h"
#include "forms/text_box.h"
#include "state/clock.h"

namespace state {
struct WizardState;
} // namespace state

namespace save {

// The save window, where the wizard ends: the user names the page file and picks its directory
// with the file chooser. "Save Now" (or a double click on a listed file) builds the page,
// writes it, unloads the wizard's windows and shows the completion window. A page that cannot
// be written is reported with the file's name and the reason, and the window stays open.
// The close box writes nothing and unloads the wizard's windows.
class htmlsave final : public forms::Form {
    Q_OBJECT

public:
    htmlsave(forms::Runtime& runtime, state::WizardState& wizard, state::Clock clock);

    // The windows that the save window's unload unloads, in order; the save window itself may
    // be among them. The application object hands them in, since this layer knows none of them.
    void setCloseAllList(std::vector<forms::Form*> windows);
    // The window shown, modally, once the page is saved.
    void setCompletionWindow(forms::Form* window);

    forms::Ref<forms::TextBox> Text1{this, "Text1"};
    forms::Ref<forms::FileListBox> File1{this, "File1"};
    forms::Ref<forms::DirListBox> Dir1{this, "Dir1"};
    forms::Ref<forms::ComboBox> Combo1{this, "Combo1"};
    forms::Ref<forms::DriveListBox> Drive1{this, "Drive1"};
    forms::Ref<forms::CommandButton> Command1{this, "Command1"};

protected:
    void connectEvents() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

private:
    void Command1_Click();
    void File1_Click();
    void File1_DblClick();
    void Dir1_Change();
    void Drive1_Change();
    void Combo1_Change();
    void Combo1_Click();
    void Text1_Change();
    void Text1_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Text1_KeyPress(int keyAscii);

    void savePage();

    state::WizardState* wizard_;
    state::Clock clock_;
    std::vector<QPointer<forms::Form>> closeAll_;
    QPointer<forms::Form> completion_;
};

} // namespace save
