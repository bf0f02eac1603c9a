// The reference for the start-up benchmark: a bare Qt program that shows one window of a fixed
// size with a line of text, and nothing else.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("A bare window"));
    window.setFixedSize(400, 300);
    window.show();
    return QApplication::exec();
}
