// One mouse move with the left button held over the worst-case view: the wall tool moving
// between two cells, so each event repaints for the hover change and again after the write.

#include "benchsupport.h"
#include "document/mapdocument.h"
#include "editing/tools.h"
#include "mainwindow/startup.h"
#include "render/tilesheet.h"
#include "session/session.h"

#include <benchmark/benchmark.h>

using namespace tavro;
using namespace Qt::Literals::StringLiterals;

namespace {

void fillWorstCase(Session &s)
{
    MapDocument &d = s.doc;
    startDocument(d);
    loadPictures(s.form);
    RecolorTiles(d, s.form.Tiles);
    d.MapX = d.MapY = 20;
    d.ViewX = d.ViewY = 1;
    d.MapExists = true;
    s.form.Picture1.removePicture();
    for (int y = 1; y <= 21; ++y)
        for (int x = 1; x <= 21; ++x) {
            MapCell &c = d.MapData(x, y);
            c.TopEdge = qint16(EdgeKeyDoor + 1 + (x + y) % 28);
            c.LeftEdge = qint16(EdgeKeyDoor + 1 + (x * y) % 28);
            if (x <= 20 && y <= 20) {
                c.FillCol = qint16(1 + (x + 2 * y) % 28);
                c.Tile = qint16(1 + (x * 7 + y) % 169);
                c.Dark = true;
                c.CellText = u"宝箱"_s;
            }
        }
    Picture2_Click(s, ToolWall - 1);
}

void BM_LeftHeldMove(benchmark::State &state)
{
    tavro::bench::AnsweringDialogs dialogs;
    Session s(dialogs);
    fillWorstCase(s);
    int i = 0;
    for (auto _ : state) {
        const double x = (i++ % 2) ? 205 : 225; // the top side of view cells 10 and 11
        Picture1_MouseMove(s, 1, 0, x, 202);
        benchmark::DoNotOptimize(s.form.Picture1.image().constBits());
    }
    state.counters["DrawScr/event"] = double(s.drawCount) / double(state.iterations());
}

} // namespace

BENCHMARK(BM_LeftHeldMove)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

TAVRO_BENCH_MAIN()
