#pragma once

// The pictures of the main window that are not tiles: the tool-button pictures, the wall-kind
// icons, the title picture and the window icon, each drawn by code.

#include "render/surface.h"

#include <QImage>
#include <QString>

namespace tavro {

// The caption of tool button 0..16 (by button index, not by screen row).
QString toolButtonCaption(int index);
// The 75 x 21 picture of tool button 0..16: normal (black on teal; the erase button blue) or
// selected (white on light red; the erase button orange).
QImage toolButtonPicture(int index, bool selected);
// Fills the 40 x 220 store of the eleven wall-kind icons: black on white at x 0..19, white on
// black at x 20..39, row r at y 20r.
void drawWallKindIcons(Surface &icons);
// The edge code that wall-kind icon row 0..10 shows, and that a swatch showing the row selects
// (0 for any other row).
int wallKindIconCode(int row);
// The 441 x 441 title picture; the map on it takes its tiles from the sheet as loaded (blue
// letter and line-art pairs, which it colours itself).
QImage titlePicture(const Surface &sheet);
// The 42 x 42 window icon: a dungeon corridor.
QImage drawWindowIcon();

} // namespace tavro
