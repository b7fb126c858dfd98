#pragma once

// The print rendering: draws the printed block of the map (grid, fills, tiles, edges, darkness
// hatch, cell texts) and the numbered rulers into the print canvas, at any cell size.

#include "document/geometry.h"
#include "document/mapdocument.h"
#include "render/surface.h"

#include <QSizeF>

#include <functional>
#include <vector>

namespace tavro {

// The printed block of cells and the printed cell size, in canvas pixels.
struct PrintLayout
{
    int PrnCellW = CellPx;
    int PrnCellH = CellPx;
    int PrnCols = 0;
    int PrnRows = 0;
    int PrnOffX = 0; // map columns before the first printed one
    int PrnOffY = 0; // map rows before the first printed one

    // The canvas: the block with a margin of MapMargin on every side.
    qint64 canvasWidth() const { return 2 * MapMargin + qint64(PrnCellW) * PrnCols; }
    qint64 canvasHeight() const { return 2 * MapMargin + qint64(PrnCellH) * PrnRows; }
};

// The ruler step of each entry of the ruler combo box (0: no rulers).
int rulerStep(int comboIndex);

// One ruler number: its text and the top-left corner where it is drawn.
struct RulerText
{
    QString text;
    double x = 0;
    double y = 0;

    friend bool operator==(const RulerText &, const RulerText &) = default;
};

// The ruler numbers in drawing order for a step of N cells (N > 0), each text measured by
// measure (width, height).
std::vector<RulerText> rulerTexts(const PrintLayout &l, int N,
                                  const std::function<QSizeF(const QString &)> &measure);

// Draws the block into the canvas, which is already sized to the layout and cleared to the
// background colour; rulerIndex is the list index of the ruler combo box.
void renderPrint(const MapDocument &doc, const Surface &tileSheet, Surface &canvas,
                 const PrintLayout &l, int rulerIndex);

} // namespace tavro
