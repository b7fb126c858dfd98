/*
 * Keeps a small map as flat per-cell arrays and paints it onto a surface in three layers: grid
 * lines, then tiles inside the cells, then walls and doors over the grid lines they follow.
 */
#include "render/samplemap.h"

#include "document/geometry.h"
#include "document/mapdocument.h"
#include "render/figures.h"
#include "render/tilesheet.h"

namespace tavro {

// The extra column and row hold the right and bottom borders as left and top edges: 18 by 13 cells
// need 19 * 14 = 266 entries.
SampleMap::SampleMap(int c, int r)
    : cols(c),
      rows(r),
      top(std::size_t((c + 1) * (r + 1)), 0),
      left(std::size_t((c + 1) * (r + 1)), 0),
      tile(std::size_t((c + 1) * (r + 1)), 0)
{
}

void SampleMap::hWall(int x1, int x2, int y, int code)
{
    // Both ends are included, and nothing checks the range: an x beyond cols would land in the
    // next row's entries.
    for (int i = x1; i <= x2; ++i)
        topAt(i, y) = code;
}

void SampleMap::vWall(int x, int y1, int y2, int code)
{
    for (int j = y1; j <= y2; ++j)
        leftAt(x, j) = code;
}

void drawSampleMap(Surface &s, int ox, int oy, SampleMap &map, const Surface &sheet,
                   qint32 gridColor, qint32 lineColor)
{
    const int w = map.cols * CellPx, h = map.rows * CellPx;
    for (int i = 0; i <= map.cols; ++i)
        s.line(ox + CellPx * i, oy, ox + CellPx * i, oy + h, gridColor);
    for (int j = 0; j <= map.rows; ++j)
        s.line(ox, oy + CellPx * j, ox + w, oy + CellPx * j, gridColor);
    for (int j = 0; j < map.rows; ++j) {
        for (int i = 0; i < map.cols; ++i) {
            const int n = map.tileAt(i, j);
            // Tile 0 marks an empty cell.
            if (n < 1 || n > SheetTiles)
                continue;
            const QPoint w = tileOnWhite(n), b = tileOnBlack(n);
            const int X = ox + CellPx * i, Y = oy + CellPx * j;
            // Where the halves hold ink, (paper | ink) & ink leaves ink; on the ground, (paper |
            // black) & white leaves the paper showing.
            s.blt(X + 1, Y + 1, TilePx, TilePx, sheet, b.x(), b.y(), Surface::Rop::Or);
            s.blt(X + 1, Y + 1, TilePx, TilePx, sheet, w.x(), w.y(), Surface::Rop::And);
        }
    }
    // Walls and doors only, as the screen view draws them.
    const FigureColors colors{Palette, lineColor};
    const auto edge = [](int code) { return code == EdgeWall || code == EdgeDoor; };
    for (int j = 0; j <= map.rows; ++j) {
        for (int i = 0; i <= map.cols; ++i) {
            const int X = ox + CellPx * i, Y = oy + CellPx * j;
            // The last column has no top edge to draw, the last row no left edge.
            if (i < map.cols && edge(map.topAt(i, j)))
                drawEdge(s, X, Y, map.topAt(i, j), true, colors, FigureStyle::screen());
            if (j < map.rows && edge(map.leftAt(i, j)))
                drawEdge(s, X, Y, map.leftAt(i, j), false, colors, FigureStyle::screen());
        }
    }
}

} // namespace tavro
