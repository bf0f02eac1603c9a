#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include "desktop_test.h"
#include "forms/option_button.h"
#include "forms/text_box.h"
#include "state/wizard_state.h"
#include "support/form_driver.h"
#include "support/mouse_gestures.h"
#include "wizard/wizard_run.h"
#include "x_session.h"

namespace {

// The program used with a real pointer, its clicks going through the X server and the window
// manager as a person's do.
class DesktopPointerTest : public desktop::DesktopTest {};

// A click right of step 6's "Yes" caption, inside the option's rectangle, chooses "Yes"; the
// frame that it enables then takes what is typed after Tab.
TEST_F(DesktopPointerTest, AClickBesideTheCaptionOfYesChoosesIt) {
    ASSERT_TRUE(run.walkTo(6));
    forms::Form& step = run.step(6);
    ASSERT_TRUE(desktop::waitFor([&] {
        return step.isVisible() && step.window()->windowHandle()->isExposed();
    })) << "step 6 comes on screen";
    const auto& yes = support::requireControl<forms::OptionButton>(step, "Option1");
    const auto& widget = *qobject_cast<const QAbstractButton*>(yes.widget());
    const QPoint besideCaption(widget.width() - 4, widget.height() / 2);
    ASSERT_FALSE(support::markAndCaptionArea(widget).contains(besideCaption));

    ASSERT_TRUE(desktop::clickAt(windows->clientPosition(idOf(step)) +
                                 widget.mapTo(step.window(), besideCaption)));
    ASSERT_TRUE(desktop::waitFor([&] { return yes.value(); })) << "Yes is chosen";
    EXPECT_EQ(run.app.state().ImageChoice, 1);

    if (!desktop::session().hasWindowManager()) {
        return; // the keys below need the window manager to give the window the keyboard
    }
    ASSERT_TRUE(desktop::waitFor([&] {
        return QGuiApplication::focusWindow() == step.window()->windowHandle() &&
               windows->activeWindow() == idOf(step);
    })) << "step 6 has the keyboard";
    const auto& source = support::requireControl<forms::TextBox>(step, "Text1");
    ASSERT_TRUE(desktop::pressKeys(
        {QStringLiteral("Tab"), QStringLiteral("s"), QStringLiteral("u"), QStringLiteral("n")}));
    EXPECT_TRUE(desktop::waitFor([&] { return source.text() == QStringLiteral("sun"); }))
        << qPrintable(source.text());
}

} // namespace
