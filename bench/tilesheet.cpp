// RecolorTiles (start-up, colour dialog, load) and the whole picture loading of start-up.

#include "render/tilesheet.h"
#include "document/mapdocument.h"
#include "session/mainwindowstate.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace tavro;

// Times RecolorTiles on pictures loaded once, and loadPictures on a new form every pass, so the
// second figure also includes building and destroying the form. Both read one pixel afterwards to
// keep the work from being dropped.
static void BM_RecolorTiles(benchmark::State &state)
{
    Form1State form;
    MapDocument doc;
    startDocument(doc);
    loadPictures(form);
    int k = 0;
    for (auto _ : state) {
        // Alternates between 6 and 7, so each pass recolours for a font colour other than the last
        // one.
        doc.FontCol = 6 + (k++ & 1);
        RecolorTiles(doc, form.Tiles);
        benchmark::DoNotOptimize(form.Picture6.pixel(0, 0));
    }
}
BENCHMARK(BM_RecolorTiles)->Unit(benchmark::kMicrosecond);

static void BM_LoadPictures(benchmark::State &state)
{
    for (auto _ : state) {
        Form1State form;
        loadPictures(form);
        benchmark::DoNotOptimize(form.Picture6.pixel(0, 0));
    }
}
BENCHMARK(BM_LoadPictures)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Must precede the application object, which reads it while being built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
