#include <QApplication>
#include <QIcon>

#include "app/wizard_app.h"
#include "resources/pictures.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalmora Homepage Wizard"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
    QApplication::setWindowIcon(QIcon(pictures::ProgramIcon));

    // The runtime quits the event loop when the program ends.
    app::WizardApp wizard;
    wizard.start();
    return QApplication::exec();
}
