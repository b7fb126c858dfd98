#include "session/qtforms.h"

#include "printing/printdialog.h"
#include "printing/printdialogmodel.h"

namespace tavro {

bool execPrintingForms(ModalForm &form, QWidget *parent)
{
    auto *print = dynamic_cast<PrintForm *>(&form);
    if (!print)
        return false;
    Form5 window(*print, parent);
    window.exec();
    return true;
}

} // namespace tavro
