#include "session/qtforms.h"

#include "files/filedialogmodel.h"
#include "files/filedialog.h"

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
