/*
 * Tests the combo box's events: choosing an item by mouse or key raises Click without Change,
 * while typing and setting the text by code raise Change. SetUp builds a window with one combo box
 * that starts on the first of its two items. It connects Click and Change to the events list in
 * the order they fire, and each test compares that list.
 */
#include <memory>

#include <gtest/gtest.h>

#include "forms/combo_box.h"
#include "forms/runtime.h"
#include "logging_form.h"
#include "support/form_driver.h"

namespace {

class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The definition's caption equals the first item, so the box starts showing that item.
        forms::ControlDef row{0,
                              QStringLiteral("Combo1"),
                              forms::ControlClass::ComboBox,
                              {},
                              120,
                              120,
                              3000,
                              315,
                              QStringLiteral("HTML Files (*.htm, *.html)")};
        // Two items, so listCount is 2 and the only valid indexes are 0 and 1.
        row.settings.items = {QStringLiteral("HTML Files (*.htm, *.html)"),
                              QStringLiteral("All Files (*.*)")};
        window = std::make_unique<LoggingForm>(
            runtime, LoggingForm::definition(QStringLiteral("Combo"), {row}), log);
        window->show();
        combo = support::findControl<forms::ComboBox>(*window, QStringLiteral("Combo1"));
        QObject::connect(combo, &forms::ComboBox::Click, window.get(),
                         [this] { events.append(QStringLiteral("Click")); });
        QObject::connect(combo, &forms::ComboBox::Change, window.get(),
                         [this] { events.append(QStringLiteral("Change")); });
    }

    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    QStringList log;
    std::unique_ptr<LoggingForm> window;
    forms::ComboBox* combo = nullptr;
    QStringList events;
};

TEST_F(ComboBoxTest, StartsWithTheTextOfItsDefinition) {
    EXPECT_EQ(combo->text(), QStringLiteral("HTML Files (*.htm, *.html)"));
    EXPECT_EQ(combo->listCount(), 2);
}

// Choosing index 1 with the mouse changes the text too, yet raises only Click.
TEST_F(ComboBoxTest, ChoosingAnItemByMouseRaisesClickAndNoChange) {
    ASSERT_TRUE(support::chooseListItem(*window, QStringLiteral("Combo1"), 1));
    EXPECT_EQ(events, QStringList{QStringLiteral("Click")});
    EXPECT_EQ(combo->text(), QStringLiteral("All Files (*.*)"));
    EXPECT_EQ(combo->listIndex(), 1);
}

TEST_F(ComboBoxTest, ChoosingAnItemByKeysRaisesClickAndNoChange) {
    // Down moves from item 0 to item 1.
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Combo1"), Qt::Key_Down));
    EXPECT_EQ(events, QStringList{QStringLiteral("Click")});
    EXPECT_EQ(combo->listIndex(), 1);
}

TEST_F(ComboBoxTest, TypingRaisesChangeForEachEdit) {
    // Two typed characters give two Change events, one for each edit.
    ASSERT_TRUE(support::typeText(*window, QStringLiteral("Combo1"), QStringLiteral("ab")));
    EXPECT_EQ(events, (QStringList{QStringLiteral("Change"), QStringLiteral("Change")}));
    // The typed text matches no item, so no item is chosen.
    EXPECT_EQ(combo->listIndex(), -1);
    // Enter chooses nothing.
    ASSERT_TRUE(support::pressKey(*window, QStringLiteral("Combo1"), Qt::Key_Return));
    // Return adds no event, and the list keeps its two items rather than taking the typed text as
    // a new one.
    EXPECT_EQ(events.size(), 2);
    EXPECT_EQ(combo->listCount(), 2);
}

TEST_F(ComboBoxTest, TextSetByCodeRaisesChange) {
    // Setting the text by code raises Change, just as typing does.
    combo->setText(QStringLiteral("All Files (*.*)"));
    EXPECT_EQ(events, QStringList{QStringLiteral("Change")});
    EXPECT_EQ(combo->text(), QStringLiteral("All Files (*.*)"));
}

} // namespace
