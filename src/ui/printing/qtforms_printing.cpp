#include "dialogs/qtforms.h"

#include "printing/form5.h"
#include "printing/printform.h"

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
