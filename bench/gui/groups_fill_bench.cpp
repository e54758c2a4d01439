// Times the Sim groups window filled with 30,000 Townies against a plain report list
// of the same size taking 30,000 rows: what the window adds (finding the group's
// members, sorting them, the row texts) should cost at most as much as the rows
// themselves; its list draws only the rows in view.
// Needs a display: scripts/xvfb.sh build/bench/gui/groups_fill_bench
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/listctrl.h>

#include "app/AppContext.h"
#include "app/AppSetup.h"
#include "app/NestrelFrame.h"
#include "base/IdCounters.h"
#include "common/ResBitmap.h"
#include "gen/NeighborhoodGenerator.h"
#include "model/Sim.h"
#include "app/IdListCtrl.h"
#include "reports/SimGroupsDialog.h"
#include "WindowBenchSandbox.h"

namespace fs = std::filesystem;

namespace {

NestrelFrame* g_frame = nullptr;
constexpr int kTownies = 30000;

// A generated neighborhood of 30,000 Sims, every one of them a Townie.
void LoadTownies() {
    static bool loaded = false;
    if (loaded) return;
    g_frame->ResetNeighborhood();
    GeneratorOptions options;
    options.sims = kTownies;
    options.seed = 7;
    GenerateNeighborhood(g_frame->Registry(), &g_frame->CareerInfo(), options);
    for (Sim* sim : g_frame->Registry().allSims) sim->townie = true;
    loaded = true;
}

void BM_GroupsWindowFill(benchmark::State& state) {
    LoadTownies();
    SimGroupsDialog dlg(g_frame, *g_frame);
    dlg.Show();
    for (auto _ : state) {
        dlg.FillList(SimGroup::Townie);
        dlg.Update();
    }
    state.counters["rows"] = static_cast<double>(dlg.List()->GetItemCount());
    dlg.Hide();
}
BENCHMARK(BM_GroupsWindowFill)->Unit(benchmark::kMillisecond)->UseRealTime();

// A plain report list of the window's size taking rows of two short texts, as
// plainly as such a list can be filled.
void BM_PlainRows(benchmark::State& state) {
    LoadTownies();
    SimGroupsDialog dlg(g_frame, *g_frame);
    dlg.Show();
    auto* list = new wxListCtrl(&dlg, wxID_ANY, dlg.List()->GetPosition(), dlg.List()->GetSize(),
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    list->InsertColumn(0, "Name");
    list->InsertColumn(1, "Age");
    dlg.List()->Hide();
    for (auto _ : state) {
        list->Freeze();
        list->DeleteAllItems();
        for (long i = 0; i < kTownies; ++i) {
            const long item = list->InsertItem(i, "Plain Row");
            list->SetItem(item, 1, "Adult");
            list->SetItemData(item, i);
        }
        list->Thaw();
        dlg.Update();
    }
    state.counters["rows"] = static_cast<double>(list->GetItemCount());
    dlg.Hide();
}
BENCHMARK(BM_PlainRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv, g_frame); }
