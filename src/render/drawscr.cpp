/*
 * Clears the canvas to its background colour; map and sheet go unread.
 */
#include "render/drawscr.h"

namespace tavro {

void DrawScr(const MapDocument &, const Surface &, Surface &canvas)
{
    canvas.clear();
}

} // namespace tavro
