// A map whose one cell text is 2 MB long in the file (half-width letters, or full-width
// characters), against an empty map: the load from the file's bytes plus one screen repaint,
// repaints while the view scrolls, the image export's and the print's drawing, and the text's
// measuring and printing alone on a surface the size of the screen's canvas. The text's cell is
// in the middle of the view, so the text runs over both edges of the surface.

#include "benchsupport.h"
#include "files/mapformat.h"
#include "files/mapimage.h"
#include "mainwindow/startup.h"
#include "printing/printrender.h"
#include "render/drawscr.h"

#include <benchmark/benchmark.h>

using namespace tavro;
using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype TextBytes = 2 * 1024 * 1024;

enum class Kind { Empty, HalfWidth, FullWidth };

QString longText(Kind kind)
{
    if (kind == Kind::HalfWidth)
        return u"ABwi"_s.repeated(TextBytes / 4);
    return u"宝箱階段"_s.repeated(TextBytes / 8);
}

QByteArray mapBytes(Kind kind)
{
    MapDocument d;
    startDocument(d);
    d.MapX = d.MapY = 40;
    d.ClearMap(0, 0);
    d.ViewX = d.ViewY = 5;
    if (kind != Kind::Empty)
        d.MapData(d.ViewX + 10, d.ViewY + 10).CellText = longText(kind);
    return mapFileBytes(d);
}

void runLoadAndDraw(benchmark::State &state, Kind kind)
{
    const QByteArray bytes = mapBytes(kind);
    Surface sheet(494, 247);
    for (auto _ : state) {
        // A fresh canvas: nothing of the text is known yet, as after opening the file.
        Surface canvas(441, 441);
        MapDocument doc;
        if (MapRead(doc, bytes).result != MapReadResult::Accepted)
            state.SkipWithError("refused");
        DrawScr(doc, sheet, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    state.counters["file_bytes"] = double(bytes.size());
}

// A fresh font each time, so the text cache does not answer.
void runMeasureAndPrint(benchmark::State &state, Kind kind)
{
    const QString text = longText(kind);
    Surface canvas(441, 441);
    for (auto _ : state) {
        canvas.setFont(interfaceFont(12));
        const double w = canvas.textWidth(text);
        canvas.setCurrentX(220 - w / 2);
        canvas.setCurrentY(200);
        canvas.print(text);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}

// Repaints of the loaded map while the view scrolls to and fro over more places than the text's
// parts kept at once, so each repaint draws its part of the text afresh.
void runScroll(benchmark::State &state, Kind kind)
{
    const QByteArray bytes = mapBytes(kind);
    Surface sheet(494, 247);
    Surface canvas(441, 441);
    MapDocument doc;
    if (MapRead(doc, bytes).result != MapReadResult::Accepted)
        state.SkipWithError("refused");
    const int home = doc.ViewX;
    int step = 0;
    for (auto _ : state) {
        doc.ViewX = home - 3 + step++ % 7;
        DrawScr(doc, sheet, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}

// The image export's drawing and the print canvas of the whole map (at 30 pixels a cell), each on
// a fresh canvas.
void runExport(benchmark::State &state, Kind kind)
{
    MapDocument doc;
    if (MapRead(doc, mapBytes(kind)).result != MapReadResult::Accepted)
        state.SkipWithError("refused");
    const Surface sheet(494, 247);
    for (auto _ : state) {
        Surface canvas;
        drawMapImage(doc, sheet, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}

void runPrintCanvas(benchmark::State &state, Kind kind)
{
    MapDocument doc;
    if (MapRead(doc, mapBytes(kind)).result != MapReadResult::Accepted)
        state.SkipWithError("refused");
    const Surface sheet(494, 247);
    PrintLayout l;
    l.PrnCellW = l.PrnCellH = 30;
    l.PrnCols = doc.MapX;
    l.PrnRows = doc.MapY;
    for (auto _ : state) {
        Surface canvas(int(l.canvasWidth()), int(l.canvasHeight()));
        renderPrint(doc, sheet, canvas, l, 1);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}

void BM_LoadDrawEmptyMap(benchmark::State &state)
{
    runLoadAndDraw(state, Kind::Empty);
}
void BM_LoadDrawLongHalfWidth(benchmark::State &state)
{
    runLoadAndDraw(state, Kind::HalfWidth);
}
void BM_LoadDrawLongFullWidth(benchmark::State &state)
{
    runLoadAndDraw(state, Kind::FullWidth);
}
void BM_ScrollEmptyMap(benchmark::State &state)
{
    runScroll(state, Kind::Empty);
}
void BM_ScrollLongHalfWidth(benchmark::State &state)
{
    runScroll(state, Kind::HalfWidth);
}
void BM_ExportEmptyMap(benchmark::State &state)
{
    runExport(state, Kind::Empty);
}
void BM_ExportLongHalfWidth(benchmark::State &state)
{
    runExport(state, Kind::HalfWidth);
}
void BM_PrintCanvasEmptyMap(benchmark::State &state)
{
    runPrintCanvas(state, Kind::Empty);
}
void BM_PrintCanvasLongHalfWidth(benchmark::State &state)
{
    runPrintCanvas(state, Kind::HalfWidth);
}
void BM_PrintLongHalfWidth(benchmark::State &state)
{
    runMeasureAndPrint(state, Kind::HalfWidth);
}
void BM_PrintLongFullWidth(benchmark::State &state)
{
    runMeasureAndPrint(state, Kind::FullWidth);
}

} // namespace

BENCHMARK(BM_LoadDrawEmptyMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDrawLongHalfWidth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDrawLongFullWidth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollEmptyMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollLongHalfWidth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportEmptyMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportLongHalfWidth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintCanvasEmptyMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintCanvasLongHalfWidth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintLongHalfWidth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintLongFullWidth)->Unit(benchmark::kMillisecond);

TAVRO_BENCH_MAIN()
