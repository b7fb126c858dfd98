// The map file and the image export on the largest map: 100 x 100 cells, every cell filled in
// (edges, tile, darkness, a two-character text, fill) and 2,000 notes of 100 characters.

#include "benchsupport.h"
#include "document/mapdocument.h"
#include "files/filedialogmodel.h"
#include "files/mapformat.h"
#include "files/mapimage.h"
#include "mainwindow/startup.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tavro;
using namespace Qt::StringLiterals;

namespace {

// Times MapWrite, MapRead and the image export on one crowded map. The write and read benchmarks
// share the document that busyMap builds once and work in memory through QBuffer, while the export
// fills a session of its own and writes real files to a temporary folder. Each reports its file
// sizes as counters beside the time.
void fillBusyMap(MapDocument &d)
{
    startDocument(d);
    d.MapX = 100;
    d.MapY = 100;
    const int codes[] = {1, 2, 5, 9, 11, 13, 14, 16, 19, 21, 105, 214, 328};
    const QString texts[] = {u"宝"_s, u"AB"_s, u"ｶｷ"_s, u"12"_s};
    int i = 0;
    // One past the map's size, since the far right and bottom sides are the left and top edges of
    // column and row 101.
    for (int y = 1; y <= 101; ++y) {
        for (int x = 1; x <= 101; ++x, ++i) {
            MapCell &c = d.MapData(x, y);
            c.TopEdge = qint16(codes[i % 13]);
            // Shifted by five so that the two edges of a cell differ: i = 0 gives 1 on top and 13
            // on the left.
            c.LeftEdge = qint16(codes[(i + 5) % 13]);
            c.Tile = qint16(1 + i % 169);
            c.Dark = true;
            c.CellText = texts[i % 4];
            c.FillCol = qint16(1 + i % 28);
        }
    }
    QString note;
    // Every tenth character is a line break, so a note is ten lines of nine characters, half-width
    // and full-width in turn.
    for (int k = 0; k < 100; ++k)
        note += k % 10 == 9 ? QChar(u'\n') : QChar(k % 2 ? u'注' : u'a');
    // Fills the note grid row by row: n = 1999 lands at column 5, row 20.
    for (int n = 0; n < 2000; ++n)
        d.Notes(1 + n % 105, 1 + n / 105) = note;
}

// Built on the first call and then kept. Callers must leave it unchanged, or later runs would time
// another map.
MapDocument &busyMap()
{
    static MapDocument d = [] {
        MapDocument m;
        fillBusyMap(m);
        return m;
    }();
    return d;
}

void BM_MapWrite(benchmark::State &state)
{
    const MapDocument &d = busyMap();
    qsizetype size = 0;
    for (auto _ : state) {
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        MapWrite(d, &buf);
        size = buf.size();
        benchmark::DoNotOptimize(buf.data().constData());
    }
    state.counters["file_bytes"] = double(size);
}
BENCHMARK(BM_MapWrite)->Unit(benchmark::kMillisecond);

void BM_MapRead(benchmark::State &state)
{
    QByteArray bytes = mapFileBytes(busyMap());
    MapDocument into;
    for (auto _ : state) {
        QBuffer buf(&bytes);
        buf.open(QIODevice::ReadOnly);
        const MapReadStatus st = MapRead(into, &buf);
        if (st.result != MapReadResult::Accepted)
            state.SkipWithError("refused");
    }
    state.counters["file_bytes"] = double(bytes.size());
}
BENCHMARK(BM_MapRead)->Unit(benchmark::kMillisecond);

// The whole export as the dialog runs it: drawing, the bitmap and the note list on disk.
void BM_MapBMP(benchmark::State &state)
{
    QTemporaryDir tmp;
    tavro::bench::AnsweringDialogs dialogs;
    Session s(dialogs);
    fillBusyMap(s.doc);
    s.doc.MapExists = true;
    s.programFolder = tmp.path();
    for (auto _ : state) {
        FileDialogModel form(s, FileMode::Image);
        form.Text1 = u"big"_s;
        form.MapBMP();
        if (!form.closed())
            state.SkipWithError("export failed");
    }
    // Read while tmp still exists, since the folder is deleted with it. The sizes are those of the
    // last pass.
    state.counters["bmp_bytes"] = double(QFileInfo(tmp.path() + u"/big.bmp"_s).size());
    state.counters["txt_bytes"] = double(QFileInfo(tmp.path() + u"/big.txt"_s).size());
}
BENCHMARK(BM_MapBMP)->Unit(benchmark::kMillisecond);

} // namespace

TAVRO_BENCH_MAIN()
