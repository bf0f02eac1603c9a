#pragma once

#include <QString>

#include "forms/definition.h"

namespace wizard {

// The rows of the buttons that move between the step windows, where the tables of steps 2 to 8
// put them: "<<Back" at the left of the lower edge and the forward button beside it.
forms::ControlDef backButton(int tab, const QString& name = QStringLiteral("Command1"),
                             forms::ControlSettings settings = {});
forms::ControlDef forwardButton(int tab, const QString& caption = QStringLiteral("Next>>"),
                                forms::ControlSettings settings = {});

} // namespace wizard
