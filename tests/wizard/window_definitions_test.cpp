/*
 * Checks the static window definitions that the registry builds: names and captions, control
 * names, where controls may sit, tab numbering, placement within each container's client area,
 * option group selection and the step windows' button row. Most tests walk every definition that a
 * fresh application makes, so a window added to the registry is covered without being listed.
 * Geometry is compared in the definitions' own units, with pixel borders converted to twips. The
 * small helpers look up controls by name, work out a container's usable area and a control's
 * bounding box, and apply the list of allowed overhangs.
 */
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <QString>

#include "app/window_registry.h"
#include "app/wizard_app.h"
#include "forms/definition.h"
#include "forms/form.h"
#include "save/htmlsave_definition.h"
#include "wizard/definitions.h"

namespace {

using forms::Border;
using forms::ControlClass;
using forms::ControlDef;
using forms::FormDef;

// One expected window: the function that returns its definition, with its name and the title bar
// caption.
struct Window {
    // Called twice by CarryTheirNamesAndCaptions, which requires it to return the same object both
    // times.
    const FormDef& (*definition)();
    QString name;
    QString caption;
};

// The welcome window, the splash, the steps, the completion and the save window, with the
// captions their title bars show.
const std::array<Window, 12> windows = {{
    {wizard::form1Definition, "Form1", "Kalmora Homepage Wizard"},
    {wizard::form10Definition, "Form10", "Form10"},
    {wizard::form2Definition, "Form2", "Step 1 - Homepage Background"},
    {wizard::form3Definition, "Form3", "Step 2 - Heading"},
    {wizard::form4Definition, "Form4", "Step 3 - Horizontal Line"},
    {wizard::form5Definition, "Form5", "Step 4 - Homepage Content"},
    {wizard::form55Definition, "Form55", "Step 5 - Inserting A Link"},
    {wizard::form6Definition, "Form6", "Step 6 - Inserting An Image"},
    {wizard::form7Definition, "Form7", "Step 7 - Multimedia"},
    {wizard::form8Definition, "Form8", "Step 8 - Author's Information"},
    {wizard::form9Definition, "Form9", "Homepage Complete"},
    {save::htmlsaveDefinition, "htmlsave", "Save HTML File"},
}};

// The definition of every window that the registry makes, in registry order, so that a window
// added later is checked without being listed here. The definitions live as long as `program`.
std::vector<const FormDef*> registryDefinitions(const app::WizardApp& program) {
    std::vector<const FormDef*> definitions;
    // A window is fetched from the application by its row's name, so the registry's naming is
    // checked as well.
    for (const app::WindowRow& row : app::windowRegistry()) {
        definitions.push_back(&program.window(row.name).definition());
    }
    return definitions;
}

// Linear search by name; gives the first match, or nullptr when the form has no control of that
// name.
const ControlDef* findControl(const FormDef& form, const QString& name) {
    const auto found = std::ranges::find(form.controls, name, &ControlDef::name);
    return found == form.controls.end() ? nullptr : &*found;
}

// Lines and images must carry NoTab and are left out of the tab numbering; every other kind must
// be numbered.
bool takesNoTab(const ControlDef& control) {
    return control.kind == ControlClass::Line || control.kind == ControlClass::Image;
}

struct Size {
    int width;
    int height;
};

// The area in which a container places its controls: a picture box's border eats into it, a
// frame's caption and edge do not (its controls are placed from its outer corner).
Size clientArea(const FormDef& form, const QString& containerName) {
    // An empty container name means the control sits on the form itself, whose full width and
    // height are used.
    if (containerName.isEmpty()) {
        return {form.width, form.height};
    }
    // Expects the named container to exist; PlaceControlsOnlyInFramesAndPictureBoxes checks that
    // on its own.
    const ControlDef& container = *findControl(form, containerName);
    if (container.kind != ControlClass::PictureBox || container.settings.border == Border::None) {
        return {container.width, container.height};
    }
    // A three-D border is 2 pixels and a flat one 1; the inset is doubled because the border takes
    // space on both sides.
    const int borderPixels = container.settings.appearance == forms::Appearance::ThreeD ? 2 : 1;
    const int inset = 2 * forms::pixelsToTwips(borderPixels);
    return {container.width - inset, container.height - inset};
}

struct Extent {
    int left;
    int top;
    int right;
    int bottom;
};

Extent extentOf(const ControlDef& control) {
    // A line's width and height fields are read as the coordinates of its second end, so the ends
    // are ordered into a box: a line from (4000, 100) to (200, 100) spans left 200 to right 4000.
    if (control.kind == ControlClass::Line) {
        return {std::min(control.left, control.width), std::min(control.top, control.height),
                std::max(control.left, control.width), std::max(control.top, control.height)};
    }
    return {control.left, control.top, control.left + control.width, control.top + control.height};
}

enum class Edge { Right, Bottom };

// Controls whose definitions let them reach past one edge of their container, where they are
// cut. The preview text box starts at 1200 twips in a panel whose client area is 4395 wide, so
// even at its usual width of 4215 it ends beyond the panel; in steps 1 and 2 it is 7815 wide.
// Three feature windows show only part of a picture larger than the window, and two show a
// label wider than the window whose short text ends within it.
const std::map<std::pair<QString, QString>, Edge> reachPast = {
    {{"Form2", "Text5"}, Edge::Right},    {{"Form3", "Text5"}, Edge::Right},
    {{"Form4", "Text5"}, Edge::Right},    {{"Form5", "Text5"}, Edge::Right},
    {{"Form55", "Text5"}, Edge::Right},   {{"Form6", "Text5"}, Edge::Right},
    {{"Form7", "Text5"}, Edge::Right},    {{"Form8", "Text5"}, Edge::Right},
    {{"Form16", "Image1"}, Edge::Bottom}, {{"Form20", "Image2"}, Edge::Bottom},
    {{"Form22", "Image1"}, Edge::Right},  {{"Form17", "Label1"}, Edge::Right},
    {{"Form32", "Label1"}, Edge::Right},
};

// A control's extent along one axis (`near` to `far`) against its container's edge there: within
// it, or, where the control is listed as reaching past it, starting inside and ending beyond.
void expectAgainstEdge(int near, int far, int edge, bool reachesPast, const std::string& where) {
    // A listed control must still start inside, so part of it shows, and must still end outside,
    // so the list is kept up to date when a definition shrinks.
    if (reachesPast) {
        EXPECT_GT(far, edge) << where << " no longer reaches past";
        EXPECT_LT(near, edge) << where << " starts outside";
    } else {
        // Ending exactly on the edge counts as inside.
        EXPECT_LE(far, edge) << where;
    }
}

TEST(WindowDefinitions, CarryTheirNamesAndCaptions) {
    for (const Window& window : windows) {
        const FormDef& form = window.definition();
        EXPECT_EQ(form.name, window.name);
        EXPECT_EQ(form.caption, window.caption) << window.name.toStdString();
        // Comparing addresses proves the definition is built once and then handed out again.
        EXPECT_EQ(&window.definition(), &form) << window.name.toStdString() << " built twice";
    }
}

TEST(WindowDefinitions, EveryRowOfTheRegistryMakesTheWindowOfItsName) {
    // A fresh application builds one window for each registry row.
    const app::WizardApp program;
    const std::vector<const FormDef*> definitions = registryDefinitions(program);
    ASSERT_EQ(definitions.size(), app::windowRegistry().size());
    std::set<QString> names;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        EXPECT_EQ(definitions[i]->name, app::windowRegistry()[i].name);
        // A false second member from insert means a window name that was already seen.
        EXPECT_TRUE(names.insert(definitions[i]->name).second)
            << definitions[i]->name.toStdString() << " twice";
    }
    // The fixed table must be a subset of the registry; the registry may hold more windows than
    // the table.
    for (const Window& window : windows) {
        EXPECT_TRUE(names.contains(window.name)) << window.name.toStdString();
    }
}

