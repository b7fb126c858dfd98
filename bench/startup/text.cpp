// The fair yardstick for the editor's start-up: a main window of the editor's size that shows
// Japanese text, so it pays once what any such window pays (the font configuration and the CJK
// font) and nothing else: a menu bar holding "ファイル" and one label, in the interface font the
// editor asks for, with the same substitutions.

#include "render/surface.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setFont(tavro::interfaceFont(9));
    QMainWindow window;
    window.setWindowTitle(u"Qt window with text"_s);
    window.menuBar()->addMenu(u"ファイル"_s);
    auto *client = new QWidget(&window);
    client->setFixedSize(553, 510);
    window.setCentralWidget(client);
    auto *label = new QLabel(u"新規作成"_s, client);
    label->setFont(tavro::interfaceFont(9));
    label->move(8, 8);
    window.adjustSize();
    window.setFixedSize(window.size());
    window.show();
    return app.exec();
}
