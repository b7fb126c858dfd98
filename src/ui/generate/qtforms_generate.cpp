/*
 * Runs the dungeon colour dialog modally for its model; another model gives false and opens
 * nothing.
 */
#include "session/qtforms.h"

#include "generate/dungeoncolordialog.h"

namespace tavro {

bool execGenerateForms(DialogModel &form, QWidget *parent)
{
    if (auto *colors = dynamic_cast<DungeonColorDialogModel *>(&form)) {
        Form6 window(*colors, parent);
        window.exec();
        return true;
    }
    return false;
}

} // namespace tavro
