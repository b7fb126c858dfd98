#pragma once

// The window of the colour dialog: a view over ColorDialogModel.

#include "mainwindow/colordialogmodel.h"

#include <QDialog>

class QPushButton;
class QScrollBar;

namespace tavro {

class ColorPreview;

class Form2 : public QDialog
{
public:
    Form2(ColorDialogModel &form, QWidget *parent);

    QScrollBar *HScroll1 = nullptr; // grid lines
    QScrollBar *HScroll2 = nullptr; // solid lines
    QScrollBar *HScroll3 = nullptr; // background
    QScrollBar *HScroll4 = nullptr; // font
    QWidget *Picture1 = nullptr; // the preview
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    // Esc does not close the dialog; only its two buttons do.
    void reject() override { }

private:
    void sync();

    ColorDialogModel &m_form;
};

} // namespace tavro
