/*
 * Checks that input which should have no effect leaves a form and its runtime as they were: clicks
 * on disabled or hidden controls, markup in a caption, keys in a locked text box, windows closed
 * in any order or destroyed while modal, and picture paths that name nothing. Each fixture test
 * builds its window through makeForm, sharing the fixture's runtime, probe and log. Looking for an
 * entry such as A.Click in the log shows whether the form saw a click. The picture test builds its
 * own runtime, and EXPECT_DEATH runs each load in a child process.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "logging_form.h"
#include "support/form_driver.h"

namespace {

using forms::ControlClass;

// Members are built in declaration order, so the probe is built from an already constructed
// runtime. They are destroyed in reverse order, so the probe goes before the runtime it was built
// from.
class BadInputTest : public ::testing::Test {
protected:
    // Adds Label1, with index 2, to the base definition. Its caption holds an ampersand and bold
    // tags so tests can see whether either is read as markup. Command1 and Text1 are never added
    // here, so they come from LoggingForm::definition.
    std::unique_ptr<LoggingForm> makeForm(const QString& name) {
        auto def = LoggingForm::definition(name);
        def.controls.push_back({2,
                                QStringLiteral("Label1"),
                                ControlClass::Label,
                                {},
                                120,
                                1200,
                                2000,
                                255,
                                QStringLiteral("&Label <b>plain</b>")});
        // def is moved into the form, so it must not be used after this line.
        return std::make_unique<LoggingForm>(runtime, std::move(def), log);
    }

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
};

TEST_F(BadInputTest, ClicksOnDisabledOrHiddenControlsDoNothing) {
    auto a = makeForm(QStringLiteral("A"));
    a->show();
    int clicks = 0;
    auto* button = support::findControl<forms::CommandButton>(*a, QStringLiteral("Command1"));
    auto* label = support::findControl<forms::Label>(*a, QStringLiteral("Label1"));
    QObject::connect(button, &forms::CommandButton::Click, a.get(), [&] { ++clicks; });
    QObject::connect(label, &forms::Label::Click, a.get(), [&] { ++clicks; });
    // Both controls are disabled before any input, so neither click below may count.
    button->setEnabled(false);
    label->setEnabled(false);
    QTest::mouseClick(button->widget(), Qt::LeftButton);
    QTest::mouseClick(label->widget(), Qt::LeftButton);
    // The button is enabled again but hidden, so only its visibility can refuse the next mouse
    // click and the Space key.
    button->setEnabled(true);
    button->setVisible(false);
    QTest::mouseClick(button->widget(), Qt::LeftButton);
    QTest::keyClick(button->widget(), Qt::Key_Space);
    // None of the four attempts reached a handler.
    EXPECT_EQ(clicks, 0);
    // No entry reached the form either, so the blocked clicks did not fall through to it.
    EXPECT_FALSE(log.contains(QStringLiteral("A.Click")));
    EXPECT_FALSE(button->visible());
    label->setEnabled(true);
    // Once the label is enabled again, the same kind of click counts exactly once.
    ASSERT_TRUE(support::click(*a, QStringLiteral("Label1")));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(log.contains(QStringLiteral("A.Click"))); // the label took its own click
}

TEST_F(BadInputTest, LabelCaptionsArePlainText) {
    auto a = makeForm(QStringLiteral("A"));
    // The form is only loaded, not shown, so the caption is checked without any painting.
    a->load();
    auto* label = support::findControl<forms::Label>(*a, QStringLiteral("Label1"));
    EXPECT_EQ(label->caption(), QStringLiteral("&Label <b>plain</b>"));
    // With Qt::PlainText the QLabel shows the bold tags as text. Under Qt's automatic format it
    // could treat text it detects as rich and render them.
    EXPECT_EQ(static_cast<QLabel*>(label->widget())->textFormat(), Qt::PlainText);
}

TEST_F(BadInputTest, EveryKeyInALockedBoxLeavesItsText) {
    auto a = makeForm(QStringLiteral("A"));
    a->show();
    auto* text1 = support::findControl<forms::TextBox>(*a, QStringLiteral("Text1"));
    text1->setLocked(true);
    // Every printable ASCII character, from space (32) to tilde (126), which makes 95 key presses.
    for (char c = ' '; c <= '~'; ++c) {
        QTest::keyClick(text1->widget(), c);
    }
    // Each of these five keys is pressed plain, with Shift and with Ctrl, which makes 15 presses.
    const std::vector<Qt::Key> editing = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return,
                                          Qt::Key_Enter, Qt::Key_Tab};
    for (Qt::Key key : editing) {
        for (auto modifiers : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
            QTest::keyClick(text1->widget(), key, modifiers);
        }
    }
    // Ctrl with V, X, Z, Y and K covers the usual paste, cut, undo, redo and delete-to-end
    // shortcuts.
    for (Qt::Key key : {Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_Y, Qt::Key_K}) {
        QTest::keyClick(text1->widget(), key, Qt::ControlModifier);
    }
    // Nothing in this test sets the text, so "start" is the text Text1 has in the base definition.
    EXPECT_EQ(text1->text(), QStringLiteral("start"));
}

TEST_F(BadInputTest, ClosingWindowsInAnyOrderNeverCrashes) {
    // Four of the six orders in which the three windows can be closed.
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {2, 0, 1}};
    for (const auto& order : orders) {
        // Each order gets a fresh runtime, probe and log, so an ended runtime from one pass cannot
        // carry into the next.
        forms::Runtime local;
        support::RuntimeProbe localProbe(local);
        QStringList localLog;
        std::vector<std::unique_ptr<LoggingForm>> windows;
        for (const char* name : {"A", "B", "C"}) {
            windows.push_back(std::make_unique<LoggingForm>(
                local, LoggingForm::definition(QString::fromLatin1(name)), localLog));
        }
        // A is shown as an ordinary window, then B and C are shown modal, with C opened last.
        windows[0]->show();
        windows[1]->showModal();
        windows[2]->showModal();
        for (int index : order) {
            // Each window gets the close-box press and then an explicit unload, in the order
            // given.
            support::pressCloseBox(*windows[static_cast<std::size_t>(index)]);
            windows[static_cast<std::size_t>(index)]->unload();
        }
        // After every order, the runtime must report that it has ended and must have no level
        // left.
        EXPECT_TRUE(support::waitFor([&] { return local.hasEnded(); }));
        EXPECT_EQ(local.levelCount(), 0);
    }
}

TEST_F(BadInputTest, WindowDestroyedWhileItsLevelIsOpenLeavesTheRuntimeSound) {
    auto a = makeForm(QStringLiteral("A"));
    a->show();
    {
        auto b = makeForm(QStringLiteral("B"));
        b->showModal([] {});
    }
    // The level opened by the destroyed window must not stay counted.
    EXPECT_EQ(runtime.openLevelCount(), 0);
    // A must still take a click once the destroyed modal window is gone.
    ASSERT_TRUE(support::click(*a, QStringLiteral("Command1")));
}

} // namespace

namespace {

// A misspelt picture or icon path is a fault of the program, found at the window's first
// load with the names that lead to it, not an empty place on the screen.
TEST(MissingPictureTest, APictureThatIsNotThereStopsTheProgramWithItsNames) {
    // A plain TEST with its own runtime and log, since no fixture is used.
    forms::Runtime runtime;
    QStringList log;
    // The Image control's picture names a Qt resource path that does not exist.
    LoggingForm picture(
        runtime,
        LoggingForm::definition(QStringLiteral("FormP"),
                                {{0,
                                  QStringLiteral("Image1"),
                                  ControlClass::Image,
                                  {},
                                  0,
                                  0,
                                  300,
                                  300,
                                  {},
                                  {.picture = QStringLiteral(":/pictures/no_such_picture.png")}}}),
        log);
    // EXPECT_DEATH matches this text as a regular expression against the dying process's error
    // output, so the message must name the form, the control and the path.
    EXPECT_DEATH(picture.load(), "FormP: Image1 names the picture :/pictures/no_such_picture.png");

    // The same check for a form icon that does not exist.
    forms::FormDef iconDefinition = LoggingForm::definition(QStringLiteral("FormI"));
    iconDefinition.icon = QStringLiteral(":/pictures/no_such_icon.png");
    LoggingForm icon(runtime, std::move(iconDefinition), log);
    EXPECT_DEATH(icon.load(), "FormI: the icon names the picture :/pictures/no_such_icon.png");

    // A real icon is written to a temporary directory so FormS's load gets past its icon. The
    // death then has to come from the small icon.
    const QTemporaryDir directory;
    const QString iconPath = directory.filePath(QStringLiteral("icon.png"));
    QImage iconImage(32, 32, QImage::Format_RGB32);
    iconImage.fill(Qt::white);
    // QImage::save chooses PNG from the file's extension.
    ASSERT_TRUE(iconImage.save(iconPath));
    forms::FormDef smallIconDefinition = LoggingForm::definition(QStringLiteral("FormS"));
    smallIconDefinition.icon = iconPath;
    smallIconDefinition.smallIcon = QStringLiteral(":/pictures/no_such_small_icon.png");
    LoggingForm smallIcon(runtime, std::move(smallIconDefinition), log);
    EXPECT_DEATH(smallIcon.load(),
                 "FormS: the small icon names the picture :/pictures/no_such_small_icon.png");
}

} // namespace
