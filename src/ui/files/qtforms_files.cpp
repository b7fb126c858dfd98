#include "dialogs/qtforms.h"

#include "files/fileform.h"
#include "files/form4.h"

namespace tavro {

bool execFilesForms(ModalForm &form, QWidget *parent)
{
    auto *file = dynamic_cast<FileForm *>(&form);
    if (!file)
        return false;
    Form4 window(*file, parent);
    if (!file->closed())
        window.exec();
    return true;
}

} // namespace tavro
