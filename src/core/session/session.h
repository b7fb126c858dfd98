#pragma once

// Everything one run of the program holds: the map document, the main window's control state,
// the way to ask the user, and the generators' random source. Every handler takes a Session.

#include "document/mapdocument.h"
#include "session/dialogs.h"
#include "session/mainwindowstate.h"
#include "session/random.h"

namespace tavro {

class Session
{
public:
    explicit Session(Dialogs &dialogs) : dialogs(dialogs) { }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    MapDocument doc;
    Form1State form;
    Dialogs &dialogs;
    RandomSource random;
    // The program's folder, where the file dialog opens; empty means the folder of the running
    // program (tests put a temporary folder here).
    QString programFolder;

    // Repaints the whole view on the canvas from the map.
    void DrawScr();
    // How many times DrawScr has run (the tests count repaints).
    qint64 drawCount = 0;
};

} // namespace tavro
