#include "session/qtforms.h"

#include "mainwindow/colordialog.h"
#include "mainwindow/newmapdialog.h"

namespace tavro {

bool execMainwindowForms(ModalForm &form, QWidget *parent)
{
    if (auto *f = dynamic_cast<NewMapForm *>(&form)) {
        Form3 w(*f, parent);
        w.exec();
        return true;
    }
    if (auto *f = dynamic_cast<ColorForm *>(&form)) {
        Form2 w(*f, parent);
        w.exec();
        return true;
    }
    return false;
}

} // namespace tavro
