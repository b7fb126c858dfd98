#include "files/filewrite.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/qtdialogs.h"
#include "render/surface.h"
#include "session/session.h"

#include <QApplication>

int main(int argc, char **argv)
{
    tavro::ignoreFileSizeSignal();
    // The menu bar belongs to the window, above its client area, also on desktops that offer a
    // global one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    // Menus, dialogs and boxes use the interface font too, so every caption shows in the same
    // Japanese face.
    QApplication::setFont(tavro::interfaceFont(9));
    const auto qtJapanese = tavro::installQtTranslation();
    if (!qtJapanese)
        qWarning("Qt's Japanese translation (qtbase_ja.qm) is not installed: the standard "
                 "buttons stay in English");
    tavro::QtDialogs dialogs;
    tavro::Session session(dialogs);
    tavro::Form1 window(session);
    dialogs.setParent(&window);
    dialogs.setBeforeModal([&window] { window.sync(); });
    window.show();
    return app.exec();
}
