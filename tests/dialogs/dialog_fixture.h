#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "dialogs/color_picker.h"
#include "dialogs/form11.h"
#include "dialogs/local_file.h"
#include "dialogs/url_constructor.h"
#include "forms/form.h"
#include "forms/ref.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "state/dialog_deliveries.h"
#include "state/wizard_state.h"
#include "support/form_driver.h"

namespace dialogs {

// A step window as the dialogs see one: the window they are opened from and come back to. Its
// multi-line content box stores what it holds in ContentText at every change, as step 4's does,
// and it counts its activations.
class StepStandIn final : public forms::Form {
public:
    StepStandIn(forms::Runtime& runtime, state::WizardState& wizard);

    forms::Ref<forms::TextBox> Text1{this, "Text1"};

    int activations = 0;

protected:
    void connectEvents() override;
    void Form_Activate() override;

private:
    void Text1_Change();

    state::WizardState* wizard_;
};

// The four dialogs as the application object makes them, over a step window that is visible,
// with a fresh temporary directory for the file choosers.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override;

    QString diskPath(const QString& name = {}) const;

    QTemporaryDir disk;
    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    state::WizardState wizard;
    state::DialogDeliveries deliveries;
    StepStandIn step{runtime, wizard};
    color_picker picker{runtime, wizard, deliveries};
    local_file localFile{runtime, wizard};
    url_constructor constructor{runtime, wizard, deliveries, localFile};
    Form11 importer{runtime, wizard, [this](const QString& text) { step.Text1->setText(text); }};
};

} // namespace dialogs
