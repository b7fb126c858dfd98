#pragma once

// What the benchmark programs share: dialogs that answer at once (Yes to a question, OK to a
// notice), and a main that runs the benchmarks under an offscreen application, since the
// surfaces draw text.

#include "nodialogs.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace tavro::bench {

class AnsweringDialogs : public test::NoDialogs
{
public:
    MsgAnswer msgBox(const QString &, MsgButtons buttons, MsgIcon, const QString &) override
    {
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
    }
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
};

inline int runBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tavro::bench

#define TAVRO_BENCH_MAIN()                                                                         \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        return tavro::bench::runBenchmarks(argc, argv);                                            \
    }
