/*
 * Fills the form's picture stores, the tile sheet first because the title picture is made from it,
 * and limits scroll values to their range.
 */
#include "session/mainwindowstate.h"

#include "render/pictures.h"

#include <algorithm>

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

bool setScrollValue(ScrollBarState &bar, int value)
{
    // Ordering the bounds lets Min exceed Max, which std::clamp itself does not allow.
    value = std::clamp(value, std::min(bar.Min, bar.Max), std::max(bar.Min, bar.Max));
    if (value == bar.Value)
        return false;
    bar.Value = value;
    return true;
}

} // namespace tavro
