#include "app/wizard_app.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "forms/form.h"
#include "forms/runtime.h"
#include "save/htmlsave.h"
#include "wizard/step_window.h"

namespace app {

WizardApp::WizardApp(state::Clock clock)
    : runtime_(std::make_unique<forms::Runtime>())
    , clock_(std::move(clock))
    , context_{*runtime_, state_, deliveries_} {
    for (const WindowRow& row : windowRegistry()) {
        windows_.push_back(row.make(*this));
    }
    handOut();
}

// Windows go in reverse order of their making, every one before the runtime that it is
// registered with.
WizardApp::~WizardApp() {
    while (!windows_.empty()) {
        windows_.pop_back();
    }
}

void WizardApp::start() {
    forms::Form& welcome = window(QStringLiteral("Form1"));
    welcome.load();
    welcome.show();
}

forms::Form& WizardApp::window(const QString& name) const {
    const std::vector<WindowRow>& rows = windowRegistry();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&name](const WindowRow& r) { return r.name == name; });
    if (row == rows.end()) {
        std::abort(); // a name that is not in the registry is a fault of the program
    }
    return *windows_[static_cast<std::size_t>(row - rows.begin())];
}

std::vector<forms::Form*> WizardApp::listed(int WindowRow::*place) const {
    std::vector<std::pair<int, forms::Form*>> places;
    const std::vector<WindowRow>& rows = windowRegistry();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].*place > 0) {
            places.emplace_back(rows[i].*place, windows_[i].get());
        }
    }
    std::sort(places.begin(), places.end());
    std::vector<forms::Form*> windows;
    windows.reserve(places.size());
    for (const auto& entry : places) {
        windows.push_back(entry.second);
    }
    return windows;
}

// What each window may reach of the others, derived from the registry.
void WizardApp::handOut() {
    context_.preloadList = listed(&WindowRow::preload);
    context_.closeAllList = listed(&WindowRow::welcomeCloses);
    // The step windows in the order of their numbers, which Back and Next follow.
    for (const std::unique_ptr<forms::Form>& window : windows_) {
        if (auto* step = dynamic_cast<wizard::StepWindow*>(window.get())) {
            context_.steps.push_back(step);
        }
    }
    std::sort(context_.steps.begin(), context_.steps.end(),
              [](const wizard::StepWindow* a, const wizard::StepWindow* b) {
                  return a->stepNumber() < b->stepNumber();
              });
    context_.welcome = &window(QStringLiteral("Form1"));
    context_.splash = &window(QStringLiteral("Form10"));
    context_.saveWindow = &window(QStringLiteral("htmlsave"));
    context_.colorPicker = &window(QStringLiteral("color_picker"));
    context_.urlConstructor = &window(QStringLiteral("url_constructor"));
    context_.textImporter = &window(QStringLiteral("Form11"));
    context_.registrationNotice = &window(QStringLiteral("Form12"));
    context_.products = &window(QStringLiteral("Form13"));

    auto& saveWindow = window<save::htmlsave>();
    saveWindow.setCloseAllList(listed(&WindowRow::saveCloses));
    saveWindow.setCompletionWindow(&window(QStringLiteral("Form9")));
}

} // namespace app
