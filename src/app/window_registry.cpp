#include "app/window_registry.h"

#include <cstdlib>

#include "app/wizard_app.h"
#include "dialogs/color_picker.h"
#include "dialogs/form11.h"
#include "dialogs/local_file.h"
#include "dialogs/url_constructor.h"
#include "forms/form.h"
#include "forms/text_box.h"
#include "save/htmlsave.h"
#include "tour/definitions.h"
#include "tour/form12.h"
#include "tour/form13.h"
#include "tour/form14.h"
#include "wizard/form1.h"
#include "wizard/form10.h"
#include "wizard/form2.h"
#include "wizard/form3.h"
#include "wizard/form4.h"
#include "wizard/form5.h"
#include "wizard/form55.h"
#include "wizard/form6.h"
#include "wizard/form7.h"
#include "wizard/form8.h"
#include "wizard/form9.h"

namespace app {

namespace {

// A window of the wizard's own layer: it takes what the application object hands the wizard.
template <class Window> std::unique_ptr<forms::Form> wizardWindow(WizardApp& app) {
    return std::make_unique<Window>(app.wizardContext());
}

std::unique_ptr<forms::Form> saveWindow(WizardApp& app) {
    return std::make_unique<save::htmlsave>(app.runtime(), app.state(), app.clock());
}

std::unique_ptr<forms::Form> colorPicker(WizardApp& app) {
    return std::make_unique<dialogs::color_picker>(app.runtime(), app.state(), app.deliveries());
}

std::unique_ptr<forms::Form> localFile(WizardApp& app) {
    return std::make_unique<dialogs::local_file>(app.runtime(), app.state());
}

std::unique_ptr<forms::Form> urlConstructor(WizardApp& app) {
    return std::make_unique<dialogs::url_constructor>(app.runtime(), app.state(), app.deliveries(),
                                                      app.window<dialogs::local_file>());
}

// The importer puts the file's text into step 4's content box from code, so that the box's own
// change handler stores it as typed text.
std::unique_ptr<forms::Form> textImporter(WizardApp& app) {
    return std::make_unique<dialogs::Form11>(
        app.runtime(), app.state(),
        [&app](const QString& text) { app.window<wizard::Form5>().Text1->setText(text); });
}

std::unique_ptr<forms::Form> registrationNotice(WizardApp& app) {
    return std::make_unique<tour::Form12>(app.runtime());
}

// The feature menu opens the feature windows of the registry by name.
std::unique_ptr<forms::Form> featureMenu(WizardApp& app) {
    return std::make_unique<tour::Form14>(
        app.runtime(), [&app](const QString& name) -> forms::Form& { return app.window(name); });
}

std::unique_ptr<forms::Form> products(WizardApp& app) {
    return std::make_unique<tour::Form13>(app.runtime(), app.window<tour::Form14>());
}

// A feature window has no handlers: the generic window serves it from its definition.
WindowRow featureWindow(const forms::FormDef& definition) {
    return {definition.name, [&definition](WizardApp& app) -> std::unique_ptr<forms::Form> {
                return std::make_unique<forms::Form>(app.runtime(), definition);
            }};
}

} // namespace

const std::vector<WindowRow>& windowRegistry() {
    static const std::vector<WindowRow> rows = [] {
        // clang-format off
        std::vector<WindowRow> table{
            // name          make                          preload  closed by welcome  by save
            {"Form1",        wizardWindow<wizard::Form1>,  0,       11,                1},
            {"Form10",       wizardWindow<wizard::Form10>, 0,       10,                0},
            {"Form2",        wizardWindow<wizard::Form2>,  1,       1,                 2},
            {"Form3",        wizardWindow<wizard::Form3>,  2,       2,                 3},
            {"Form4",        wizardWindow<wizard::Form4>,  3,       3,                 4},
            {"Form5",        wizardWindow<wizard::Form5>,  4,       4,                 5},
            {"Form55",       wizardWindow<wizard::Form55>, 5,       5,                 6},
            {"Form6",        wizardWindow<wizard::Form6>,  6,       6,                 7},
            {"Form7",        wizardWindow<wizard::Form7>,  7,       7,                 8},
            {"Form8",        wizardWindow<wizard::Form8>,  8,       8,                 9},
            {"Form9",        wizardWindow<wizard::Form9>,  9,       9,                 0},
            {"htmlsave",     saveWindow,                   10,      12,                10},
            {"color_picker", colorPicker,                  0,       0,                 0},
            {"local_file",   localFile,                    0,       0,                 0},
            {"url_constructor", urlConstructor,            0,       0,                 0},
            {"Form11",       textImporter,                 0,       0,                 0},
            {"Form12",       registrationNotice,           0,       0,                 0},
        };
        // clang-format on
        // The feature windows, Form15 to Form32, one row for each definition.
        for (const forms::FormDef& definition : tour::featureWindowDefinitions()) {
            table.push_back(featureWindow(definition));
        }
        table.push_back({"Form14", featureMenu});
        table.push_back({"Form13", products});
        return table;
    }();
    return rows;
}

} // namespace app
