#pragma once

// Each area opens the windows of its own modal forms: a function returns true when the form is
// one of its own and it has shown it modally (over parent) until it closed.

#include "session/dialogs.h"

class QWidget;

namespace tavro {

bool execMainwindowForms(DialogModel &form, QWidget *parent);
bool execEditingForms(DialogModel &form, QWidget *parent);
bool execFilesForms(DialogModel &form, QWidget *parent);
bool execGenerateForms(DialogModel &form, QWidget *parent);
bool execPrintingForms(DialogModel &form, QWidget *parent);

} // namespace tavro
