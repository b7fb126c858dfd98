#include "session/qtcenter.h"

#include "session/view.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tavro {

double twipsPerPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

void centerForm(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || !window)
        return;
    const double tpp = twipsPerPixel();
    const QRect sg = screen->geometry();
    // The frame is known only once the window has been shown; before that the client size
    // stands for the outer size.
    const QRect frame = window->frameGeometry();
    const QSize outer = frame.isValid() && frame.width() >= window->width() ? frame.size()
                                                                            : window->size();
    const TwipPoint p = CenterForm(sg.width() * tpp, sg.height() * tpp, outer.width() * tpp,
                                   outer.height() * tpp);
    window->move(sg.left() + int(std::lround(double(p.left) / tpp)),
                 sg.top() + int(std::lround(double(p.top) / tpp)));
}

} // namespace tavro
