// Each random generator on a 100 by 100 map, the whole command from the confirmation to the
// completion box; the cave includes its repaint after every corridor step.

#include "benchsupport.h"
#include "document/mapdocument.h"
#include "generate/dungeoncolordialogmodel.h"
#include "generate/generatecommands.h"
#include "session/session.h"

#include <benchmark/benchmark.h>

using namespace tavro;

namespace {

// Answers Yes to every question and OK in the colour dialog.
class YesDialogs : public tavro::bench::AnsweringDialogs
{
public:
    // Presses OK on the model directly, so no window opens and the command continues at once.
    void showDungeonColorDialog(DungeonColorDialogModel &model) override { model.Command1_Click(); }
};

// The command is a template argument, so each instance is a plain function of the form BENCHMARK
// takes. The map is cleared once, before the loop; a further pass would start from the map the
// previous one left.
template <void (*Command)(Session &)>
void runGenerator(benchmark::State &state)
{
    YesDialogs dialogs;
    Session s(dialogs);
    startDocument(s.doc);
    s.doc.MapX = 100;
    s.doc.MapY = 100;
    s.doc.MapExists = true;
    s.doc.ViewX = 1;
    s.doc.ViewY = 1;
    s.doc.ClearMap(EdgeNone, 0);
    quint32 seed = 1;
    qint64 repaints = 0;
    for (auto _ : state) {
        // Fixes the random sequence for a repeatable run. seed is local, so with one iteration per
        // repetition each repetition starts again at 1.
        s.random.fixSeed(seed++);
        const qint64 before = s.drawCount;
        Command(s);
        repaints += s.drawCount - before;
        benchmark::DoNotOptimize(s.doc.MapData(50, 50));
    }
    // Divided by the iteration count: 120 repaints over three passes would show as 40.
    state.counters["repaints"] =
        benchmark::Counter(double(repaints), benchmark::Counter::kAvgIterations);
}

} // namespace

// #cmd puts the bare command name in the report. With 41 repetitions, an odd count, the median is
// a time really measured, the 21st in order.
#define TAVRO_GEN_BENCH(cmd)                                                                       \
    BENCHMARK(runGenerator<&cmd>)                                                                  \
        ->Name(#cmd)                                                                               \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(1)                                                                            \
        ->Repetitions(41)                                                                          \
        ->ReportAggregatesOnly(true)

TAVRO_GEN_BENCH(line_mnu_Click);
TAVRO_GEN_BENCH(blockmaze_mnu_Click);
TAVRO_GEN_BENCH(cave_mnu_Click);
TAVRO_GEN_BENCH(room_mnu_Click);
TAVRO_GEN_BENCH(maze_dng_mnu_Click);

TAVRO_BENCH_MAIN()
