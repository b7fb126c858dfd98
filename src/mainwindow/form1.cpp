/*
 * Builds the main window: the session's start state is loaded first, then title and fixed size are
 * set.
 */
#include "mainwindow/form1.h"

#include "mainwindow/mainlogic.h"

namespace tavro {

Form1::Form1(Session &session, QWidget *parent) : QMainWindow(parent), m_session(session)
{
    Form1_Load(m_session);
    setWindowTitle(QStringLiteral("Tavro Ver 1.84"));
    setFixedSize(553, 510);
}

} // namespace tavro
