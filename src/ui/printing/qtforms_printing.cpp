/*
 * Shows the print window modally when the form is a PrintDialogModel, and returns false for other
 * forms.
 */
#include "session/qtforms.h"

#include "printing/printdialog.h"
#include "printing/printdialogmodel.h"

namespace tavro {

bool execPrintingForms(DialogModel &form, QWidget *parent)
{
    auto *print = dynamic_cast<PrintDialogModel *>(&form);
    if (!print)
        return false;
    Form5 window(*print, parent);
    window.exec();
    return true;
}

} // namespace tavro
