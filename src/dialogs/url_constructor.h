#pragma once

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/option_button.h"
#include "forms/ref.h"
#include "forms/text_box.h"

namespace state {
class DialogDeliveries;
struct WizardState;
} // namespace state

namespace dialogs {

class local_file;

// Joins an address from a protocol (one of ten options), a domain, a port, a file name and a
// target. "OK" stores it in BuiltUrl and in the StepUrl slot of the step that opened the
// window, delivers it to that step and unloads; the close box unloads and writes nothing. The
// "File" option leads through the local-file picker, whose reference fills the file-name box.
// Every opening starts from the definition.
class url_constructor final : public forms::Form {
    Q_OBJECT

public:
    url_constructor(forms::Runtime& runtime, state::WizardState& wizard,
                    state::DialogDeliveries& deliveries, local_file& picker);

    forms::Ref<forms::OptionButton> Option10{this, "Option10"};  // "None"
    forms::Ref<forms::OptionButton> Option9{this, "Option9"};    // "File"
    forms::Ref<forms::TextBox> Text5{this, "Text5"};             // target
    forms::Ref<forms::TextBox> Text4{this, "Text4"};             // file name
    forms::Ref<forms::TextBox> Text3{this, "Text3"};             // port
    forms::Ref<forms::TextBox> Text1{this, "Text1"};             // protocol
    forms::Ref<forms::TextBox> Text2{this, "Text2"};             // domain
    forms::Ref<forms::OptionButton> Option1{this, "Option1"};    // "World Wide Web"
    forms::Ref<forms::OptionButton> Option2{this, "Option2"};    // "FTP Site"
    forms::Ref<forms::OptionButton> Option3{this, "Option3"};    // "Send E-mail"
    forms::Ref<forms::OptionButton> Option4{this, "Option4"};    // "Gopher Site"
    forms::Ref<forms::OptionButton> Option5{this, "Option5"};    // "Telnet Session"
    forms::Ref<forms::OptionButton> Option6{this, "Option6"};    // "Usenet Newsgroup"
    forms::Ref<forms::OptionButton> Option7{this, "Option7"};    // "WAIS Database"
    forms::Ref<forms::OptionButton> Option8{this, "Option8"};    // "Local Host"
    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "OK"

    // The address of the five boxes: protocol and domain, then ":" and the port, the file name
    // (after "/" when there is a domain) and "#" and the target, each only when not empty.
    static QString joinAddress(const QString& protocol, const QString& domain, const QString& port,
                               const QString& fileName, const QString& target);

protected:
    void connectEvents() override;
    void Form_Activate() override;

private:
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Option8_Click();
    void Option9_Click();
    void Option10_Click();
    void Command1_Click();

    // The file-name box takes the local file reference, empty while there is none.
    void takeLocalFileRef();

    state::WizardState* wizard_;
    state::DialogDeliveries* deliveries_;
    local_file* picker_;
};

} // namespace dialogs
