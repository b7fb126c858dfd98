/*
 * Counts each repaint, then draws the document onto the canvas from the tile sheet.
 */
#include "session/session.h"

#include "render/drawscr.h"

namespace tavro {

void Session::DrawScr()
{
    ++drawCount;
    tavro::DrawScr(doc, form.Picture6, form.Picture1);
}

} // namespace tavro
