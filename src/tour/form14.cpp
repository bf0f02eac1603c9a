#include "tour/form14.h"

#include <QUrl>

#include "forms/program_launcher.h"
#include "forms/runtime.h"
#include "tour/definitions.h"
#include "tour/download_page.h"

namespace tour {

const std::array<Form14::FeatureButton, 18>& Form14::featureButtons() {
    static constexpr std::array<FeatureButton, 18> buttons = {{
        {"Command1", "Form15"},
        {"Command2", "Form16"},
        {"Command5", "Form17"},
        {"Command6", "Form18"},
        {"Command7", "Form19"},
        {"Command8", "Form20"},
        {"Command9", "Form21"},
        {"Command10", "Form22"},
        {"Command11", "Form23"},
        {"Command12", "Form24"},
        {"Command13", "Form25"},
        {"Command14", "Form26"},
        {"Command15", "Form32"},
        {"Command16", "Form27"},
        {"Command17", "Form28"},
        {"Command18", "Form29"},
        {"Command19", "Form30"},
        {"Command20", "Form31"},
    }};
    return buttons;
}

Form14::Form14(forms::Runtime& runtime, WindowLookup window)
    : forms::Form(runtime, form14Definition())
    , window_(std::move(window)) {}

void Form14::connectEvents() {
    for (const FeatureButton& feature : featureButtons()) {
        auto& button = requiredControl<forms::CommandButton>(QLatin1String(feature.button));
        connect(&button, &forms::CommandButton::Click, this,
                [this, window = QLatin1String(feature.window)] { FeatureButton_Click(window); });
    }
    connect(Command4, &forms::CommandButton::Click, this, &Form14::Command4_Click);
}

void Form14::FeatureButton_Click(const QString& windowName) {
    window_(windowName).showModal();
}

void Form14::Command4_Click() {
    // The fixed browser exists on few machines, if any: where it cannot be started, the
    // desktop's default browser opens the same page, so that the button does what it says.
    // Failures are not reported either way.
    const forms::ProgramLauncher& launcher = runtime().launcher();
    if (!launcher.launch(browserCommandLine())) {
        launcher.openUrl(QUrl(downloadPageAddress()));
    }
}

} // namespace tour