TEST(WindowDefinitions, NameEachControlOnce) {
    const app::WizardApp program;
    for (const FormDef* form : registryDefinitions(program)) {
        std::set<QString> names;
        for (const ControlDef& control : form->controls) {
            // A repeated name would leave findControl able to reach only the first of the two
            // controls.
            EXPECT_TRUE(names.insert(control.name).second)
                << form->name.toStdString() << ": " << control.name.toStdString();
        }
    }
}

TEST(WindowDefinitions, PlaceControlsOnlyInFramesAndPictureBoxes) {
    const app::WizardApp program;
    for (const FormDef* form : registryDefinitions(program)) {
        for (const ControlDef& control : form->controls) {
            if (control.container.isEmpty()) {
                continue;
            }
            const ControlDef* container = findControl(*form, control.container);
            // Stops this test at the first container name that matches no control, since the later
            // checks would dereference it.
            ASSERT_NE(container, nullptr)
                << form->name.toStdString() << ": " << control.name.toStdString() << " in "
                << control.container.toStdString();
            EXPECT_TRUE(container->kind == ControlClass::Frame ||
                        container->kind == ControlClass::PictureBox)
                << form->name.toStdString() << ": " << control.container.toStdString();
        }
    }
}

TEST(WindowDefinitions, NumberTheTabOrderWithoutGaps) {
    const app::WizardApp program;
    for (const FormDef* form : registryDefinitions(program)) {
        std::vector<int> tabs;
        for (const ControlDef& control : form->controls) {
            if (takesNoTab(control)) {
                EXPECT_EQ(control.tab, forms::NoTab)
                    << form->name.toStdString() << ": " << control.name.toStdString();
            } else {
                tabs.push_back(control.tab);
            }
        }
        // After sorting, the numbers must be exactly 0 to n-1: {2, 0, 1} passes, while {0, 2} and
        // {0, 0} both fail at index 1.
        std::ranges::sort(tabs);
        for (int expected = 0; expected < static_cast<int>(tabs.size()); ++expected) {
            ASSERT_EQ(tabs[expected], expected) << form->name.toStdString();
        }
    }
}

