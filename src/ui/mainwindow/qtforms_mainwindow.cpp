/*
 * Tries the form against the new-map and colour dialog models in turn, and shows the matching
 * window modally until it closes; otherwise returns false.
 */
#include "session/qtforms.h"

#include "mainwindow/colordialog.h"
#include "mainwindow/newmapdialog.h"

namespace tavro {

bool execMainwindowForms(DialogModel &form, QWidget *parent)
{
    if (auto *f = dynamic_cast<NewMapDialogModel *>(&form)) {
        Form3 w(*f, parent);
        w.exec();
        return true;
    }
    if (auto *f = dynamic_cast<ColorDialogModel *>(&form)) {
        Form2 w(*f, parent);
        w.exec();
        return true;
    }
    return false;
}

} // namespace tavro
