#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QWidget>

#include "forms/form.h"
#include "wizard/wizard_run.h"
#include "x_session.h"

namespace desktop {

// A test of the program's windows on the session's X server, with a fresh run of the wizard and
// a look at the window system as another client has it. Skips, saying why, where there is no
// server.
class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!session().running()) {
            GTEST_SKIP() << "no X server: " << session().failure().toStdString();
        }
        windows = std::make_unique<WindowSystem>();
    }

    static WId idOf(const QWidget* window) { return window->winId(); }
    static WId idOf(const forms::Form& form) { return idOf(form.window()); }

    std::unique_ptr<WindowSystem> windows;
    WizardRun run;
};

} // namespace desktop
