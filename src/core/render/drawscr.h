#pragma once

// The screen view: repaints the 20 by 20 cells from (ViewX, ViewY) on the 441 x 441 canvas.

#include "document/mapdocument.h"
#include "render/surface.h"

namespace tavro {

void DrawScr(const MapDocument &doc, const Surface &tileSheet, Surface &canvas);

} // namespace tavro
