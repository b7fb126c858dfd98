#pragma once

// The figures of a map cell (fill, tile, edges, darkness hatch, text), drawn relative to the
// cell's corner point C. One routine serves the three renderers; they differ only in the style:
// the screen view, the exported image (wall lines one pixel longer) and the printout (any cell
// size, strokes that follow it, wall and double lines and hatch reaching the far grid line).

#include "document/geometry.h"
#include "document/mapdocument.h"
#include "render/surface.h"

#include <array>
#include <optional>

namespace tavro {

enum class FigureKind { Screen, Export, Print };

struct FigureStyle
{
    FigureKind kind = FigureKind::Screen;
    int w = CellPx; // cell width in pixels (only the printout uses other sizes)
    int h = CellPx; // cell height

    static FigureStyle screen() { return {FigureKind::Screen, CellPx, CellPx}; }
    static FigureStyle exported() { return {FigureKind::Export, CellPx, CellPx}; }
    static FigureStyle print(int w, int h) { return {FigureKind::Print, w, h}; }
};

// The colours the figures need: the palette that fills and key doors take their colours from,
// and the colour of the lines, or none (no strokes).
struct FigureColors
{
    const std::array<qint32, 29> &palette;
    std::optional<qint32> line;

    // The palette entry n, or none for a number without an entry (nothing is drawn).
    std::optional<qint32> entry(int n) const { return paletteColor(palette, n); }
};

// Each step draws one field of the cell whose corner point is (X, Y).
void drawFill(Surface &s, int X, int Y, const MapCell &cell, const FigureColors &c,
              const FigureStyle &st);
void drawTile(Surface &s, int X, int Y, const MapCell &cell, const Surface &tileSheet,
              const FigureStyle &st);
// The figure of an edge code on the cell's top edge (top = true) or left edge.
void drawEdge(Surface &s, int X, int Y, int code, bool top, const FigureColors &c,
              const FigureStyle &st);
void drawHatch(Surface &s, int X, int Y, const MapCell &cell, const FigureColors &c,
               const FigureStyle &st);
// The text in the surface's font and fore colour (the renderer sets the colour beforehand).
void drawText(Surface &s, int X, int Y, const MapCell &cell, const FigureStyle &st);

} // namespace tavro
