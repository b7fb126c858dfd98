// Time of one full repaint of the screen view: a worst-case view (every edge a key door, every
// cell filled, tiled, dark and with a two-character full-width text) and an empty one.

#include "render/drawscr.h"
#include "benchsupport.h"
#include "document/geometry.h"
#include "document/mapdocument.h"
#include "render/tilesheet.h"

#include <benchmark/benchmark.h>

using namespace tavro;

namespace {

// Times DrawScr on a document, a tile sheet and a canvas that the fixture sets up once, before the
// timed loop. Both benchmarks go through runDrawScr and differ only in the flag that fills the
// cells, so the gap between their times is the cost of the cell contents. Every pass draws the
// same view onto the same canvas.
struct Fixture
{
    MapDocument doc;
    Surface sheet{SheetWidth, SheetHeight};
    Surface canvas{441, 441};

    explicit Fixture(bool full)
    {
        startDocument(doc);
        doc.MapX = doc.MapY = 40;
        doc.ClearMap(0, 0);
        doc.ViewX = doc.ViewY = 5;
        canvas.setBackColor(doc.paletteColor(doc.BackCol).value_or(0));
        // Blackens each pair from TilePx to its last pixel; the columns before that keep the
        // surface's starting colour.
        for (int q = 0; q < SheetPairs; ++q)
            sheet.fillBox(PairPx * q + TilePx, 0, PairPx * q + PairPx - 1, SheetHeight - 1,
                          0x000000);
        if (!full)
            return;
        const QString texts[] = {QStringLiteral("宝箱"), QStringLiteral("階段"),
                                 QStringLiteral("魔法"), QStringLiteral("出口")};
        // Runs one past the view on both axes: the extra row and column get edges only, which
        // close the far sides of the last cells.
        for (int j = 0; j <= ViewCells; ++j) {
            for (int i = 0; i <= ViewCells; ++i) {
                MapCell &c = doc.MapData(doc.ViewX + i, doc.ViewY + j);
                c.TopEdge = qint16(EdgeKeyDoor + 1 + (i + j) % 28);
                c.LeftEdge = qint16(EdgeKeyDoor + 1 + (i * j) % 28);
                if (i == ViewCells || j == ViewCells)
                    continue;
                c.FillCol = qint16(1 + (i + 3 * j) % 28);
                // Stays within 1 to 169: i = 2, j = 3 gives 17, so tile 18.
                c.Tile = qint16(1 + (i * 7 + j) % 169);
                c.Dark = true;
                c.CellText = texts[(i + j) % 4];
            }
        }
    }
};

void runDrawScr(benchmark::State &state, bool full)
{
    Fixture f(full);
    for (auto _ : state) {
        DrawScr(f.doc, f.sheet, f.canvas);
        benchmark::DoNotOptimize(f.canvas.image().constBits());
    }
}

void BM_DrawScrWorstCase(benchmark::State &state)
{
    runDrawScr(state, true);
}
void BM_DrawScrEmpty(benchmark::State &state)
{
    runDrawScr(state, false);
}

} // namespace

BENCHMARK(BM_DrawScrWorstCase)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawScrEmpty)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

TAVRO_BENCH_MAIN()
