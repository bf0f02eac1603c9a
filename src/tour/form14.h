#pragma once

#include <array>
#include <functional>

#include <QString>

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/ref.h"

namespace forms {
class Runtime;
} // namespace forms

namespace tour {

// The feature menu of the editor's professional edition: eighteen feature buttons, each
// opening one feature window, and "Download Now!!!", which starts a browser on the edition's
// download page.
class Form14 final : public forms::Form {
    Q_OBJECT

public:
    // The feature window of a name ("Form15" to "Form32"); the application owns them.
    using WindowLookup = std::function<forms::Form&(const QString& windowName)>;

    struct FeatureButton {
        const char* button;
        const char* window;
    };
    // The feature buttons' family: the window that each button opens.
    static const std::array<FeatureButton, 18>& featureButtons();

    Form14(forms::Runtime& runtime, WindowLookup window);

    forms::Ref<forms::CommandButton> Command4{this, "Command4"}; // "Download Now!!!"

protected:
    void connectEvents() override;

private:
    void FeatureButton_Click(const QString& windowName);
    void Command4_Click();

    WindowLookup window_;
};

} // namespace tour
