// A recovery copy of a large neighborhood, split as the window takes it: the window's
// thread only takes a snapshot of the process (a fork) and hands it over; the text is
// made and written in the snapshot, watched by the writer's thread. The first figure is the time the window is kept busy per copy (its median
// over several copies is what the window feels); the second, for comparison, is the
// whole copy written on the window's thread as it used to be.
#include <benchmark/benchmark.h>

#include <string>

#include "recovery/RecoveryCopyWriter.h"
#include "recovery/RecoveryFiles.h"
#include "support/BenchNeighborhoods.h"

namespace {

void BM_RecoveryCopyWindowThread(benchmark::State& state) {
    auto& hood = bench::Loaded(static_cast<int>(state.range(0)));
    RecoveryFiles files(bench::Scratch().Path() + "/recovery");
    RecoveryCopyWriter writer({});
    const std::string own = bench::Scratch().Path() + "/Mine.NBD";
    for (auto _ : state) {
        NeighborhoodFile quiet = hood.file;
        quiet.SetPrompter(nullptr);
        auto job = files.PrepareCopy(own);
        if (!job) state.SkipWithError("no copy");
        writer.SubmitSnapshot(std::move(*job), [&quiet] { return quiet.WriteToText(); });
        state.PauseTiming();
        writer.Wait();  // the snapshot's time is not the window's
        state.ResumeTiming();
    }
}

void BM_RecoveryCopyWholeOnOneThread(benchmark::State& state) {
    auto& hood = bench::Loaded(static_cast<int>(state.range(0)));
    RecoveryFiles files(bench::Scratch().Path() + "/recovery-sync");
    const std::string own = bench::Scratch().Path() + "/Mine.NBD";
    for (auto _ : state) benchmark::DoNotOptimize(files.WriteCopy(hood.file, own));
}

}  // namespace

BENCHMARK(BM_RecoveryCopyWindowThread)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecoveryCopyWholeOnOneThread)
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
