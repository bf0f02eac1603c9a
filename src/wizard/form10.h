#pragma once

#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/ref.h"

namespace wizard {

struct WizardContext;

// The splash, shown once over the welcome window; a click on its picture or on its bare margin
// closes it. The version label and the frame's edge take their clicks and leave it open.
class Form10 final : public forms::Form {
    Q_OBJECT

public:
    explicit Form10(WizardContext& context);

    forms::Ref<forms::PictureBox> Picture1{this, "Picture1"};

protected:
    void connectEvents() override;
    void Form_Click() override;

private:
    void Picture1_Click();
};

} // namespace wizard
