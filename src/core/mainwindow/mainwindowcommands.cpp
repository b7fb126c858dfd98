/*
 * Opens the new-map and colour dialogs, and resets the document and view once a new size is
 * accepted.
 */
#include "mainwindow/mainwindowcommands.h"

#include "mainwindow/colordialogmodel.h"
#include "mainwindow/newmapdialogmodel.h"
#include "session/view.h"

namespace tavro {

void new_mnu_Click(Session &s)
{
    NewMapDialogModel form(s.doc);
    s.dialogs.showNewMapDialog(form);
    MapDocument &d = s.doc;
    // MapExists may be true from an earlier map, so NewCancel is tested as well.
    if (!d.MapExists || form.NewCancel)
        return;
    d.ClearMap(EdgeNone, 0);
    ResetView(s);
    s.form.Picture1.removePicture();
    d.MapFileName.clear();
    d.ClearNotes();
    s.DrawScr();
}

void color_mnu_Click(Session &s)
{
    ColorDialogModel form(s);
    s.dialogs.showColorDialog(form);
}

} // namespace tavro
