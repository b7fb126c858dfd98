/*
 * Opens the print dialog on a freshly loaded model, provided a map exists.
 */
#include "printing/printcommands.h"

#include "printing/printdialogmodel.h"

namespace tavro {

void print_mnu_Click(Session &s)
{
    if (!s.doc.MapExists)
        return;
    PrintDialogModel form(s);
    form.Form5_Load();
    s.dialogs.showPrintDialog(form);
}

} // namespace tavro
