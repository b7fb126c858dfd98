#pragma once

// The main window: shows the session's control state and forwards its events to the handlers.
// After every handler sync() copies the whole Form1State onto the widgets.

#include "session/session.h"

#include <QMainWindow>

#include <array>

class QFrame;
class QScrollBar;

namespace tavro {

class CanvasWidget;
class ImageButton;
class NoteBox;
class OutlineFrame;
class TextLabel;

class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    // Runs Form1 Load on the session, builds the controls and centres the window.
    explicit Form1(Session &session, QWidget *parent = nullptr);

    Session &session() { return m_session; }
    // Shows the control state on the widgets.
    void sync();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildControls(QWidget *client);
    // Runs a handler, then shows what it changed.
    template <typename F>
    void run(F &&handler)
    {
        handler(m_session);
        sync();
    }

    Session &m_session;

    CanvasWidget *m_picture1 = nullptr;
    std::array<TextLabel *, 21> m_label1{}, m_label2{}, m_label3{}, m_label4{};
    QScrollBar *m_hScroll1 = nullptr;
    QScrollBar *m_vScroll1 = nullptr;
    std::array<ImageButton *, 17> m_picture2{};
    QFrame *m_picture7 = nullptr;
    TextLabel *m_label5 = nullptr;
    QFrame *m_picture12 = nullptr;
    std::array<ImageButton *, 13> m_picture13{};
    std::array<OutlineFrame *, 13> m_shape1{};
    QScrollBar *m_vScroll2 = nullptr;
    NoteBox *m_text1 = nullptr;
};

} // namespace tavro
