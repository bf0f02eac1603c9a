#pragma once

#include <QHash>
#include <QString>

#include "forms/definition.h"

namespace forms {

class Control;
class Form;
class FormWindow;

} // namespace forms

class QWidget;

namespace forms {

// Turns a window's definition into Qt widgets: the window's frame, font, icon, position and
// size, then every control in its container with its settings, then the tab order. No window
// places a widget by hand.
class FormBuilder final {
public:
    // Fills the window and returns its controls by name.
    static QHash<QString, Control*> build(Form& form, const FormDef& definition,
                                          FormWindow& window);

private:
    static void setUpWindow(const FormDef& definition, FormWindow& window);
    static Control* createControl(Form& form, const ControlDef& definition, QWidget* parent);
    static void applySettings(Control& control, const ControlDef& definition);
    // Labels, images and lines are drawn on their container's surface: beneath every windowed
    // control of their container (buttons, boxes, lists, frames, picture boxes), and among
    // themselves in the definition's order, a later one over an earlier one.
    static void stackDrawnControls(const FormDef& definition,
                                   const QHash<QString, Control*>& controls);
    static void setTabOrder(const FormDef& definition, const QHash<QString, Control*>& controls);
};

} // namespace forms
