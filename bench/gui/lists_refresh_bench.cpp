// Times the main window's lists on generated neighborhoods: refilling the family list,
// the Sim list of the selected family, and the display list with the possible friends
// of one Sim. The real window is built against a temporary install folder and HOME.
// Needs a display: scripts/xvfb.sh build/bench/gui/lists_refresh_bench
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include "gen/NeighborhoodGenerator.h"
#include "app/AppContext.h"
#include "app/AppSetup.h"
#include "app/NestrelFrame.h"
#include "base/IdCounters.h"
#include "common/ResBitmap.h"
#include "WindowBenchSandbox.h"

namespace fs = std::filesystem;

namespace {

NestrelFrame* g_frame = nullptr;

/// Replaces the window's neighborhood with a generated one of about `families`
/// families (members 1 to 8, so about four and a half Sims each) and fills the lists.
void LoadNeighborhood(int64_t families) {
    static int64_t loaded = -1;
    if (loaded == families) return;
    g_frame->ResetNeighborhood();
    GeneratorOptions options;
    options.sims = families * 9 / 2;
    options.seed = 7;
    GenerateNeighborhood(g_frame->Registry(), &g_frame->CareerInfo(), options);
    g_frame->RefreshFamilies();
    loaded = families;
}

void SetCounters(benchmark::State& state) {
    state.counters["families"] = static_cast<double>(g_frame->Registry().families.Count());
}

// The family list, its selection, the Sim list and the display list, then the repaint.
void BM_RefreshFamilies(benchmark::State& state) {
    LoadNeighborhood(state.range(0));
    for (auto _ : state) {
        g_frame->RefreshFamilies();
        g_frame->Update();
    }
    SetCounters(state);
}
BENCHMARK(BM_RefreshFamilies)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FillSims(benchmark::State& state) {
    LoadNeighborhood(state.range(0));
    for (auto _ : state) {
        g_frame->FillSims();
        g_frame->Update();
    }
    SetCounters(state);
}
BENCHMARK(BM_FillSims)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ShowPossibleFriends(benchmark::State& state) {
    LoadNeighborhood(state.range(0));
    for (auto _ : state) {
        g_frame->ShowPossibleFriends();
        g_frame->Update();
    }
    SetCounters(state);
}
BENCHMARK(BM_ShowPossibleFriends)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv, g_frame); }
