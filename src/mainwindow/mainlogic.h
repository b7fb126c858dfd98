#pragma once

// The main window's own handlers: start-up, the rulers and scroll bars, the new-map command and
// the colour settings.

#include "mainwindow/session.h"

namespace tavro {

// Form1 Load without the window's own step (centring, done by the window with CenterForm).
void Form1_Load(Session &s);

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

void new_mnu_Click(Session &s);
void color_mnu_Click(Session &s);
void ApplyColors(Session &s);

} // namespace tavro
