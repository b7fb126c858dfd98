#pragma once

// The editing tools: the tool buttons, the swatch strip and its page bar, and the mouse on the
// map canvas.

#include "session/session.h"

namespace tavro {

void Picture2_Click(Session &s, int index);
void Picture13_Click(Session &s, int index);
// The page bar's change handler; VScroll2.Value already holds the new page.
void VScroll2_Change(Session &s);

// Mouse events on the canvas: button 1 left, 2 right, 4 middle (for a move, the sum of the
// buttons held); x, y in canvas pixels.
void Picture1_MouseDown(Session &s, int button, int shift, double x, double y);
void Picture1_MouseMove(Session &s, int button, int shift, double x, double y);
void Picture1_MouseUp(Session &s, int button, int shift, double x, double y);

} // namespace tavro
