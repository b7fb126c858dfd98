#pragma once

// The note strip Form7: edits the free note of the map cell (NoteX, NoteY). Its window is a
// borderless strip over the bottom of the main window with a text box and an OK button; there is
// no cancel, OK always stores (unless the text holds a character a map file cannot hold, which
// is refused with a message and leaves the strip open).

#include "session/dialogs.h"

#include <QString>

namespace tavro {

class Session;

class NoteStripModel : public DialogModel
{
public:
    explicit NoteStripModel(Session &s) : m_session(s) { }

    // The text box's text; line breaks are "\n".
    QString Text1;

    // Fills the text box with the note of (NoteX, NoteY).
    void Form7_Load();
    // Stores the text as typed and closes the strip; a refused text leaves it open.
    void Command1_Click();

private:
    Session &m_session;
};

} // namespace tavro
