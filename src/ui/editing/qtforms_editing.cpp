/*
 * Runs the note strip modally for a NoteStripModel; another model gives false and opens nothing.
 */
#include "session/qtforms.h"

#include "editing/notestrip.h"

namespace tavro {

bool execEditingForms(DialogModel &form, QWidget *parent)
{
    if (auto *note = dynamic_cast<NoteStripModel *>(&form)) {
        Form7 window(*note, parent);
        window.exec();
        return true;
    }
    return false;
}

} // namespace tavro
