#pragma once

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/ref.h"

namespace forms {
class Runtime;
} // namespace forms

namespace tour {

// The registration notice: the product is freeware, and who wishes may register by post.
// "Done" and the close box unload it; it takes no input.
class Form12 final : public forms::Form {
    Q_OBJECT

public:
    explicit Form12(forms::Runtime& runtime);

    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "Done"

protected:
    void connectEvents() override;

private:
    void Command1_Click();
};

} // namespace tour
