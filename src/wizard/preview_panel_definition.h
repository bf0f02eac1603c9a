#pragma once

#include <vector>

#include "forms/definition.h"

namespace wizard {

// The place of each of the panel's controls in its window's tab order; the window's own
// controls take the remaining numbers.
struct PreviewPanelTabs {
    int picture1;
    int label6;
    int picture2;
    int picture3;
    int text5;
    int label10;
    int picture5;
    int picture6;
    int picture4;
    int label4;
    int label5;
};

// The few settings in which one window's panel differs from the others'; the defaults are the
// panel most windows carry.
struct PreviewPanelVariant {
    int text5Width = 4215;
    int label10Top = 3120;
    bool label10Underlined = true;
    bool picture4Enabled = true;
};

// Appends the preview panel Picture1 and every control inside it, lines included, to a step
// window's controls.
void appendPreviewPanel(std::vector<forms::ControlDef>& controls, const PreviewPanelTabs& tabs,
                        const PreviewPanelVariant& variant = {});

} // namespace wizard
