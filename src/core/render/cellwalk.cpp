/*
 * Draws a block of map cells layer by layer, handing each cell's corner point and data to the
 * figure routines. All fills come first, so no later fill can cover an edge stroke or a long text
 * that reaches in from a neighbour. The texts come last and leave their font and fore colour set
 * on the surface.
 */
#include "render/cellwalk.h"

namespace tavro {

void drawCells(Surface &s, const MapDocument &doc, const Surface &tileSheet, const CellWalk &walk,
               const FigureColors &colors, const FigureStyle &style)
{
    const WalkRange &cols = walk.cols, &rows = walk.rows;
    const auto pass = [&](int lastCol, int lastRow, auto &&step) {
        for (int l = rows.first; l <= lastRow; ++l)
            for (int k = cols.first; k <= lastCol; ++k)
                step(k, l, walk.x + walk.w * k, walk.y + walk.h * l,
                     doc.MapData(walk.mapX + k, walk.mapY + l));
    };

    pass(cols.last, rows.last, [&](int, int, int X, int Y, const MapCell &cell) {
        drawFill(s, X, Y, cell, colors, style);
    });
    pass(cols.last, rows.last, [&](int, int, int X, int Y, const MapCell &cell) {
        drawTile(s, X, Y, cell, tileSheet, style);
    });
    // The border column gives only its left edges, the border row only its top edges.
    pass(cols.last + int(cols.border), rows.last + int(rows.border),
         [&](int k, int l, int X, int Y, const MapCell &cell) {
             // The cell past both ranges, at cols.last + 1 and rows.last + 1, fails both tests and
             // draws neither edge.
             if (k <= cols.last && cell.TopEdge > 0)
                 drawEdge(s, X, Y, cell.TopEdge, true, colors, style);
             if (l <= rows.last && cell.LeftEdge > 0)
                 drawEdge(s, X, Y, cell.LeftEdge, false, colors, style);
         });
    pass(cols.last, rows.last, [&](int, int, int X, int Y, const MapCell &cell) {
        drawHatch(s, X, Y, cell, colors, style);
    });

    // Comes before the colour test, so a given font is set even when no texts follow.
    if (walk.textFont)
        s.setFont(*walk.textFont);
    if (!walk.textColor)
        return;
    s.setForeColor(*walk.textColor);
    pass(cols.last, rows.last,
         [&](int, int, int X, int Y, const MapCell &cell) { drawText(s, X, Y, cell, style); });
}

} // namespace tavro
