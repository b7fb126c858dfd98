#pragma once

// The cell walk the three renderers share: the five passes (fills, tiles, edges, darkness hatch,
// texts) over a block of map cells, each pass done over the whole block before the next. The
// renderer says which cells, where their corner points lie, which border edges belong to the
// picture and how the texts are coloured; the grid and the canvas stay its own.

#include "document/mapdocument.h"
#include "render/figures.h"
#include "render/surface.h"

#include <QFont>

#include <optional>

namespace tavro {

// One direction of a walk: the walk indices first..last of the cells drawn whole, and whether
// the cell after last gives its edges across this direction too (the left edges of the border
// column, the top edges of the border row). An empty range (last < first) may still have it.
struct WalkRange
{
    int first = 0;
    int last = -1;
    bool border = false;
};

struct CellWalk
{
    WalkRange cols, rows;
    // Walk cell (k, l) is map cell (mapX + k, mapY + l) with its corner point at (x + w k, y + h
    // l).
    int mapX = 0, mapY = 0;
    int x = 0, y = 0;
    int w = CellPx, h = CellPx;
    // The fore colour of the texts; none leaves the text pass out (and the fore colour as it is).
    std::optional<qint32> textColor;
    // Set just before the texts when given; otherwise the texts use the surface's font.
    const QFont *textFont = nullptr;
};

void drawCells(Surface &s, const MapDocument &doc, const Surface &tileSheet, const CellWalk &walk,
               const FigureColors &colors, const FigureStyle &style);

} // namespace tavro
