// The family dialog's working copy at scale: opening it on an existing family
// (what Edit Family and Add Family do before their window shows) and finishing
// it after a one-field change (what OK does). Both stand between a key press
// and the window, so at 100,000 Sims each must stay well under half a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "editing/FamilyEditSession.h"
#include "support/BenchNeighborhoods.h"

namespace {

const Family& MiddleFamily(const SimRegistry& registry) {
    return *registry.families.Order()[registry.families.Count() / 2];
}

void BM_FamilyEditOpen(benchmark::State& state) {
    auto& hood = bench::Loaded(static_cast<int>(state.range(0)));
    const Family& family = MiddleFamily(hood.registry);
    for (auto _ : state) {
        auto session = std::make_unique<FamilyEditSession>(hood.registry, family);
        benchmark::DoNotOptimize(&session->WorkFamily());
        state.PauseTiming();
        // Tearing the copy down is the dialog's close, not its opening.
        session.reset();
        state.ResumeTiming();
    }
}

void BM_FamilyEditFinish(benchmark::State& state) {
    auto& hood = bench::Loaded(static_cast<int>(state.range(0)));
    const Family& family = MiddleFamily(hood.registry);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<FamilyEditSession>(hood.registry, family);
        Sim* member = session->WorkFamily().members.Front();
        session->Work().Touch(member);
        member->aspiration = (member->aspiration + 1) % 5;
        state.ResumeTiming();
        FamilyEdit edit = session->Finish(family.name + " Edited");
        benchmark::DoNotOptimize(edit.changed.size());
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_FamilyEditOpen)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FamilyEditFinish)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
