#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

namespace forms {
class Form;
} // namespace forms

namespace app {

class WizardApp;

// One row of the window registry: the window's name, how the application object makes
// its one instance, and its place in each of the lists that the windows run through (1 for the
// first place, 0 where it is not listed).
struct WindowRow {
    QString name;
    std::function<std::unique_ptr<forms::Form>(WizardApp&)> make;
    int preload = 0;       // loaded, hidden, by the welcome window's load
    int welcomeCloses = 0; // unloaded by the welcome window's unload
    int saveCloses = 0;    // unloaded by the save window's unload
};

// Every window of the program, in the order the application object makes them: a window that
// another is handed comes before it.
const std::vector<WindowRow>& windowRegistry();

} // namespace app
