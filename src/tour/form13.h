#pragma once

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/ref.h"

namespace forms {
class Runtime;
} // namespace forms

namespace tour {

// The products window: the makers' three products with their download addresses, and the way
// into the feature menu. The address labels only look like links; the close box is the only
// way out.
class Form13 final : public forms::Form {
    Q_OBJECT

public:
    Form13(forms::Runtime& runtime, forms::Form& featureMenu);

    forms::Ref<forms::CommandButton> Command1{this, "Command1"}; // "New!!! Check out the Pro..."

protected:
    void connectEvents() override;

private:
    void Command1_Click();

    forms::Form* featureMenu_;
};

} // namespace tour
