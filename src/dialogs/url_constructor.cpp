/*
 * Implements the URL constructor. The option buttons write a fixed prefix into the protocol box,
 * and the File option also opens the local-file picker modally. OK joins the five boxes into one
 * address and stores it in BuiltUrl; when the current step is one of StepUrls::Steps, it also goes
 * into that step's StepUrl slot, followed by a delivery. The wizard state, the deliveries and the
 * picker come in by reference and are kept as pointers that the window does not delete.
 */
#include "dialogs/url_constructor.h"

#include <QPointer>

#include "dialogs/definitions.h"
#include "dialogs/local_file.h"
#include "state/dialog_deliveries.h"
#include "state/step_urls.h"
#include "state/wizard_state.h"

namespace dialogs {

url_constructor::url_constructor(forms::Runtime& runtime, state::WizardState& wizard,
                                 state::DialogDeliveries& deliveries, local_file& picker)
    : forms::Form(runtime, urlConstructorDefinition())
    , wizard_(&wizard)
    , deliveries_(&deliveries)
    , picker_(&picker) {}

QString url_constructor::joinAddress(const QString& protocol, const QString& domain,
                                     const QString& port, const QString& fileName,
                                     const QString& target) {
    QString address = protocol + domain;
    if (!port.isEmpty()) {
        address += QLatin1Char(':') + port;
    }
    if (!fileName.isEmpty()) {
        address += (domain.isEmpty() ? QString() : QStringLiteral("/")) + fileName;
    }
    if (!target.isEmpty()) {
        address += QLatin1Char('#') + target;
    }
    return address;
}

void url_constructor::connectEvents() {
    connect(Option1, &forms::OptionButton::Click, this, &url_constructor::Option1_Click);
    connect(Option2, &forms::OptionButton::Click, this, &url_constructor::Option2_Click);
    connect(Option3, &forms::OptionButton::Click, this, &url_constructor::Option3_Click);
    connect(Option4, &forms::OptionButton::Click, this, &url_constructor::Option4_Click);
    connect(Option5, &forms::OptionButton::Click, this, &url_constructor::Option5_Click);
    connect(Option6, &forms::OptionButton::Click, this, &url_constructor::Option6_Click);
    connect(Option7, &forms::OptionButton::Click, this, &url_constructor::Option7_Click);
    connect(Option8, &forms::OptionButton::Click, this, &url_constructor::Option8_Click);
    connect(Option9, &forms::OptionButton::Click, this, &url_constructor::Option9_Click);
    connect(Option10, &forms::OptionButton::Click, this, &url_constructor::Option10_Click);
    connect(Command1, &forms::CommandButton::Click, this, &url_constructor::Command1_Click);
}

// At every opening and again each time the local-file picker closes.
void url_constructor::Form_Activate() {
    // Form_Activate runs again when the picker closes, so the file-name box is refilled from
    // LocalFileRef each time, replacing whatever was typed in it.
    takeLocalFileRef();
    Text2->setFocus();
}

void url_constructor::takeLocalFileRef() {
    Text4->setText(wizard_->LocalFileRef.toText());
}

void url_constructor::Option1_Click() {
    Text1->setText(QStringLiteral("http://"));
}

void url_constructor::Option2_Click() {
    Text1->setText(QStringLiteral("ftp://"));
}

void url_constructor::Option3_Click() {
    Text1->setText(QStringLiteral("mailto:"));
}

void url_constructor::Option4_Click() {
    Text1->setText(QStringLiteral("gopher://"));
}

void url_constructor::Option5_Click() {
    Text1->setText(QStringLiteral("telnet://"));
}

void url_constructor::Option6_Click() {
    Text1->setText(QStringLiteral("news:"));
}

void url_constructor::Option7_Click() {
    Text1->setText(QStringLiteral("wais://"));
}

void url_constructor::Option8_Click() {
    Text1->setText(QStringLiteral("file://localhost/"));
}

// The picker answers through LocalFileRef once its level ends: its reference after "OK",
// nothing after "Cancel", the earlier one after its close box.
void url_constructor::Option9_Click() {
    Text1->setText(QStringLiteral("file:///"));
    // The window may be unloaded or destroyed before the picker's modal level ends. The QPointer
    // and isLoaded checks make the callback skip the refill in that case instead of touching a
    // dead or unloaded form.
    picker_->showModal([window = QPointer<url_constructor>(this)] {
        if (window && window->isLoaded()) {
            window->takeLocalFileRef();
        }
    });
}

void url_constructor::Option10_Click() {
    Text1->setText(QString());
}

void url_constructor::Command1_Click() {
    const QString address =
        joinAddress(Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text5->text());
    wizard_->BuiltUrl = address;
    // Only the steps with a URL box have a slot; any other step takes nothing.
    for (const int step : state::StepUrls::Steps) {
        // Each listed step is converted to double and compared with CurrentStep. A CurrentStep of
        // 4.0 matches step 4; a value that equals no listed step writes only BuiltUrl.
        if (wizard_->CurrentStep == double(step)) {
            wizard_->StepUrl[step] = address;
            // deliverStepUrl receives only the step number, so the slot must already hold the new
            // address when it is called.
            deliveries_->deliverStepUrl(step);
        }
    }
    // Unloading comes after all writes; the next opening starts again from the definition.
    unload();
}

} // namespace dialogs
