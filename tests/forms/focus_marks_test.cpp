#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include "forms/runtime.h"
#include "logging_form.h"
#include "support/form_driver.h"

namespace {

// Window A and a dialog B that the mouse opened over it and that was typed into, before B's close
// box, as the window system sends it: a close key (Alt+F4) and a click on the close box that the
// window manager draws both reach the program so.
struct TypedDialog {
    TypedDialog() {
        QCursor::setPos(QPoint(5, 5));
        a.show();
        EXPECT_TRUE(support::clickWindow(a, QPoint(150, 150)));
        b.showModal();
        EXPECT_FALSE(b.window()->testAttribute(Qt::WA_KeyboardFocusChange))
            << "the mouse opened it";
        EXPECT_TRUE(support::typeText(b, QStringLiteral("Text1"), QStringLiteral("abc")));
    }

    // The close key's Alt: the window manager takes F4, the program sees the Alt press, which
    // the box hands on to its window since neither handles it.
    void pressAlt() const {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    }
    // The pointer goes where the window manager draws the dialog's close box.
    void moveToCloseBox() const {
        QCursor::setPos(b.window()->geometry().topRight() + QPoint(-10, -10));
    }
    // The key typed last, held down: its repeats come as presses that repeat.
    void holdKey() const {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    }

    // Closes B by its close box; whether A, active again, shows its focus marks.
    bool closeShowsMarks() {
        EXPECT_TRUE(support::pressCloseBox(b));
        EXPECT_FALSE(b.isLoaded());
        EXPECT_EQ(runtime.activeForm(), &a);
        return a.window()->testAttribute(Qt::WA_KeyboardFocusChange);
    }

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
    LoggingForm a{runtime, LoggingForm::definition(QStringLiteral("A")), log};
    LoggingForm b{runtime, LoggingForm::definition(QStringLiteral("B")), log};
};

// The last input counts as a key while the pointer stands where it stood at the last key: a
// person reaches a close box by moving the pointer there, and the close key moves nothing.
TEST(FocusMarksTest, AWindowThatADialogGivesBackShowsItsMarksOnlyAfterTheKeys) {
    struct Case {
        const char* what;
        std::function<void(TypedDialog&)> beforeClose;
        bool marks;
    };
    const std::vector<Case> cases = {
        {"the close key", &TypedDialog::pressAlt, true},
        {"a click on the close box", &TypedDialog::moveToCloseBox, false},
        {"the pointer moved, then the close key",
         [](TypedDialog& d) {
             d.moveToCloseBox();
             d.pressAlt();
         },
         true},
        {"a click in the dialog, then its close box",
         [](TypedDialog& d) { support::clickWindow(d.b, QPoint(150, 150)); }, false},
        {"the last key held while the pointer goes to the close box",
         [](TypedDialog& d) {
             d.moveToCloseBox();
             d.holdKey();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypedDialog dialog;
        c.beforeClose(dialog);
        EXPECT_EQ(dialog.closeShowsMarks(), c.marks);
    }
}

} // namespace
