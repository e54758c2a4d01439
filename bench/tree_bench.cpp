// How the family tree scales: building its nodes, linking the parents through the id
// index, finding the deepest Sim, laying out the deepest Sim's chart and a founder's
// dynasty chart, what a paint of a zoomed-in view of that chart draws, and the set-up
// dialog's tree rows and candidates, on
// generated neighborhoods with parents over several generations. Each should grow
// linearly and cost well under loading the same file (BM_Load of storage_bench).
#include <benchmark/benchmark.h>

#include "familytree/ChartLayout.h"
#include "familytree/FamilyTree.h"
#include "familytree/SvgTreePainter.h"
#include "familytree/TreeSetupRules.h"
#include "support/BenchNeighborhoods.h"

namespace {

void Sizes(benchmark::internal::Benchmark* b) {
    for (int sims : bench::kSizes) b->Arg(sims);
    b->Unit(benchmark::kMillisecond);
}

void BM_TreeBuild(benchmark::State& state) {
    const SimRegistry& registry = bench::Loaded(int(state.range(0))).registry;
    for (auto _ : state) {
        FamilyTree tree;
        tree.Build(registry);
        benchmark::DoNotOptimize(tree.Nodes().size());
    }
}

void BM_TreeLinkParents(benchmark::State& state) {
    const SimRegistry& registry = bench::Loaded(int(state.range(0))).registry;
    for (auto _ : state) {
        state.PauseTiming();
        FamilyTree tree;
        tree.Build(registry);
        state.ResumeTiming();
        tree.LinkParents();
        benchmark::DoNotOptimize(tree.Nodes().data());
    }
}

void BM_TreeDeepestSim(benchmark::State& state) {
    const SimRegistry& registry = bench::Loaded(int(state.range(0))).registry;
    FamilyTree tree;
    tree.Build(registry);
    tree.LinkParents();
    for (auto _ : state) benchmark::DoNotOptimize(tree.FindDeepestSim(registry));
}

// The tidy chart of the deepest Sim (ancestors, upright), laid out in the SVG picture's
// font metrics; the tree is built once, as the window builds it once.
void BM_TreeChartLayout(benchmark::State& state) {
    const SimRegistry& registry = bench::Loaded(int(state.range(0))).registry;
    FamilyTree tree;
    tree.Build(registry);
    tree.LinkParents();
    tree.SetRoot(tree.FindDeepestSim(registry));
    SvgTreePainter measure(0, 0);
    size_t names = 0;
    for (auto _ : state) {
        const ChartLayout layout = LayOutChart(tree, registry, measure, ChartKind::Ancestors, ChartOrientation::Upright);
        names = layout.boxes.size();
        benchmark::DoNotOptimize(layout.width);
    }
    state.counters["names"] = static_cast<double>(names);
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

// The dynasty chart of that founder in framed boxes (every descendant with all its
// partners), against loading the same file: at most a fifth of it.
void BM_TreeDynastyLayout(benchmark::State& state) {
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
void BM_TreeViewPaint(benchmark::State& state) {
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

void BM_TreeSetupRows(benchmark::State& state) {
    SimRegistry& registry = bench::Loaded(int(state.range(0))).registry;
    registry.SortAndIndex();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SetupTreeRows(registry, false).size());
        benchmark::DoNotOptimize(SetupCandidates(registry, nullptr, {}).mothers.size());
    }
}

}  // namespace

BENCHMARK(BM_TreeBuild)->Apply(Sizes);
BENCHMARK(BM_TreeDynastyLayout)->Apply(Sizes);
BENCHMARK(BM_TreeViewPaint)->Apply(Sizes);
BENCHMARK(BM_TreeLinkParents)->Apply(Sizes);
BENCHMARK(BM_TreeDeepestSim)->Apply(Sizes);
BENCHMARK(BM_TreeChartLayout)->Apply(Sizes);
BENCHMARK(BM_TreeSetupRows)->Apply(Sizes);
