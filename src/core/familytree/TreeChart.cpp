#include "familytree/TreeChart.h"


#include "base/Translate.h"
#include "familytree/ChartLayout.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"


std::vector<std::string> AncestorChartLines(const FamilyTree& tree, const SimRegistry& registry) {
    std::vector<std::string> lines;
    EmitAncestorChart(tree, registry, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::vector<std::string> DescendantChartLines(const FamilyTree& tree, const SimRegistry& registry) {
    std::vector<std::string> lines;
    EmitDescendantChart(tree, registry, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

void EmitAncestorChart(const FamilyTree& tree, const SimRegistry& registry, const ChartLineSink& emit) {
    const int root = tree.RootIndex();
    const Sim* rootSim = tree.SimOf(registry, root);
    if (rootSim == nullptr) return;

    // Depth first with an explicit stack, so that a long line of ancestors cannot
    // exhaust the call stack. An exit entry takes a node off the current path.
    struct Entry {
        int node;           // -1 for a typed-in name or for an exit entry
        std::string label;  // "Mother: ", "Father: " or empty for the root
        std::string leaf;
        int depth;
        bool exit;
    };
    std::vector<char> onPath(tree.Nodes().size(), 0);
    std::vector<Entry> stack;
    std::string line;
    stack.push_back({root, "", "", 0, false});
    while (!stack.empty()) {
        Entry entry = std::move(stack.back());
        stack.pop_back();
        if (entry.exit) {
            onPath[static_cast<size_t>(entry.node)] = 0;
            continue;
        }
        // One line buffer, reused: a deep chart's lines are handed out one by one.
        line.assign(static_cast<size_t>(entry.depth) * 2, ' ');
        line += entry.label;
        if (entry.node < 0) {
            emit(line += entry.leaf);
            continue;
        }
        line += tree.SimOf(registry, entry.node)->ShownFullName();
        if (onPath[static_cast<size_t>(entry.node)]) {
            emit(line += " (repeat)");
            continue;
        }
        emit(line);
        onPath[static_cast<size_t>(entry.node)] = 1;
        stack.push_back({entry.node, "", "", 0, true});
        // Pushed father first so that the mother comes out first.
        const ChartParent father = ParentSide(tree, registry, entry.node, false);
        const ChartParent mother = ParentSide(tree, registry, entry.node, true);
        if (father.node >= 0 || !father.leaf.empty())
            stack.push_back({father.node, tr("Father: "), father.leaf, entry.depth + 1, false});
        if (mother.node >= 0 || !mother.leaf.empty())
            stack.push_back({mother.node, tr("Mother: "), mother.leaf, entry.depth + 1, false});
    }
}

void EmitDescendantChart(const FamilyTree& tree, const SimRegistry& registry, const ChartLineSink& emit) {
    const int root = tree.RootIndex();
    if (tree.SimOf(registry, root) == nullptr) return;
    const std::vector<std::vector<int>> children = ChildNodes(tree, registry);

    // Depth first with an explicit stack, as the ancestor chart.
    struct Entry {
        int node;
        int depth;
        bool exit;
    };
    std::vector<char> onPath(tree.Nodes().size(), 0);
    std::vector<Entry> stack;
    std::string line;
    stack.push_back({root, 0, false});
    while (!stack.empty()) {
        const Entry entry = stack.back();
        stack.pop_back();
        const size_t node = static_cast<size_t>(entry.node);
        if (entry.exit) {
            onPath[node] = 0;
            continue;
        }
        line.assign(static_cast<size_t>(entry.depth) * 2, ' ');
        if (entry.depth > 0) line += tr("Child: ");
        line += tree.SimOf(registry, entry.node)->ShownFullName();
        if (onPath[node]) {
            emit(line += " (repeat)");
            continue;
        }
        emit(line);
        onPath[node] = 1;
        stack.push_back({entry.node, 0, true});
        const std::vector<int>& kids = children[node];
        for (size_t k = kids.size(); k-- > 0;) stack.push_back({kids[k], entry.depth + 1, false});
    }
}
