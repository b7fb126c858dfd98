#include "files/filedialog.h"

#include "session/windowcentring.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace tavro {

Form4::Form4(FileDialogModel &form, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_form(form)
{
    setFixedSize(408, 220);
    setModal(true);

    m_drive1 = new QComboBox(this);
    m_drive1->setGeometry(4, 4, 129, 20);
    m_dir1 = new QListWidget(this);
    m_dir1->setGeometry(4, 28, 129, 160);
    m_file1 = new QListWidget(this);
    m_file1->setGeometry(136, 4, 145, 186);
    m_command1 = new QPushButton(this);
    m_command1->setGeometry(284, 4, 121, 37);
    m_command2 = new QPushButton(u"Cancel"_s, this);
    m_command2->setGeometry(284, 44, 121, 37);
    // Neither button is the default one: Enter belongs to the name box.
    for (QPushButton *b : {m_command1, m_command2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    m_picture2 = new QFrame(this);
    m_picture2->setGeometry(284, 84, 121, 105);
    m_picture2->setAutoFillBackground(true);
    QPalette white = m_picture2->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_picture2->setPalette(white);
    m_image1 = new QLabel(m_picture2);
    m_image1->setGeometry(0, 0, 117, 101);
    m_image1->setScaledContents(true);
    m_text1 = new QLineEdit(this);
    m_text1->setGeometry(4, 192, 401, 25);
    m_text1->setFont(interfaceFont(12));

    connect(m_drive1, &QComboBox::activated, this, [this](int index) {
        m_form.Drive1_Change(index);
        sync();
    });
    connect(m_dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        m_form.Dir1_Change(item->data(Qt::UserRole).toString());
        sync();
    });
    // The list's click follows its selection, so the keys choose an entry as the mouse does. The
    // current row alone (tabbing into the list moves it) chooses nothing, and a click on the entry
    // already selected changes nothing: a double click on it acts on the name box as it stands.
    connect(m_file1, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_refilling)
            return;
        const QList<QListWidgetItem *> chosen = m_file1->selectedItems();
        if (chosen.size() != 1)
            return;
        m_form.File1_Click(m_file1->row(chosen.front()));
        sync();
    });
    connect(m_file1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) {
        m_form.File1_DblClick();
        sync();
    });
    connect(m_text1, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_form.Text1 = text; });
    connect(m_text1, &QLineEdit::returnPressed, this, [this] {
        m_form.Text1 = m_text1->text();
        m_form.Text1_KeyPress(13);
        sync();
    });
    connect(m_command1, &QPushButton::clicked, this, [this] {
        m_form.Command1_Click();
        sync();
    });
    connect(m_command2, &QPushButton::clicked, this, [this] {
        m_form.Command2_Click();
        sync();
    });
    sync();
}

void Form4::sync()
{
    if (m_form.closed()) {
        accept();
        return;
    }
    setWindowTitle(m_form.Caption);
    m_command1->setText(m_form.Command1Caption);
    m_picture2->setVisible(m_form.Picture2Visible);
    m_image1->setPixmap(QPixmap::fromImage(m_form.Image1));
    if (m_text1->text() != m_form.Text1)
        m_text1->setText(m_form.Text1);

    if (m_shownDrives != m_form.Drive1List) {
        m_shownDrives = m_form.Drive1List;
        m_drive1->clear();
        m_drive1->addItems(m_shownDrives);
    }
    m_drive1->setCurrentIndex(m_form.Drive1Index);

    if (m_shownDirs != m_form.Dir1List) {
        m_shownDirs = m_form.Dir1List;
        m_dir1->clear();
        // Ancestors and the chosen folder step in by depth, its subfolders one step further.
        const QString current = m_form.Dir1Path;
        int depth = 0;
        bool below = false;
        for (const QString &path : m_shownDirs) {
            const QString name = path == u"/"_s ? path : QDir(path).dirName();
            auto *item = new QListWidgetItem(QString(depth * 2, u' ') + name, m_dir1);
            item->setData(Qt::UserRole, path);
            if (path == current) {
                m_dir1->setCurrentItem(item);
                below = true;
                ++depth;
            } else if (!below) {
                ++depth;
            }
        }
    }

    if (m_shownFiles != m_form.File1List) {
        m_shownFiles = m_form.File1List;
        // Emptying and refilling the list drops its selection; that is no click.
        const QScopedValueRollback refilling(m_refilling, true);
        m_file1->clear();
        m_file1->addItems(m_shownFiles);
    }
}

void Form4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centerForm(this);
}

void Form4::keyPressEvent(QKeyEvent *event)
{
    // Escape is not a cancel key here: neither button is the dialog's cancel button.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would answer Escape with reject(), so the key is stopped before it gets there.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form4::closeEvent(QCloseEvent *event)
{
    // The window has no close box; a close from the window manager counts as Cancel.
    if (!m_form.closed())
        m_form.Command2_Click();
    QDialog::closeEvent(event);
}

} // namespace tavro
