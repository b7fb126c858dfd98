#pragma once

// A small map of walls, doors and tiles drawn straight from the tile sheet, without a document:
// the title picture's map and the sheet preview use it.

#include "render/surface.h"

#include <vector>

namespace tavro {

struct SampleMap
{
    SampleMap(int cols, int rows);

    int cols, rows;
    // Per cell (cols + 1 by rows + 1, so the far border has cells of its own): the codes of the
    // top and left edge (1 wall, 13 door, anything else nothing) and the tile number.
    std::vector<int> top, left, tile;

    int &topAt(int i, int j) { return top[std::size_t(j * (cols + 1) + i)]; }
    int &leftAt(int i, int j) { return left[std::size_t(j * (cols + 1) + i)]; }
    int &tileAt(int i, int j) { return tile[std::size_t(j * (cols + 1) + i)]; }
    // Walls (or doors) on the horizontal grid line y from column x1 to x2 (cells x1..x2), and
    // on the vertical grid line x from row y1 to y2.
    void hWall(int x1, int x2, int y, int code = 1);
    void vWall(int x, int y1, int y2, int code = 1);
    void put(int i, int j, int tileNo) { tileAt(i, j) = tileNo; }
};

// Draws the map with its top-left grid point at (ox, oy): grid, tiles (on-black half by OR,
// on-white half by AND), then edges, as the screen view does.
void drawSampleMap(Surface &s, int ox, int oy, SampleMap &map, const Surface &sheet,
                   qint32 gridColor, qint32 lineColor);

} // namespace tavro
