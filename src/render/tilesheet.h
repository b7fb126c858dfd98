#pragma once

// The tile sheet: loads the stored pictures into the main window's image stores and recolours
// the letter and line-art pairs in the font and solid-line colours.

#include "document/mapdocument.h"
#include "mainwindow/form1state.h"

namespace tavro {

// Loads every picture compiled into the program into the form: the sheet with its coloured
// pictures (Picture6), the two blue blocks (Picture8, Picture9), the wall-kind icons (Picture5),
// the tool-button pictures (Picture3, Picture4) and the title picture on the canvas.
void loadPictures(Form1State &form);
// The 42 x 42 window icon.
QImage windowIcon();
// Recomposes pairs 0..2 in ColTab(FontCol) and 10..12 in ColTab(LineCol).
void RecolorTiles(const MapDocument &doc, Form1State &form);

} // namespace tavro
