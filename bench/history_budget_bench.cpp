// The undo history's memory over a long matchmaker session: a hundred steps, each
// pairing every listed female with a male or splitting every listed pair again, on
// a loaded neighborhood. Such a step touches tens of thousands of Sims at 100,000,
// so the history must stay within its memory budget by dropping its oldest steps.
// Reported: the most the kept steps ever held, the budget, and the steps kept.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "chemistry/Matchmaker.h"
#include "history/NeighborhoodHistory.h"
#include "model/Vocabulary.h"
#include "support/BenchNeighborhoods.h"

namespace {

// One matchmaker session as the window runs it: the lists filled, then every
// female paired (even rounds) or every pair split (odd rounds).
void MatchmakerRound(SimRegistry& registry, int round) {
    MatchmakerSettings settings;
    settings.currentAge = kLifeStageAdult;
    settings.townieCheck = true;
    MatchmakerLists lists(registry);
    lists.Fill(settings);
    if (round % 2 == 0) {
        const size_t pairs = std::min(lists.Females().size(), lists.Males().size());
        std::vector<std::pair<int32_t, int32_t>> chosen;
        for (size_t i = 0; i < pairs; ++i) chosen.emplace_back(lists.Females()[i].simId, lists.Males()[i].simId);
        for (const auto& [female, male] : chosen) lists.Pair(female, male, 1);
    } else {
        while (!lists.Rows().empty()) lists.Unpair(lists.Rows().size() - 1);
    }
}

void BM_HistoryHundredMatchmakerSteps(benchmark::State& state) {
    auto& hood = bench::Loaded(static_cast<int>(state.range(0)));
    size_t peak = 0, kept = 0, budget = 0;
    for (auto _ : state) {
        NeighborhoodHistory history(hood.registry);
        budget = history.ByteBudget();
        for (int round = 0; round < 100; ++round) {
            {
                HistoryStep step(&history, "MatchMaker");
                MatchmakerRound(hood.registry, round);
            }
            peak = std::max(peak, history.Bytes());
        }
        kept = history.StepCount();
        state.PauseTiming();
        while (history.Undo()) {
        }
        state.ResumeTiming();
    }
    state.counters["peak_bytes"] = static_cast<double>(peak);
    state.counters["budget_bytes"] = static_cast<double>(budget);
    state.counters["within_budget"] = peak <= budget ? 1 : 0;
    state.counters["steps_kept"] = static_cast<double>(kept);
}

}  // namespace

BENCHMARK(BM_HistoryHundredMatchmakerSteps)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
