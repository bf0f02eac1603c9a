/*
 * Builds the two navigation rows, both 1455 by 375 at top 5280 on the form itself. The forward
 * button's left edge of 1800 leaves a 105 gap after the back button's 240 + 1455. Back varies its
 * name, while forward always keeps the name Command2.
 */
#include "wizard/navigation_buttons.h"

#include <utility>

namespace wizard {

forms::ControlDef backButton(int tab, const QString& name, forms::ControlSettings settings) {
    return {tab,
            name,
            forms::ControlClass::CommandButton,
            {},
            240,
            5280,
            1455,
            375,
            QStringLiteral("<<Back"),
            std::move(settings)};
}

forms::ControlDef forwardButton(int tab, const QString& caption, forms::ControlSettings settings) {
    return {tab,
            QStringLiteral("Command2"),
            forms::ControlClass::CommandButton,
            {},
            1800,
            5280,
            1455,
            375,
            caption,
            std::move(settings)};
}

} // namespace wizard
