#pragma once

// The window of the dungeon colour dialog ("色指定"): a view over DungeonColorDialogModel. Only its
// OK and Cancel buttons close it.

#include "generate/dungeoncolordialogmodel.h"

#include <QDialog>

class QScrollBar;

namespace tavro {

class ColorSample;

class Form6 : public QDialog
{
    Q_OBJECT
public:
    Form6(DungeonColorDialogModel &form, QWidget *parent);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showState();

    DungeonColorDialogModel &m_form;
    QScrollBar *HScroll1;
    QScrollBar *HScroll2;
    QScrollBar *HScroll3;
    ColorSample *Shape1;
    ColorSample *Shape2;
    ColorSample *Shape3;
    bool m_centred = false;
};

} // namespace tavro
