#include "printing/printrender.h"

#include "document/geometry.h"
#include "document/numbers.h"
#include "render/cellwalk.h"
#include "render/figures.h"

#include <cmath>

namespace tavro {

namespace {

// The two halves the rulers centre with: up rounds a whole v / 2 up, down rounds it down.
qint64 up(double v)
{
    // A width of 25 gives 13 here and 12 from down, while 24 gives 12 from both.
    return qint64(std::floor(v / 2 + 0.9));
}

qint64 down(double v)
{
    return IntDiv(v, 2);
}

} // namespace

int rulerStep(int comboIndex)
{
    static constexpr int steps[] = {0, 1, 2, 3, 5, 10};
    // No selection (-1) or an index past the list means no rulers, the same as entry 0.
    return comboIndex >= 0 && comboIndex < 6 ? steps[comboIndex] : 0;
}

std::vector<RulerText> rulerTexts(const PrintLayout &l, int N,
                                  const std::function<QSizeF(const QString &)> &measure)
{
    std::vector<RulerText> out;
    // A step of 0 would keep the loops below from ever advancing.
    if (N <= 0)
        return out;
    const int w = l.PrnCellW;
    const int h = l.PrnCellH;
    const double bottomBase = 30.0 + double(h) * l.PrnRows;
    const double rightBase = 29.0 + double(w) * l.PrnCols;

    // Puts the number above and below the block, centred on x0. The leading space is measured too,
    // so the digits themselves sit slightly right of the centre.
    auto column = [&](int number, double x0) {
        const QString t = u' ' + QString::number(number);
        const QSizeF m = measure(t);
        const double x = x0 - double(up(m.width()));
        out.push_back({t, x, 10.0 - double(down(m.height()))});
        out.push_back({t, x, bottomBase - double(down(m.height()))});
    };
    // The left number of an N-th row is centred with up, of the first and last row with down.
    auto row = [&](int number, double y0, bool nth) {
        const QString t = u' ' + QString::number(number);
        const QSizeF m = measure(t);
        const double y = y0 - double(up(m.height()));
        const double left = 9.0 - double(nth ? up(m.width()) : down(m.width()));
        out.push_back({t, left, y});
        out.push_back({t, rightBase - double(up(m.width())), y});
    };

    // With a step of 1 the loops below already number the first column and row.
    if (N != 1) {
        column(l.PrnOffX + 1, 20.0 + double(up(w)));
        row(l.PrnOffY + 1, 20.0 + double(up(h)), false);
    }
    // Steps count from the block's first column, not the map's: with PrnOffX 3, PrnCols 12 and N 5
    // this gives 8 and 13, after the 4 from above.
    for (int k = l.PrnOffX + N; k <= l.PrnOffX + l.PrnCols; k += N)
        column(k, 20.0 + double(k - l.PrnOffX) * w - double(up(w)));
    for (int k = l.PrnOffY + N; k <= l.PrnOffY + l.PrnRows; k += N)
        row(k, 20.0 + double(k - l.PrnOffY) * h - double(up(h)), true);
    // The loop misses the last column when PrnCols is no multiple of N: 12 / 5 is 2.4 against 2,
    // so 15 is added in the example above.
    if (double(l.PrnCols) / N != double(IntDiv(l.PrnCols, N)))
        column(l.PrnOffX + l.PrnCols, 20.0 + double(l.PrnCols) * w - double(up(w)));
    if (double(l.PrnRows) / N != double(IntDiv(l.PrnRows, N)))
        row(l.PrnOffY + l.PrnRows, 20.0 + double(l.PrnRows) * h - double(up(h)), false);
    return out;
}

void renderPrint(const MapDocument &doc, const Surface &tileSheet, Surface &canvas,
                 const PrintLayout &l, int rulerIndex)
{
    const int w = l.PrnCellW;
    const int h = l.PrnCellH;
    // Each line runs one pixel past the far grid line, since a line leaves out its end point.
    // Colour numbers without a palette entry draw in black.
    const qint32 grid = doc.paletteColor(doc.GridCol).value_or(0x000000);
    for (int i = 0; i <= l.PrnCols; ++i)
        canvas.line(MapMargin + w * i, MapMargin, MapMargin + w * i, MapMargin + 1 + h * l.PrnRows,
                    grid);
    for (int j = 0; j <= l.PrnRows; ++j)
        canvas.line(MapMargin, MapMargin + h * j, MapMargin + 1 + w * l.PrnCols, MapMargin + h * j,
                    grid);

    // Cells 1..PrnCols by 1..PrnRows of the printed block at (20 + w(c - 1), 20 + h(r - 1)); the
    // rulers below print in the font and fore colour the texts leave.
    const QFont font = interfaceFont(12);
    CellWalk walk;
    walk.cols = {1, l.PrnCols, true};
    walk.rows = {1, l.PrnRows, true};
    walk.mapX = l.PrnOffX;
    walk.mapY = l.PrnOffY;
    walk.x = MapMargin - w;
    walk.y = MapMargin - h;
    walk.w = w;
    walk.h = h;
    walk.textColor = doc.paletteColor(doc.FontCol).value_or(0x000000);
    walk.textFont = &font;
    drawCells(canvas, doc, tileSheet, walk, FigureColors{doc.ColTab, doc.paletteColor(doc.LineCol)},
              FigureStyle::print(w, h));

    const int N = rulerStep(rulerIndex);
    if (N == 0)
        return;
    const auto measure = [&](const QString &t) {
        return QSizeF(canvas.textWidth(t), canvas.textHeight(t));
    };
    for (const RulerText &t : rulerTexts(l, N, measure)) {
        canvas.setCurrentX(t.x);
        canvas.setCurrentY(t.y);
        canvas.print(t.text);
    }
}

} // namespace tavro
