#include "render/drawscr.h"

#include "document/geometry.h"
#include "render/figures.h"

namespace tavro {

namespace {

qint32 paletteEntry(const MapDocument &doc, int n)
{
    return doc.paletteColor(n).value_or(-1);
}

// Colours pass through their three parts on their way to a stroke, as everywhere else.
qint32 strokeColor(qint32 c)
{
    return c < 0 ? c : RGBFromParts(RedFromRGB(c), GreenFromRGB(c), BlueFromRGB(c));
}

} // namespace

void DrawScr(const MapDocument &doc, const Surface &tileSheet, Surface &canvas)
{
    canvas.clear();

    const qint32 gridColor = strokeColor(paletteEntry(doc, doc.GridCol));
    if (gridColor >= 0) {
        for (int x = MapMargin; x <= GridEnd; x += CellPx)
            canvas.line(x, MapMargin, x, GridEnd, gridColor);
        for (int y = MapMargin; y <= GridEnd; y += CellPx)
            canvas.line(MapMargin, y, GridEnd, y, gridColor);
    }

    const FigureColors colors{doc, doc.LineCol};
    const FigureStyle style = FigureStyle::screen();
    // Only the map is drawn: its cells, its right border (the left edges of the border column)
    // and its bottom border (the top edges of the border row). A map smaller than the view
    // leaves the rest of the grid empty, whatever the cells beyond it hold.
    const auto visit = [&](int last, int limitX, int limitY, auto &&step) {
        for (int j = 0; j <= last; ++j) {
            for (int i = 0; i <= last; ++i) {
                const int mx = doc.ViewX + i, my = doc.ViewY + j;
                if (mx <= limitX && my <= limitY && decltype(doc.MapData)::contains(mx, my))
                    step(i, j, MapMargin + CellPx * i, MapMargin + CellPx * j, doc.MapData(mx, my));
            }
        }
    };
    constexpr int Inner = ViewCells - 1;
    const int mapX = doc.MapX, mapY = doc.MapY;

    visit(Inner, mapX, mapY, [&](int, int, int X, int Y, const MapCell &cell) {
        drawFill(canvas, X, Y, cell, colors, style);
    });
    visit(Inner, mapX, mapY, [&](int, int, int X, int Y, const MapCell &cell) {
        drawTile(canvas, X, Y, cell, tileSheet, style);
    });
    visit(ViewCells, mapX + 1, mapY + 1, [&](int i, int j, int X, int Y, const MapCell &cell) {
        const int mx = doc.ViewX + i, my = doc.ViewY + j;
        if (i != ViewCells && mx <= mapX && cell.TopEdge > 0)
            drawEdge(canvas, X, Y, cell.TopEdge, true, colors, style);
        if (j != ViewCells && my <= mapY && cell.LeftEdge > 0)
            drawEdge(canvas, X, Y, cell.LeftEdge, false, colors, style);
    });
    visit(Inner, mapX, mapY, [&](int, int, int X, int Y, const MapCell &cell) {
        drawHatch(canvas, X, Y, cell, colors, style);
    });

    const qint32 fontColor = paletteEntry(doc, doc.FontCol);
    if (fontColor < 0)
        return;
    canvas.setForeColor(fontColor);
    visit(Inner, mapX, mapY, [&](int, int, int X, int Y, const MapCell &cell) {
        drawText(canvas, X, Y, cell, style);
    });
}

} // namespace tavro
