#pragma once

// The main window's view of the map as several commands change it: the rulers, the scroll bars
// and their change handlers, the colour settings, and where CenterForm puts a window.

#include "session/session.h"

namespace tavro {

// Where CenterForm puts a window, in twips of the screen.
struct TwipPoint
{
    qint64 left;
    qint64 top;
};
TwipPoint CenterForm(double screenWidth, double screenHeight, double windowWidth,
                     double windowHeight);

void ShowRulerX(Session &s);
void ShowRulerY(Session &s);
void ResetView(Session &s);
// The scroll bars' change handlers; the bar's Value already holds the new position.
void HScroll1_Change(Session &s);
void VScroll1_Change(Session &s);

void ApplyColors(Session &s);

} // namespace tavro
