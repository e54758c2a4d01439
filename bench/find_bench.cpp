// Finding Sims as a player types, and type-ahead in a long list: each keystroke must
// answer at once (about 30 ms at 100,000 Sims). The finder reads the names once;
// a keystroke is one pass over them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/SearchFold.h"
#include "model/Sim.h"
#include "reports/SimFinder.h"
#include "support/BenchNeighborhoods.h"

namespace {

void ApplySizes(benchmark::internal::Benchmark* b) {
    for (int sims : bench::kSizes) b->Arg(sims);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Building the finder: what opening the find window costs once.
void BM_FinderOpen(benchmark::State& state) {
    SimRegistry& reg = bench::Loaded(int(state.range(0))).registry;
    for (auto _ : state) benchmark::DoNotOptimize(SimFinder(reg));
}

// One keystroke: the results for the letters typed so far ("mor", then "more" ...),
// the list shows at most 500 of them.
void BM_FindKeystroke(benchmark::State& state) {
    SimRegistry& reg = bench::Loaded(int(state.range(0))).registry;
    const SimFinder finder(reg);
    const std::string name = reg.allSims.Count() ? (*reg.allSims.begin())->ShownFullName() : std::string("Ann Lee");
    const std::vector<std::string> typed = {name.substr(0, 1), name.substr(0, 2), name.substr(0, 3), "a", "e"};
    size_t keystroke = 0, found = 0;
    for (auto _ : state) {
        found = finder.Find(typed[keystroke++ % typed.size()], 500).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

// Type-ahead over every row of a list of all Sims: the rows are folded as they are
// read, and the letters match no row, so that the whole list is walked.
void BM_TypeAheadWholeList(benchmark::State& state) {
    SimRegistry& reg = bench::Loaded(int(state.range(0))).registry;
    std::vector<std::string> rows;
    for (const Sim* sim : reg.allSims) rows.push_back(sim->ListLabelWithFriends());
    for (auto _ : state) {
        long hit = -1;
        for (size_t row = 0; row < rows.size(); ++row)
            if (HasWordStartingWith(FoldForSearch(rows[row]), "zzqx")) {
                hit = static_cast<long>(row);
                break;
            }
        benchmark::DoNotOptimize(hit);
    }
}

BENCHMARK(BM_FinderOpen)->Apply(ApplySizes);
BENCHMARK(BM_FindKeystroke)->Apply(ApplySizes);
BENCHMARK(BM_TypeAheadWholeList)->Apply(ApplySizes);

}  // namespace
