#include <QApplication>
#include <QIcon>

#include "wizard/wizard_app.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalmora Homepage Wizard"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/kalmora_icon.png")));

    // The runtime quits the event loop when the program ends.
    wizard::WizardApp wizard;
    wizard.start();
    return QApplication::exec();
}
