#pragma once

// The main window's view of the map as several commands change it: the rulers, the scroll bars
// and their change handlers, the colour settings, and where CenterForm puts a window.

#include "session/session.h"

#include <QFont>

namespace tavro {

// Where CenterForm puts a window, in twips of the screen.
struct TwipPoint
{
    qint64 left;
    qint64 top;
};
TwipPoint CenterForm(double screenWidth, double screenHeight, double windowWidth,
                     double windowHeight);

// The screen rulers' font: the 9-point interface size in the fixed-pitch face of the interface
// font's design, whose figures are narrow enough that every number a ruler can show fits a
// label of width by height pixels whole; where no such face is installed, or it is wider still,
// a smaller size that fits.
QFont rulerFont(int width, int height);

void ShowRulerX(Session &s);
void ShowRulerY(Session &s);
void ResetView(Session &s);
// The scroll bars' change handlers; the bar's Value already holds the new position.
void HScroll1_Change(Session &s);
void VScroll1_Change(Session &s);

void ApplyColors(Session &s);

} // namespace tavro
