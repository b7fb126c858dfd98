#include "session/windowcentring.h"

#include "session/view.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tavro {

namespace {

// Whether the window system has told the window's frame: the outer size then differs from the
// client size. Without a window manager it never does, and the client size is the outer size.
bool framed(const QWidget *window)
{
    return window->frameGeometry().size() != window->size();
}

void placeCentred(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const double tpp = twipsPerPixel();
    const QRect sg = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    const TwipPoint p =
        CenterForm(sg.width() * tpp, sg.height() * tpp, outer.width() * tpp, outer.height() * tpp);
    // A window's position is that of its frame.
    window->move(sg.left() + int(std::lround(double(p.left) / tpp)),
                 sg.top() + int(std::lround(double(p.top) / tpp)));
}

// Centres its window once more when the frame becomes known: X11 tells it only after the
// window has been mapped, with the first move or resize that follows.
class FrameCentring : public QObject
{
public:
    explicit FrameCentring(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (watched == m_window && (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show)
            && framed(m_window)) {
            m_window->removeEventFilter(this);
            deleteLater();
            placeCentred(m_window);
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

double twipsPerPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

void centerForm(QWidget *window)
{
    if (!window)
        return;
    placeCentred(window);
    if (!framed(window))
        new FrameCentring(window);
}

} // namespace tavro
