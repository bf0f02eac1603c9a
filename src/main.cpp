#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalmora Homepage Wizard"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
    return 0;
}
