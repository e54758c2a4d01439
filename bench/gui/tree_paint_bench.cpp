// Times a repaint of the family tree window on the dynasty chart of a founder of generated
// neighborhoods (1,000 to 100,000 Sims): zoomed in at normal size in the middle of the
// chart, where only what is in view is drawn, and fitted to the window, where every box
// is drawn as a dot. The real window is built against a temporary install folder and HOME.
// Needs a display: scripts/xvfb.sh build/bench/gui/tree_paint_bench
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include "app/AppContext.h"
#include "app/AppSetup.h"
#include "app/NestrelFrame.h"
#include "base/IdCounters.h"
#include "common/ResBitmap.h"
#include "familytree/FamilyTreeWindow.h"
#include "familytree/TreeCanvas.h"
#include "gen/NeighborhoodGenerator.h"
#include "WindowBenchSandbox.h"

namespace fs = std::filesystem;

namespace {

NestrelFrame* g_frame = nullptr;
FamilyTreeWindow* g_tree = nullptr;

// The founder of the longest line: from the Sim whose family reaches furthest back up
// its father's line (its mother's where there is no father).
int32_t Founder(const FamilyTree& tree, const SimRegistry& registry) {
    int node = tree.NodeOf(tree.FindDeepestSim(registry));
    for (size_t steps = 0; node >= 0 && steps < tree.Nodes().size(); ++steps) {
        const FamTreeNode& at = tree.Nodes()[static_cast<size_t>(node)];
        const int up = at.dadNode >= 0 ? at.dadNode : at.momNode;
        if (up < 0) break;
        node = up;
    }
    return node < 0 ? -1 : tree.Nodes()[static_cast<size_t>(node)].simId;
}

/// A neighborhood of `sims` Sims (as the other benchmarks make them) and a tree window
/// on its founder's dynasty chart.
void Prepare(int64_t sims) {
    static int64_t loaded = -1;
    if (loaded == sims) return;
    if (g_tree != nullptr) {
        g_tree->Forget();
        g_tree->Destroy();
        wxTheApp->Yield(true);
    }
    g_frame->ResetNeighborhood();
    GeneratorOptions options;
    options.sims = sims;
    options.seed = 1;
    options.largeFamilies = true;
    options.manyFriends = true;
    GenerateNeighborhood(g_frame->Registry(), &g_frame->CareerInfo(), options);
    TreeWindowContext context;
    g_tree = new FamilyTreeWindow(g_frame, g_frame->Registry(), context);
    g_tree->SetSize(1000, 760);
    g_tree->Show();
    wxTheApp->Yield(true);
    g_tree->SetKind(ChartKind::Dynasty);
    g_tree->ShowSim(Founder(g_tree->Tree(), g_frame->Registry()));
    loaded = sims;
}

void Counters(benchmark::State& state) {
    state.counters["boxes"] = static_cast<double>(g_tree->Layout().boxes.size());
    state.counters["drawn"] = static_cast<double>(g_tree->Canvas()->BoxesDrawn());
}

void BM_TreeRepaintZoomedIn(benchmark::State& state) {
    Prepare(state.range(0));
    g_tree->SetZoom(1.0);
    const ChartLayout& layout = g_tree->Layout();
    g_tree->Canvas()->ScrollToPoint(wxPoint(layout.width / 2, layout.height / 2));
    wxTheApp->Yield(true);
    for (auto _ : state) {
        g_tree->Canvas()->Refresh(false);
        g_tree->Canvas()->Update();
    }
    Counters(state);
}
BENCHMARK(BM_TreeRepaintZoomedIn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TreeRepaintFitted(benchmark::State& state) {
    Prepare(state.range(0));
    g_tree->ZoomToFit();
    wxTheApp->Yield(true);
    for (auto _ : state) {
        g_tree->Canvas()->Refresh(false);
        g_tree->Canvas()->Update();
    }
    Counters(state);
}
BENCHMARK(BM_TreeRepaintFitted)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, g_frame, [] {
        if (g_tree == nullptr) return;
        g_tree->Forget();
        g_tree->Destroy();
        wxTheApp->Yield(true);
    });
}
