/*
 * Fills a form's pictures in order: the tile sheet comes first because the title picture is handed
 * that sheet through Picture6, a reference into Tiles.
 */
#include "session/mainwindowstate.h"

#include "render/pictures.h"

namespace tavro {

void loadPictures(Form1State &form)
{
    loadTileSheet(form.Tiles);
    drawWallKindIcons(form.Picture5);
    for (int i = 0; i < 17; ++i) {
        form.Picture3[std::size_t(i)] = toolButtonPicture(i, false);
        form.Picture4[std::size_t(i)] = toolButtonPicture(i, true);
    }
    form.Picture1.setPicture(titlePicture(form.Picture6));
}

} // namespace tavro
