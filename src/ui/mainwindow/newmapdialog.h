#pragma once

// The window of the map-size dialog: a view over NewMapDialogModel.

#include "mainwindow/newmapdialogmodel.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tavro {

class Form3 : public QDialog
{
public:
    Form3(NewMapDialogModel &form, QWidget *parent);

    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    // Esc does not close the dialog; only its two buttons do.
    void reject() override { }

private:
    NewMapDialogModel &m_form;
};

} // namespace tavro
