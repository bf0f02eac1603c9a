#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "forms/form.h"
#include "forms/runtime.h"
#include "support/form_driver.h"
#include "tour/form12.h"
#include "tour/form13.h"
#include "tour/form14.h"

// The product tour on its own for a test: a fresh runtime with a probe, a plain window standing
// in for the window that opens the notice or the products window, the three tour windows and
// the eighteen feature windows, each a plain window made from its definition, as the
// application makes them.
class TourRun final {
public:
    TourRun();
    ~TourRun();

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    forms::Form opener;
    std::vector<std::unique_ptr<forms::Form>> featureWindows;
    tour::Form14 form14;
    tour::Form13 form13{runtime, form14};
    tour::Form12 form12{runtime};

    // The feature window of that name; fails the test when there is none.
    forms::Form& featureWindow(const QString& name) const;

    // Shows the opener, then the products window modally over it, as "Our Products" does.
    bool openProducts();
    // ... then the feature menu with the products window's button.
    bool openFeatureMenu();

    // The names of the visible windows: the opener first, then by their numbers.
    QStringList visibleWindows() const;
    // The name of the active window, or "" when none is.
    QString activeWindow() const;
};
