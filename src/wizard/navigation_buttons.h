#pragma once

#include <QString>

#include "forms/definition.h"

namespace wizard {

// The definition rows of the buttons that move between the step windows, at the same place in
// steps 2 to 8: "<<Back" at the left of the lower edge and the forward button beside it.
forms::ControlDef backButton(int tab, const QString& name = QStringLiteral("Command1"),
                             forms::ControlSettings settings = {});
forms::ControlDef forwardButton(int tab, const QString& caption = QStringLiteral("Next>>"),
                                forms::ControlSettings settings = {});

} // namespace wizard
