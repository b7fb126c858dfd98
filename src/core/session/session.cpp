/*
 * Repaints the canvas from the map and moves scroll bars within range.
 */
#include "session/session.h"

#include "render/drawscr.h"

namespace tavro {

void Session::DrawScr()
{
    ++drawCount;
    tavro::DrawScr(doc, form.Picture6, form.Picture1);
}

bool setScrollValue(ScrollBarState &bar, int value)
{
    // std::clamp needs ordered bounds, hence min and max around Min and Max.
    value = std::clamp(value, std::min(bar.Min, bar.Max), std::max(bar.Min, bar.Max));
    if (value == bar.Value)
        return false;
    bar.Value = value;
    return true;
}

} // namespace tavro
