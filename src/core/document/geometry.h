#pragma once

// The fixed sizes of the map's pictures in pixels and cells: the cell and tile, the margin round
// the view, the view itself and the tile sheet.

namespace tavro {

constexpr int CellPx = 20;
constexpr int TilePx = 19;
constexpr int MapMargin = 20;
constexpr int ViewCells = 20;
// The canvas of the view: a margin on each side of 20 cells and the far grid line (441).
constexpr int ViewPx = 2 * MapMargin + CellPx * ViewCells + 1;
// The view's far grid line (420).
constexpr int GridEnd = MapMargin + CellPx * ViewCells;
constexpr int SheetRows = 13;

} // namespace tavro
