#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include "desktop_test.h"
#include "forms/file_list_box.h"
#include "forms/option_button.h"
#include "forms/text_box.h"
#include "save/htmlsave.h"
#include "state/wizard_state.h"
#include "support/files.h"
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

// In the save window, the page that the file list shows chosen is the one in the name box and the
// one that Save Now overwrites, whether Space chose it under the focus mark or a press dragged
// across the list by the mouse was released on it.
TEST_F(DesktopPointerTest, TheSaveWindowTakesThePageThatItsFileListShowsChosen) {
    if (!desktop::session().hasWindowManager()) {
        GTEST_SKIP() << "no window manager: it gives the save window the keyboard";
    }
    const QDir pages(run.pages.path());
    for (const char* name : {"a.htm", "b.htm", "c.htm"}) {
        support::writeFile(pages.filePath(QLatin1String(name)), name);
    }
    ASSERT_TRUE(run.walkTo(8) && run.next(8));
    auto& save = run.app.window<save::htmlsave>();
    ASSERT_TRUE(save.Dir1->setPath(QDir::cleanPath(pages.path())));
    ASSERT_TRUE(desktop::waitFor([&] {
        return QGuiApplication::focusWindow() == save.window()->windowHandle() &&
               windows->activeWindow() == idOf(save);
    })) << "the save window has the keyboard";
    const forms::TextBox& name = *save.Text1;
    ASSERT_EQ(QApplication::focusWidget(), name.widget());

    // Tab from the name box makes the first page the list's current one, unchosen.
    ASSERT_TRUE(desktop::pressKeys({QStringLiteral("Tab"), QStringLiteral("space")}));
    ASSERT_TRUE(desktop::waitFor([&] { return name.text() == QStringLiteral("a.htm"); }))
        << qPrintable(name.text());
    EXPECT_EQ(save.File1->fileName(), QStringLiteral("a.htm"));

    // From b.htm down to c.htm a few pixels at a time, as a hand moves the mouse.
    const auto* list = static_cast<const QListWidget*>(save.File1->widget());
    const auto onScreen = [&](int row) {
        const QPoint inList = list->visualItemRect(list->item(row)).center();
        return windows->clientPosition(idOf(save)) + list->viewport()->mapTo(save.window(), inList);
    };
    QList<QPoint> path;
    for (QPoint at = onScreen(1); at.y() <= onScreen(2).y(); at.ry() += 3) {
        path.append(at);
    }
    ASSERT_TRUE(desktop::dragPointer(path));
    ASSERT_TRUE(desktop::waitFor([&] { return name.text() == QStringLiteral("c.htm"); }))
        << qPrintable(name.text());
    EXPECT_EQ(save.File1->fileName(), QStringLiteral("c.htm"));

    ASSERT_TRUE(support::click(save, QStringLiteral("Command1")));
    EXPECT_NE(support::contentOf(pages.filePath(QStringLiteral("c.htm"))), "c.htm");
    EXPECT_EQ(support::contentOf(pages.filePath(QStringLiteral("a.htm"))), "a.htm");
    EXPECT_EQ(support::contentOf(pages.filePath(QStringLiteral("b.htm"))), "b.htm");
}

} // namespace
