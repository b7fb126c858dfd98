#pragma once

// The note strip's window: a borderless strip laid over the bottom of the main window, a view
// over a NoteStripModel.

#include "editing/notestripmodel.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tavro {

class Form7 : public QDialog
{
    Q_OBJECT
public:
    Form7(NoteStripModel &form, QWidget *mainWindow);

public slots:
    // There is no cancel: Esc and the window manager's close leave the strip open.
    void reject() override { }

private:
    void Command1_Click();

    NoteStripModel &m_form;
    QPlainTextEdit *m_text1 = nullptr;
    QPushButton *m_command1 = nullptr;
};

} // namespace tavro
