/*
 * Runs the file dialog for a FileDialogModel and returns false for other models.
 */
#include "session/qtforms.h"

#include "files/filedialogmodel.h"
#include "files/filedialog.h"

namespace tavro {

bool execFilesForms(DialogModel &form, QWidget *parent)
{
    auto *file = dynamic_cast<FileDialogModel *>(&form);
    if (!file)
        return false;
    Form4 window(*file, parent);
    // The constructor's sync() may already have called accept(), but that would not stop a later
    // exec().
    if (!file->closed())
        window.exec();
    return true;
}

} // namespace tavro
