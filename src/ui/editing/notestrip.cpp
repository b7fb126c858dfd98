/*
 * Shows the note for editing in a borderless strip. The text is copied from the model when the
 * strip opens and goes back when the button is clicked, so typing alone does not change the model.
 */
#include "editing/notestrip.h"

#include "render/surface.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tavro {

Form7::Form7(NoteStripModel &form, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::FramelessWindowHint | Qt::Dialog),
      m_form(form)
{
    setFixedSize(429, 37);

    m_text1 = new QPlainTextEdit(this);
    m_text1->setGeometry(0, 0, 393, 37);
    m_text1->setFont(interfaceFont(11.25));
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setPlainText(m_form.Text1);

    m_command1 = new QPushButton(u"ＯＫ"_s, this);
    m_command1->setGeometry(392, 0, 37, 37);
    m_command1->setAutoDefault(false);
    connect(m_command1, &QPushButton::clicked, this, &Form7::Command1_Click);

    // Over the main window's note preview where it is on the screen.
    if (const QWidget *preview =
            mainWindow ? mainWindow->window()->findChild<QWidget *>(u"Text1"_s) : nullptr)
        move(preview->mapToGlobal(QPoint(0, 0)));
    m_text1->setFocus();
}

void Form7::Command1_Click()
{
    // The text must be stored before the model's handler runs, so that the handler sees what was
    // typed. The strip stays open if the model has not closed.
    m_form.Text1 = m_text1->toPlainText();
    m_form.Command1_Click();
    if (m_form.closed())
        accept();
}

} // namespace tavro
