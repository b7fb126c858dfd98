/*
 * Returns false for whatever form is passed, using neither argument.
 */
#include "dialogs/qtforms.h"

namespace tavro {

bool execGenerateForms(ModalForm &, QWidget *)
{
    return false;
}

} // namespace tavro
