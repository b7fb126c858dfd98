// The yardstick for the editor's start-up: a Qt Widgets program that shows one empty window of
// the editor's size and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.setFixedSize(553, 530);
    window.show();
    return app.exec();
}
