#include "dialogs/qtdialogs.h"
#include "mainwindow/form1.h"
#include "mainwindow/session.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tavro::QtDialogs dialogs;
    tavro::Session session(dialogs);
    tavro::Form1 window(session);
    dialogs.setParent(&window);
    window.show();
    return app.exec();
}
