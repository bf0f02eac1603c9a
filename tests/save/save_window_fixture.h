#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include "forms/definition.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "save/htmlsave.h"
#include "state/page_builder.h"
#include "state/text_encoding.h"
#include "state/wizard_state.h"
#include "support/form_driver.h"

namespace save {

// The save window as the wizard shows it: loaded, with a welcome window, a last step window
// and a completion window beside it (plain stand-ins), step 8 visible, then the save window
// shown modally by "Finish!". Its file chooser is pointed at a fresh temporary directory the
// way the drive handler moves it: by setting the directory list's path.
class SaveWindowFixture : public ::testing::Test {
protected:
    static inline const QDateTime Moment{QDate(2024, 5, 17), QTime(14, 30, 0)};

    static forms::FormDef stubDefinition(const QString& name) {
        return {name, name, 600, 600, 3000, 2000};
    }

    void SetUp() override {
        ASSERT_TRUE(disk.isValid());
        wizard.HeadingText = QStringLiteral("Caf\u00e9 \u4e2d");
        save.setCloseAllList({&form1, &form8, &save});
        save.setCompletionWindow(&form9);
        form1.load();
        save.load();
        form8.show();
        save.showModal();
    }

    // Moves the chooser to a directory, as choosing a drive does.
    void openDirectory(const QString& path) { ASSERT_TRUE(save.Dir1->setPath(path)); }

    QString diskPath(const QString& name = {}) const {
        return name.isEmpty() ? QDir::cleanPath(disk.path()) : QDir(disk.path()).filePath(name);
    }

    QByteArray expectedPage() const {
        state::WizardState copy = wizard;
        state::BuildPage(copy, Moment);
        return state::encodePageBytes(copy.PageText);
    }

    // Puts a name into the name box the way a person gets past the extension guard: clear the
    // box, type the extension (its last four characters), go to the start and type the rest.
    bool typeName(const QString& name) {
        const QString box = QStringLiteral("Text1");
        return support::pressKey(save, box, Qt::Key_A, Qt::ControlModifier) &&
               support::pressKey(save, box, Qt::Key_Delete) &&
               support::typeText(save, box, name.right(4)) &&
               support::pressKey(save, box, Qt::Key_Home) &&
               support::typeText(save, box, name.chopped(4));
    }

    QTemporaryDir disk;
    forms::Runtime runtime;
    support::RuntimeProbe probe{runtime};
    state::WizardState wizard;
    forms::Form form1{runtime, stubDefinition(QStringLiteral("Form1"))};
    forms::Form form8{runtime, stubDefinition(QStringLiteral("Form8"))};
    forms::Form form9{runtime, stubDefinition(QStringLiteral("Form9"))};
    htmlsave save{runtime, wizard, [] { return Moment; }};
};

} // namespace save
