/*
 * Builds the tour windows for a test around one runtime. The constructor makes a plain opener
 * window and one plain window for each feature definition. It gives Form14 a lookup that finds a
 * feature window by its name. openProducts and openFeatureMenu take the steps a person takes, and
 * each reports whether the window it expects ended up visible and active. openFeatureMenu
 * therefore succeeds only after openProducts does.
 */
#include "tour_run.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "forms/definition.h"
#include "tour/definitions.h"

namespace {

forms::FormDef openerDefinition() {
    return {.name = QStringLiteral("Opener"),
            .caption = QStringLiteral("Opener"),
            .left = 600,
            .top = 600,
            .width = 3000,
            .height = 2000};
}

} // namespace

TourRun::TourRun()
    : opener(runtime, openerDefinition())
    , form14(runtime, [this](const QString& name) -> forms::Form& { return featureWindow(name); }) {
    for (const forms::FormDef& definition : tour::featureWindowDefinitions()) {
        featureWindows.push_back(std::make_unique<forms::Form>(runtime, definition));
    }
}

TourRun::~TourRun() = default;

forms::Form& TourRun::featureWindow(const QString& name) const {
    const auto found =
        std::ranges::find(featureWindows, name, [](const auto& window) { return window->name(); });
    if (found == featureWindows.end()) {
        ADD_FAILURE() << "no feature window " << qPrintable(name);
        // An unknown name records a non-fatal failure but still returns a usable reference, so the
        // calling test can go on.
        return *featureWindows.front();
    }
    return **found;
}

bool TourRun::openProducts() {
    opener.show();
    form13.showModal();
    return form13.isVisible() && form13.isActive();
}

bool TourRun::openFeatureMenu() {
    return openProducts() && support::click(form13, QStringLiteral("Command1")) &&
           form14.isVisible() && form14.isActive();
}

QStringList TourRun::visibleWindows() const {
    QStringList names = support::visibleWindowNames(runtime);
    // "Opener" (number 0) first, then the windows by their numbers.
    std::ranges::sort(names, {}, [](const QString& name) { return name.mid(4).toInt(); });
    return names;
}

QString TourRun::activeWindow() const {
    return support::activeWindowName(runtime);
}
