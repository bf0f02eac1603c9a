#include <optional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include "desktop_test.h"
#include "forms/control.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "save/htmlsave.h"
#include "support/form_driver.h"
#include "wizard/wizard_run.h"
#include "x_session.h"

namespace {

// A dialog that a step window's button opens, and the box of the dialog that takes the keys
// typed once it is open.
struct Door {
    const char* dialog;
    int step;
    const char* button;
    const char* box;
    const char* typed; // the box's text after "abc"
};

const Door importer{"Form11", 4, "Command3", "Text1", "abc*.htm"};
const Door urlConstructor{"url_constructor", 5, "Command1", "Text2", "abc"};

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

    // A click of the mouse on the middle of the control, as a person's mouse clicks it.
    bool clickByMouse(const forms::Form& form, const QString& name) const {
        if (!support::checkReachable(form, name)) {
            return false;
        }
        const QWidget* widget = form.control(name)->widget();
        return desktop::clickAt(windows->clientPosition(idOf(form)) +
                                widget->mapTo(form.window(), widget->rect().center()));
    }

    // Opens the door's dialog by a click of the mouse on its button, once the step window has
    // the keyboard, and types "abc" into the dialog's box; the dialog, or nullptr after a
    // failure.
    forms::Form* openAndType(const Door& door) const {
        forms::Form& step = run.step(door.step);
        forms::Form& dialog = run.app.window(QString::fromLatin1(door.dialog));
        if (!hasKeyboard(step) || !clickByMouse(step, QString::fromLatin1(door.button)) ||
            !hasKeyboard(dialog)) {
            ADD_FAILURE() << "the mouse opens " << door.dialog << " and it takes the keys";
            return nullptr;
        }
        const auto* box =
            support::findControl<forms::TextBox>(dialog, QString::fromLatin1(door.box));
        if (box == nullptr ||
            !desktop::pressKeys({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) ||
            !desktop::waitFor([&] { return box->text() == QLatin1String(door.typed); })) {
            ADD_FAILURE() << "typed into " << door.box;
            return nullptr;
        }
        return &dialog;
    }

    // The window's look with the pointer off every window (in a corner of the screen that no
    // window of the program reaches), so that nothing is drawn lit for standing under it.
    static QImage lookOf(const forms::Form& form) {
        EXPECT_TRUE(desktop::movePointer(QPoint(1270, 1010)));
        EXPECT_TRUE(desktop::waitFor([&] { return !form.window()->underMouse(); }));
        return form.window()->grab().toImage();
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

// A click on a dialog's close box happens on the window manager's frame: the program sees no
// mouse, only the window's close after the keys typed into the dialog. The step window beneath
// comes back as the mouse left it, showing no focus mark, and looks as it did before the
// dialog opened (the button that opened it has the focus either way).
TEST_F(DesktopKeyboardTest, ADialogClosedByItsCloseBoxBringsBackNoFocusMark) {
    ASSERT_TRUE(run.walkTo(4));
    for (const Door& door : {importer, urlConstructor}) {
        SCOPED_TRACE(door.dialog);
        if (!run.step(door.step).isVisible()) {
            ASSERT_TRUE(run.next(door.step - 1));
        }
        forms::Form& step = run.step(door.step);
        ASSERT_TRUE(hasKeyboard(step));
        ASSERT_FALSE(step.window()->testAttribute(Qt::WA_KeyboardFocusChange))
            << "the mouse brought the step window";
        step.control(QString::fromLatin1(door.button))->setFocus();
        const QImage before = lookOf(step);

        forms::Form* dialog = openAndType(door);
        ASSERT_NE(dialog, nullptr);
        const std::optional<QPoint> closeBox = windows->closeBoxOf(idOf(*dialog));
        ASSERT_TRUE(closeBox.has_value()) << "the window manager frames the dialog";
        ASSERT_TRUE(desktop::clickAt(*closeBox));
        ASSERT_TRUE(desktop::waitFor([&] { return !dialog->isLoaded(); }))
            << "its close box closes it";

        ASSERT_TRUE(hasKeyboard(step));
        EXPECT_EQ(run.app.runtime().activeForm(), &step);
        EXPECT_FALSE(step.window()->testAttribute(Qt::WA_KeyboardFocusChange));
        EXPECT_TRUE(lookOf(step) == before) << "the step window looks as it did before";
    }
}

// The close key closes the dialog that the mouse opened and the keys typed into: the program
// sees its Alt as the last key, with the pointer where it was, and the step window comes back
// showing its focus mark, as after any key. The pointer still stands on the button that opened
// the dialog, which the dialog covered: the step window comes back under a pointer that did not
// move.
TEST_F(DesktopKeyboardTest, ADialogClosedByTheCloseKeyBringsBackTheFocusMark) {
    ASSERT_TRUE(run.walkTo(urlConstructor.step));
    forms::Form& step = run.step(urlConstructor.step);
    forms::Form* dialog = openAndType(urlConstructor);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(desktop::pressKeys({QStringLiteral("alt+F4")}));
    ASSERT_TRUE(desktop::waitFor([&] { return !dialog->isLoaded(); })) << "the close key closes it";

    ASSERT_TRUE(hasKeyboard(step));
    EXPECT_EQ(run.app.runtime().activeForm(), &step);
    EXPECT_TRUE(step.window()->testAttribute(Qt::WA_KeyboardFocusChange));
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
