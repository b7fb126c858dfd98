#pragma once

// The file dialog's window: a view over FileDialogModel with the drive, folder and file lists, the
// name box, the two buttons and the preview frame.

#include "files/filedialogmodel.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tavro {

class Form4 : public QDialog
{
public:
    Form4(FileDialogModel &form, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Shows the form's state, or closes the window once the form has closed.
    void sync();

    FileDialogModel &m_form;
    QComboBox *m_drive1;
    QListWidget *m_dir1;
    QListWidget *m_file1;
    QPushButton *m_command1;
    QPushButton *m_command2;
    QFrame *m_picture2;
    QLabel *m_image1;
    QLineEdit *m_text1;
    QStringList m_shownDirs;
    QStringList m_shownFiles;
    QStringList m_shownDrives;
    bool m_refilling = false; // sync() is refilling the file list
};

} // namespace tavro
