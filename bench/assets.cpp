// Reading the program's own XPM pictures: its plain reader against Qt's image reader, and the
// title picture that start-up composes from the sheet.

#include "render/assets.h"
#include "render/pictures.h"
#include "render/tilesheet.h"
#include "session/mainwindowstate.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace tavro;

// Compares the program's own reader with QImage on the same picture, tiles/pair3.xpm, and times
// titlePicture on a sheet loaded beforehand. Each loop hands only a width to DoNotOptimize, which
// is enough to keep the call from being dropped. main sets up Qt before the benchmarks run.
static void BM_AssetImagePlainXpm(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(assetImage(QStringLiteral("tiles/pair3.xpm")).width());
}
BENCHMARK(BM_AssetImagePlainXpm)->Unit(benchmark::kMicrosecond);

static void BM_QtImageReaderXpm(benchmark::State &state)
{
    initAssets();
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage(QStringLiteral(":/assets/tiles/pair3.xpm")).width());
}
BENCHMARK(BM_QtImageReaderXpm)->Unit(benchmark::kMicrosecond);

static void BM_TitlePicture(benchmark::State &state)
{
    Form1State form;
    loadPictures(form);
    for (auto _ : state)
        benchmark::DoNotOptimize(titlePicture(form.Picture6).width());
}
BENCHMARK(BM_TitlePicture)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is built, so this must come first.
    // It overwrites a value already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
