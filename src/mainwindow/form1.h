#pragma once

// The main window: shows the session's control state and forwards its events to the handlers.

#include "mainwindow/session.h"

#include <QMainWindow>

namespace tavro {

class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form1(Session &session, QWidget *parent = nullptr);

private:
    Session &m_session;
};

} // namespace tavro