TEST(WindowDefinitions, KeepEveryControlInsideItsContainer) {
    const app::WizardApp program;
    for (const FormDef* form : registryDefinitions(program)) {
        for (const ControlDef& control : form->controls) {
            // Uses the control's container, whose existence
            // PlaceControlsOnlyInFramesAndPictureBoxes checks.
            const Size area = clientArea(*form, control.container);
            const Extent extent = extentOf(control);
            const auto listed = reachPast.find({form->name, control.name});
            // True only for the edge the control is listed with; a control listed for Right must
            // still fit within the bottom edge.
            const auto reaches = [&](Edge edge) {
                return listed != reachPast.end() && listed->second == edge;
            };
            const std::string where = form->name.toStdString() + ": " + control.name.toStdString();
            // Near edges have no exceptions: no control may start at a negative offset.
            EXPECT_GE(extent.left, 0) << where;
            EXPECT_GE(extent.top, 0) << where;
            expectAgainstEdge(extent.left, extent.right, area.width, reaches(Edge::Right), where);
            expectAgainstEdge(extent.top, extent.bottom, area.height, reaches(Edge::Bottom), where);
        }
    }
}

TEST(WindowDefinitions, SelectOneOptionInEachGroup) {
    const app::WizardApp program;
    for (const FormDef* form : registryDefinitions(program)) {
        // Groups are keyed by container name; all options sitting on the form itself share the
        // empty key and form one group.
        std::map<QString, int> selectedPerGroup;
        for (const ControlDef& control : form->controls) {
            if (control.kind == ControlClass::OptionButton) {
                // Counts option buttons that start selected; a group with none selected or with
                // two selected fails.
                selectedPerGroup[control.container] += control.settings.value ? 1 : 0;
            }
        }
        // Only containers that hold option buttons appear in the map, so check boxes and other
        // controls form no groups.
        for (const auto& [container, selected] : selectedPerGroup) {
            EXPECT_EQ(selected, 1)
                << form->name.toStdString() << ", group in \"" << container.toStdString() << "\"";
        }
    }
}

