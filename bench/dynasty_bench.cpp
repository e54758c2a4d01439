// The dynasty chart of a founder of a large neighborhood against the time the same file
// takes to load: laying it out (framed boxes, every descendant with all partners) should
// cost at most a fifth of the load. And what a paint of a zoomed-in view draws: only the
// boxes in view, however large the chart.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "familytree/ChartLayout.h"
#include "familytree/FamilyTree.h"
#include "familytree/SvgTreePainter.h"
#include "support/BenchNeighborhoods.h"

namespace {

void Sizes(benchmark::internal::Benchmark* b) {
    for (int sims : bench::kSizes) b->Arg(sims);
    b->Unit(benchmark::kMillisecond);
}

// The founder of the neighborhood's longest line: from the Sim whose family reaches
// furthest back, up its father's line (its mother's where there is no father) to a
// Sim without parents.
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

void BM_DynastyFileLoad(benchmark::State& state) {
    const std::string& path = bench::GeneratedFile(int(state.range(0)));
    for (auto _ : state) {
        auto hood = std::make_unique<bench::Neighborhood>();
        if (!hood->file.Read(path)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(hood->registry.allSims.Count());
        state.PauseTiming();
        hood.reset();
        state.ResumeTiming();
    }
}

void BM_DynastyLayout(benchmark::State& state) {
    const SimRegistry& registry = bench::Loaded(int(state.range(0))).registry;
    FamilyTree tree;
    tree.Build(registry);
    tree.LinkParents();
    tree.SetRoot(Founder(tree, registry));
    SvgTreePainter measure(0, 0);
    ChartOptions options;
    options.style = ChartStyle::Boxes;
    size_t boxes = 0;
    int generations = 0;
    for (auto _ : state) {
        const ChartLayout layout =
            LayOutChart(tree, registry, measure, ChartKind::Dynasty, ChartOrientation::Upright, options);
        boxes = layout.boxes.size();
        generations = layout.generations;
        benchmark::DoNotOptimize(layout.width);
    }
    state.counters["boxes"] = static_cast<double>(boxes);
    state.counters["generations"] = generations;
}

// Counts what a paint draws, without drawing.
class CountingPainter : public TreePainter {
public:
    Extent Measure(const std::string& text) override { return {static_cast<int>(text.size()) * 10, 19}; }
    void Text(const std::string&, int, int) override { ++calls; }
    void Line(int, int, int, int) override { ++calls; }
    void Box(int, int, int, int, const BoxLook&) override { ++calls; }
    void BoxText(const std::string&, int, int) override { ++calls; }
    size_t calls = 0;
};

// A window's view (1000 x 700 at normal size) in the middle of the largest chart: the
// cost of what a paint does besides the toolkit's drawing.
void BM_DynastyViewPaint(benchmark::State& state) {
    const SimRegistry& registry = bench::Loaded(int(state.range(0))).registry;
    FamilyTree tree;
    tree.Build(registry);
    tree.LinkParents();
    tree.SetRoot(Founder(tree, registry));
    SvgTreePainter measure(0, 0);
    ChartOptions options;
    options.style = ChartStyle::Boxes;
    const ChartLayout layout = LayOutChart(tree, registry, measure, ChartKind::Dynasty, ChartOrientation::Upright, options);
    const ChartArea view{layout.width / 2 - 500, layout.height / 2 - 350, 1000, 700};
    size_t drawn = 0;
    CountingPainter painter;
    for (auto _ : state) drawn = DrawChartPart(layout, painter, view, true);
    state.counters["drawn"] = static_cast<double>(drawn);
    state.counters["boxes"] = static_cast<double>(layout.boxes.size());
}

}  // namespace

BENCHMARK(BM_DynastyFileLoad)->Apply(Sizes);
BENCHMARK(BM_DynastyLayout)->Apply(Sizes);
BENCHMARK(BM_DynastyViewPaint)->Apply(Sizes);
