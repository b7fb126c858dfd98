#include "session/qtforms.h"

#include "generate/dungeoncolordialog.h"

namespace tavro {

bool execGenerateForms(ModalForm &form, QWidget *parent)
{
    if (auto *colors = dynamic_cast<DungeonColorForm *>(&form)) {
        Form6 window(*colors, parent);
        window.exec();
        return true;
    }
    return false;
}

} // namespace tavro
