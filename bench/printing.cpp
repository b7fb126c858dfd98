// The print job up to the hand-over of the picture (canvas, rendering, turn) for a full
// 100 x 100 map, at 20-pixel and at one-centimetre cells, and the page document that carries
// the one-centimetre picture to the print system, in colour and in monochrome.

#include "benchsupport.h"
#include "document/mapdocument.h"
#include "printing/pagedocument.h"
#include "printing/printdialogmodel.h"
#include "session/session.h"

#include <benchmark/benchmark.h>

using namespace tavro;

namespace {

// Times the two halves of printing on a patterned map: printJob repeats preparePicture on a print
// dialog model, while pageDocument prepares the picture once and then repeats only the making of
// the PDF from it. Both build a session, fill its map, load the model and choose its entries
// before the loop, so none of that is timed. The width, height and byte counters describe the last
// result.
void fillMap(MapDocument &doc)
{
    startDocument(doc);
    doc.MapX = 100;
    doc.MapY = 100;
    doc.MapExists = true;
    doc.ClearMap(EdgeNone, 0);
    for (int y = 1; y <= 101; ++y) {
        for (int x = 1; x <= 101; ++x) {
            MapCell &c = doc.MapData(x, y);
            // One number per cell drives all the patterns: x = 2, y = 1 gives 27, which makes a
            // door on top, no left edge, fill 28, and no tile, darkness or text.
            const int k = x * 7 + y * 13;
            // The wall test wins where both hold: 36 gives a wall, not a door.
            c.TopEdge = qint16(k % 4 == 0 ? EdgeWall : k % 9 == 0 ? EdgeDoor : 0);
            c.LeftEdge = qint16(k % 5 == 0 ? EdgeWall : k % 11 == 0 ? EdgeDouble : 0);
            c.FillCol = qint16(k % 3 == 0 ? 1 + k % 28 : 0);
            c.Tile = qint16(k % 17 == 0 ? 1 + k % 169 : 0);
            c.Dark = k % 19 == 0;
            if (k % 23 == 0)
                c.CellText = QStringLiteral("字");
        }
    }
}

void printJob(benchmark::State &state, int cellSize, int paper)
{
    tavro::bench::AnsweringDialogs dialogs;
    Session s(dialogs);
    fillMap(s.doc);
    PrintDialogModel form(s);
    form.Form5_Load();
    form.chooseEntry(1, paper);
    form.chooseEntry(4, cellSize);
    for (auto _ : state) {
        const bool ok = form.preparePicture();
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(form.handOver().constBits());
    }
    state.counters["width"] = form.handOver().width();
    state.counters["height"] = form.handOver().height();
}

void pageDocument(benchmark::State &state, bool colour)
{
    tavro::bench::AnsweringDialogs dialogs;
    Session s(dialogs);
    fillMap(s.doc);
    PrintDialogModel form(s);
    form.Form5_Load();
    // Only choice 4 is made here, with the value that printJob gets for its 1cm runs; choice 1
    // stays as Form5_Load left it.
    form.chooseEntry(4, 1);
    form.preparePicture();
    const QImage &picture = form.handOver();
    // Pixels to millimetres at 96 per inch: 960 pixels become 254. The picture starts 10 from the
    // left and top.
    const QRectF target(10, 10, picture.width() * 25.4 / 96, picture.height() * 25.4 / 96);
    qsizetype bytes = 0;
    for (auto _ : state) {
        // Qualified because the benchmark helper of the same name would otherwise hide the
        // program's function.
        const QByteArray pdf =
            tavro::pageDocument(QPageSize(QPageSize::A4), picture, target, colour);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["bytes"] = double(bytes);
}

void BM_PrintJob_20px_Turned(benchmark::State &state)
{
    printJob(state, 0, 2);
}
void BM_PrintJob_1cm_Turned(benchmark::State &state)
{
    printJob(state, 1, 2);
}
void BM_PrintJob_1cm(benchmark::State &state)
{
    printJob(state, 1, 0);
}
void BM_PageDocument_1cm_Colour(benchmark::State &state)
{
    pageDocument(state, true);
}
void BM_PageDocument_1cm_Mono(benchmark::State &state)
{
    pageDocument(state, false);
}

} // namespace

BENCHMARK(BM_PrintJob_20px_Turned)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PrintJob_1cm_Turned)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PrintJob_1cm)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PageDocument_1cm_Colour)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PageDocument_1cm_Mono)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

TAVRO_BENCH_MAIN()
