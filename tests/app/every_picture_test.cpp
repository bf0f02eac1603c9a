/*
 * Checks that every picture a window definition names can be loaded. It walks the window registry,
 * collects each window's icon, small icon and control pictures as text entries, and then loads the
 * last word of each entry as a pixmap.
 */
#include <gtest/gtest.h>

#include <QPixmap>
#include <QStringList>

#include "app/window_registry.h"
#include "app/wizard_app.h"
#include "forms/definition.h"
#include "forms/form.h"

namespace {

// Every icon and picture that a window of the program names, as "window control path".
QStringList namedPictures(const app::WizardApp& wizard) {
    QStringList named;
    // Each row's window is taken from the one app object, so the definitions are the ones the
    // running program uses.
    for (const app::WindowRow& row : app::windowRegistry()) {
        const forms::FormDef& definition = wizard.window(row.name).definition();
        if (!definition.icon.isEmpty()) {
            named << row.name + QStringLiteral(" icon ") + definition.icon;
        }
        if (!definition.smallIcon.isEmpty()) {
            named << row.name + QStringLiteral(" small icon ") + definition.smallIcon;
        }
        for (const forms::ControlDef& control : definition.controls) {
            if (!control.settings.picture.isEmpty()) {
                named << row.name + QLatin1Char(' ') + control.name + QLatin1Char(' ') +
                             control.settings.picture;
            }
        }
    }
    return named;
}

TEST(EveryPictureTest, EveryIconAndPictureThatAWindowNamesIsEmbedded) {
    const app::WizardApp wizard;
    const QStringList named = namedPictures(wizard);
    // An empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(named.isEmpty());
    for (const QString& entry : named) {
        // The entry's last space-separated section is the picture's name; a null QPixmap means it
        // could not be loaded.
        EXPECT_FALSE(QPixmap(entry.section(QLatin1Char(' '), -1)).isNull()) << entry.toStdString();
    }
}

} // namespace
