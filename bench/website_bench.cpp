// The website of a loaded neighborhood, written as the program writes it (every file
// staged, then moved into place), beside saving the same neighborhood through the
// program's writer: the target is website <= 5 x save at 100,000 Sims. Peak memory is
// measured on whole processes by bench/process/website.sh.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "support/BenchNeighborhoods.h"
#include "website/WebsiteWriter.h"

namespace {

void BM_ExportWebsite(benchmark::State& state) {
    bench::Neighborhood& hood = bench::Loaded(int(state.range(0)));
    const std::string out = bench::Scratch().Path() + "/site" + std::to_string(state.range(0));
    SiteText site;
    site.siteName = "Bench";
    std::string error;
    for (auto _ : state) {
        // Each round writes a new folder, as a first export does.
        state.PauseTiming();
        std::filesystem::remove_all(out);
        state.ResumeTiming();
        if (WriteWebsite(hood.registry, out, site, error) != WebsiteResult::Written) state.SkipWithError(error.c_str());
    }
}

void BM_SaveBesideWebsite(benchmark::State& state) {
    bench::Neighborhood& hood = bench::Loaded(int(state.range(0)));
    const std::string out = bench::Scratch().Path() + "/save-site" + std::to_string(state.range(0)) + ".NBD";
    for (auto _ : state) {
        if (!hood.file.Write(out)) state.SkipWithError("write failed");
    }
}

void ApplySizes(benchmark::internal::Benchmark* b) {
    for (int sims : bench::kSizes) b->Arg(sims);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(BM_ExportWebsite)->Apply(ApplySizes);
BENCHMARK(BM_SaveBesideWebsite)->Apply(ApplySizes);