// One expected navigation button: its window, control name, caption, tab number and left offset.
struct NavigationButton {
    QString window;
    QString name;
    QString caption;
    int tab;
    int left;
};

TEST(StepWindows, PlaceTheirNavigationButtonsAtTheBottomOfTheLeftHalf) {
    // Form2 (step 1) has only Next, Form55 uses Command3 for Back as backButton(5) does, and
    // Form8's forward button reads "Finish!".
    const std::array<NavigationButton, 15> buttons = {{
        {"Form2", "Command2", "Next>>", 6, 1080},
        {"Form3", "Command1", "<<Back", 7, 240},
        {"Form3", "Command2", "Next>>", 8, 1800},
        {"Form4", "Command1", "<<Back", 3, 240},
        {"Form4", "Command2", "Next>>", 4, 1800},
        {"Form5", "Command1", "<<Back", 6, 240},
        {"Form5", "Command2", "Next>>", 7, 1800},
        {"Form55", "Command3", "<<Back", 5, 240},
        {"Form55", "Command2", "Next>>", 6, 1800},
        {"Form6", "Command1", "<<Back", 4, 240},
        {"Form6", "Command2", "Next>>", 5, 1800},
        {"Form7", "Command1", "<<Back", 6, 240},
        {"Form7", "Command2", "Next>>", 7, 1800},
        {"Form8", "Command1", "<<Back", 4, 240},
        {"Form8", "Command2", "Finish!", 5, 1800},
    }};
    // Form2 expects one button and each other step window two.
    std::map<QString, int> buttonsPerWindow;
    for (const NavigationButton& button : buttons) {
        ++buttonsPerWindow[button.window];
    }

    for (const Window& window : windows) {
        const FormDef& form = window.definition();
        // Windows with no navigation buttons, such as the welcome, completion and save windows,
        // are skipped.
        if (!buttonsPerWindow.contains(form.name)) {
            continue;
        }
        // Nothing else sits in the button row.
        const auto inButtonRow = std::ranges::count_if(form.controls, [](const ControlDef& c) {
            // Counting every control on the form itself whose top is 5280 catches any other
            // control placed in the button row.
            return c.container.isEmpty() && c.top == 5280;
        });
        EXPECT_EQ(inButtonRow, buttonsPerWindow[form.name]) << window.name.toStdString();
    }
    for (const NavigationButton& button : buttons) {
        const std::string where = button.window.toStdString() + ": " + button.name.toStdString();
        // The window is looked up in the fixed table, so every button's window must be listed
        // there.
        const auto window = std::ranges::find(windows, button.window, &Window::name);
        ASSERT_NE(window, windows.end()) << where;
        const ControlDef* control = findControl(window->definition(), button.name);
        ASSERT_NE(control, nullptr) << where;
        EXPECT_EQ(control->kind, ControlClass::CommandButton) << where;
        EXPECT_EQ(control->container, QString()) << where;
        EXPECT_EQ(control->caption, button.caption) << where;
        EXPECT_EQ(control->tab, button.tab) << where;
        // Back sits at 240 and Next at 1800; with a width of 1455 they span 240 to 1695 and 1800
        // to 3255, while Form2's lone Next spans 1080 to 2535.
        EXPECT_EQ(control->left, button.left) << where;
        EXPECT_EQ(control->top, 5280) << where;
        EXPECT_EQ(control->width, 1455) << where;
        EXPECT_EQ(control->height, 375) << where;
    }
}

} // namespace
