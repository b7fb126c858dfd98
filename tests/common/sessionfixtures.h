#pragma once

// Set-ups that tests of several folders share: an open empty map, and a session whose program
// folder is a temporary folder of its own.

#include "scripteddialogs.h"
#include "session/session.h"

#include <QString>
#include <QTemporaryDir>

namespace tavro::test {

// The program's start-up document with an empty map of w by h cells open.
void openMap(Session &s, int w, int h);

// A session with scripted dialogs and the program's start-up document (no map open), whose
// program folder is a fresh temporary folder, removed with the fixture.
struct TempFolderSession
{
    QTemporaryDir tmp;
    ScriptedDialogs dialogs;
    Session s{dialogs};

    TempFolderSession();
    // A path inside the temporary folder.
    QString path(const QString &name) const;
};

} // namespace tavro::test
