#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include "desktop_test.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "save/htmlsave.h"
#include "support/form_driver.h"
#include "wizard/wizard_run.h"
#include "x_session.h"

namespace {

// The program used from a real keyboard, its keys going through the window manager and the
// input method as a person's do.
class DesktopKeyboardTest : public desktop::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        if (!desktop::session().hasWindowManager()) {
            GTEST_SKIP() << "no window manager ("
                         << desktop::session().windowManager().toStdString()
                         << "): its close key is what these tests press";
        }
    }

    // Waits until the window has the keyboard, as the program and the window manager see it,
    // so that the keys pressed next go to it: the window manager's close key goes to the window
    // that it made active.
    bool hasKeyboard(const forms::Form& form) const {
        return desktop::waitFor([&] {
            return form.isVisible() &&
                   QGuiApplication::focusWindow() == form.window()->windowHandle() &&
                   windows->activeWindow() == idOf(form);
        });
    }
};

// The splash takes the focus as the program starts; the desktop's close key closes it, and the
// welcome window takes the keys, its focus mark showing.
TEST_F(DesktopKeyboardTest, AltF4ClosesTheSplashAndTheWelcomeWindowTakesTheKeys) {
    run.app.start();
    forms::Form& splash = run.app.window<wizard::Form10>();
    forms::Form& welcome = run.app.window<wizard::Form1>();
    ASSERT_TRUE(hasKeyboard(splash));

    ASSERT_TRUE(desktop::pressKeys({QStringLiteral("alt+F4")}));
    ASSERT_TRUE(desktop::waitFor([&] { return !splash.isLoaded(); })) << "the splash closes";
    EXPECT_EQ(run.app.runtime().activeForm(), &welcome);
    ASSERT_TRUE(hasKeyboard(welcome));
    EXPECT_TRUE(welcome.window()->testAttribute(Qt::WA_KeyboardFocusChange))
        << "the welcome window shows where its focus is";

    ASSERT_TRUE(desktop::pressKeys({QStringLiteral("Tab"), QStringLiteral("Return")}));
    EXPECT_TRUE(desktop::waitFor([&] { return run.visibleWindows() == QStringList{"Form2"}; }))
        << "Yes! opens step 1";
}

// With a layout of dead keys, "página" is typed into the save window's name box in front of
// ".htm" and saved under that name, while a composed letter behind the extension's dot is
// refused as a plain one is.
TEST_F(DesktopKeyboardTest, ANameTypedWithADeadKeyIsSavedUnderThatName) {
    const desktop::KeyboardLayout spanish(QStringLiteral("es"));
    ASSERT_TRUE(spanish.ok());
    ASSERT_TRUE(run.walkTo(8) && run.next(8));
    auto& save = run.app.window<save::htmlsave>();
    ASSERT_TRUE(save.Dir1->setPath(QDir::cleanPath(run.pages.path())));
    ASSERT_TRUE(hasKeyboard(save));
    const forms::TextBox& name = *save.Text1;
    ASSERT_EQ(QApplication::focusWidget(), name.widget());
    ASSERT_EQ(name.selStart(), 0);

    QStringList keys(8, QStringLiteral("Delete")); // "untitled" goes, ".htm" stays
    keys << QStringLiteral("p") << QStringLiteral("dead_acute") << QStringLiteral("a")
         << QStringLiteral("g") << QStringLiteral("i") << QStringLiteral("n")
         << QStringLiteral("a");
    ASSERT_TRUE(desktop::pressKeys(keys));
    ASSERT_TRUE(desktop::waitFor([&] { return name.text() == QStringLiteral("página.htm"); }))
        << qPrintable(name.text());

    // Home last: once the caret stands at 0, every key before it has been judged.
    ASSERT_TRUE(desktop::pressKeys({QStringLiteral("End"), QStringLiteral("dead_acute"),
                                    QStringLiteral("e"), QStringLiteral("Home")}));
    ASSERT_TRUE(desktop::waitFor([&] { return name.selStart() == 0; }));
    EXPECT_EQ(name.text(), QStringLiteral("página.htm"));

    ASSERT_TRUE(support::click(save, QStringLiteral("Command1")));
    EXPECT_TRUE(QFileInfo::exists(QDir(run.pages.path()).filePath(QStringLiteral("página.htm"))));
    EXPECT_EQ(QDir(run.pages.path()).entryList(QDir::Files), QStringList{"página.htm"});
}

} // namespace
