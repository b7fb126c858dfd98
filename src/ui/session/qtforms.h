#pragma once

// Each area opens the windows of its own modal forms: a function returns true when the form is
// one of its own and it has shown it modally (over parent) until it closed.

#include "session/dialogs.h"

class QWidget;

namespace tavro {

bool execMainwindowForms(ModalForm &form, QWidget *parent);
bool execEditingForms(ModalForm &form, QWidget *parent);
bool execFilesForms(ModalForm &form, QWidget *parent);
bool execGenerateForms(ModalForm &form, QWidget *parent);
bool execPrintingForms(ModalForm &form, QWidget *parent);

} // namespace tavro
