#include <QApplication>
#include <QIcon>

#include "app/wizard_app.h"
#include "resources/pictures.h"
#include "resources/version.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalmora Homepage Wizard"));
    QApplication::setApplicationVersion(QStringLiteral(KALMORA_VERSION));
    QApplication::setWindowIcon(QIcon(pictures::ProgramIcon));

    // The runtime quits the event loop when the program ends.
    app::WizardApp wizard;
    wizard.start();
    return QApplication::exec();
}
