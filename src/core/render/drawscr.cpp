#include "render/drawscr.h"

#include "document/geometry.h"
#include "render/cellwalk.h"
#include "render/figures.h"

#include <algorithm>
#include <optional>

namespace tavro {

void DrawScr(const MapDocument &doc, const Surface &tileSheet, Surface &canvas)
{
    canvas.clear();

    // A grid colour without a palette entry leaves the grid out.
    if (const std::optional<qint32> entry = doc.paletteColor(doc.GridCol)) {
        const qint32 gridColor = colorThroughParts(*entry);
        for (int x = MapMargin; x <= GridEnd; x += CellPx)
            canvas.line(x, MapMargin, x, GridEnd, gridColor);
        for (int y = MapMargin; y <= GridEnd; y += CellPx)
            canvas.line(MapMargin, y, GridEnd, y, gridColor);
    }

    const FigureColors colors{doc.ColTab, doc.paletteColor(doc.LineCol)};
    // Only the map is drawn: its cells, its right border (the left edges of the border column)
    // and its bottom border (the top edges of the border row). A map smaller than the view
    // leaves the rest of the grid empty, whatever the cells beyond it hold; the view's last
    // grid line may also be an inner line of the map, whose edges it then shows.
    using Cells = decltype(doc.MapData);
    const auto range = [](int view, int mapSize) {
        WalkRange r;
        r.first = std::max(0, -view);
        r.last = std::min({ViewCells - 1, mapSize - view, Cells::Size - 1 - view});
        r.border = r.last + 1 >= r.first && view + r.last + 1 <= Cells::Size - 1;
        return r;
    };
    CellWalk walk;
    walk.cols = range(doc.ViewX, doc.MapX);
    walk.rows = range(doc.ViewY, doc.MapY);
    walk.mapX = doc.ViewX;
    walk.mapY = doc.ViewY;
    walk.x = walk.y = MapMargin;
    // A font colour without a palette entry leaves the texts out. The font is the canvas's own:
    // setting it would clear the text measures the view keeps between repaints.
    walk.textColor = doc.paletteColor(doc.FontCol);
    drawCells(canvas, doc, tileSheet, walk, colors, FigureStyle::screen());
}

} // namespace tavro
