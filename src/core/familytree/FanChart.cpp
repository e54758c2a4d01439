// The fan chart: the root's ancestors in rings of a half circle.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/Translate.h"
#include "familytree/ChartLayout.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Rings up to this one give each name its line of room; further out the segments are
// too narrow for that in any chart a screen or a sheet can hold, and are drawn as they
// fall.
constexpr int kRoomyRings = 10;
// Rings up to this one write their names along the ring, further out along the radius.
constexpr int kAlongTheRing = 2;
// From this ring on names are written at three quarters of the size (9 points, still
// comfortable to read on paper): eight generations then fit an A3 sheet at normal size.
constexpr int kSmallerFrom = 5;
constexpr double kSmallerScale = 0.75;
double RingScale(int ring) { return ring >= kSmallerFrom ? kSmallerScale : 1.0; }
// Framed fans write full names up to this ring and first names beyond: each ring is as
// deep as its longest name, and the surname rarely changes along a line.
constexpr int kFullNamesUpTo = 2;

struct FanNode {
    int treeNode = -1;
    int32_t simId = -1;
    std::string text;
    BoxPerson person = BoxPerson::Typed;
    int depth = 0;
    int parent = -1;
    double from = 180;  // degrees, the left end
    double to = 0;
    int marker = 0;  // 0 none, 1 shown, 2 folded away
    bool repeat = false;  // met before: nothing is shown beyond it
    int width = 0;
    int height = 0;
};

std::vector<FanNode> FanNodes(const FamilyTree& tree, const SimRegistry& registry, const ChartOptions& options) {
    const bool framed = options.style == ChartStyle::Boxes;
    const int limit = options.generations > 0 ? options.generations : kFanGenerations;
    std::vector<FanNode> nodes;
    std::vector<char> met(tree.Nodes().size(), 0);
    auto add = [&](int treeNode, const std::string& leaf, int parent, double from, double to) {
        FanNode node;
        node.treeNode = treeNode;
        node.parent = parent;
        node.depth = parent < 0 ? 0 : nodes[static_cast<size_t>(parent)].depth + 1;
        node.from = from;
        node.to = to;
        if (treeNode >= 0) {
            const Sim* sim = tree.SimOf(registry, treeNode);
            node.simId = sim->id;
            node.text = framed && node.depth <= kFullNamesUpTo ? sim->ShownFullName() : sim->firstName;
            node.person = sim->male ? BoxPerson::Male : BoxPerson::Female;
            if (met[static_cast<size_t>(treeNode)]) {
                node.text += tr(" (repeat)");
                node.repeat = true;
            }
            met[static_cast<size_t>(treeNode)] = 1;
        } else {
            node.text = leaf;
        }
        nodes.push_back(std::move(node));
    };
    add(tree.RootIndex(), {}, -1, 180, 0);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].treeNode < 0 || nodes[i].repeat) continue;
        const ChartParent mother = ParentSide(tree, registry, nodes[i].treeNode, true);
        const ChartParent father = ParentSide(tree, registry, nodes[i].treeNode, false);
        if (!mother.Present() && !father.Present()) continue;
        const bool withinLimit = nodes[i].depth + 1 < limit;
        const bool open = withinLimit != (options.toggled.count(nodes[i].simId) > 0);
        nodes[i].marker = open ? 1 : 2;
        if (!open) continue;
        const double from = nodes[i].from, to = nodes[i].to, middle = (from + to) / 2;
        for (const auto& [side, a, b] : {std::tuple{mother, from, middle}, std::tuple{father, middle, to}}) {
            if (side.Present()) add(side.node, side.leaf, static_cast<int>(i), a, b);
        }
    }
    return nodes;
}

}  // namespace

ChartLayout LayOutFan(const FamilyTree& tree, const SimRegistry& registry, TreePainter& measure,
                      const ChartOptions& options, const ChartSpacing& spacing) {
    ChartLayout layout;
    if (tree.SimOf(registry, tree.RootIndex()) == nullptr) return layout;
    std::vector<FanNode> nodes = FanNodes(tree, registry, options);

    // How far out each ring starts and ends.
    int rings = 0;
    std::vector<int> widest, tallest;
    for (FanNode& node : nodes) {
        const TreePainter::Extent size = measure.Measure(node.text);
        node.width = static_cast<int>(std::ceil(size.width * RingScale(node.depth)));
        node.height = static_cast<int>(std::ceil(size.height * RingScale(node.depth)));
        rings = std::max(rings, node.depth + 1);
        if (static_cast<int>(widest.size()) <= node.depth) {
            widest.resize(static_cast<size_t>(node.depth) + 1, 0);
            tallest.resize(static_cast<size_t>(node.depth) + 1, 0);
        }
        widest[static_cast<size_t>(node.depth)] = std::max(widest[static_cast<size_t>(node.depth)], node.width);
        tallest[static_cast<size_t>(node.depth)] = std::max(tallest[static_cast<size_t>(node.depth)], node.height);
    }
    const int pad = spacing.padding;
    // Each ring starts where the one inside it ends, and reaches as far out as its names
    // need; those along the ring sit straight across their segment, so the ring is
    // thick enough for the ends of the straight line to stay inside it.
    std::vector<double> inner(static_cast<size_t>(rings), 0), outer(static_cast<size_t>(rings), 0),
        textRadius(static_cast<size_t>(rings), 0);
    // The root's half disc holds its name a third of the way up.
    outer[0] = std::max(60.0, (widest[0] / 2.0 + pad) / 0.94);
    for (int g = 1; g < rings; ++g) {
        const size_t k = static_cast<size_t>(g);
        const double angle = kPi / std::pow(2.0, std::min(g, kRoomyRings));  // of a segment, in radians
        const double half = widest[k] / 2.0, line = tallest[k];
        inner[k] = outer[k - 1];
        if (g <= kAlongTheRing) {
            const double centre = std::max(inner[k] + line / 2 + pad, (half + pad) / std::tan(angle / 2));
            textRadius[k] = centre;
            outer[k] = std::ceil(std::sqrt(centre * centre + half * half) + line / 2 + pad);
        } else {
            const double start = std::max(inner[k] + pad, 1.05 * line / angle);
            textRadius[k] = start + half;
            outer[k] = std::ceil(start + widest[k] + pad);
        }
    }
    const double radius = outer[static_cast<size_t>(rings - 1)];
    const double cx = spacing.margin + radius, cy = spacing.margin + radius;
    layout.width = static_cast<int>(2 * radius) + 2 * spacing.margin;
    layout.height = static_cast<int>(radius) + 2 * spacing.margin + tallest[0];
    layout.generations = rings;

    const bool framed = options.style == ChartStyle::Boxes;
    for (const FanNode& node : nodes) {
        ChartBox box;
        box.fan = true;
        box.framed = framed;
        box.simId = node.simId;
        box.text = node.text;
        box.person = node.person;
        box.link = node.parent;
        const size_t ring = static_cast<size_t>(node.depth);
        box.wedge = {cx, cy, inner[ring], outer[ring], node.from, node.to};
        box.textRadius = textRadius[ring];
        box.textScale = RingScale(node.depth);
        const double middle = (node.from + node.to) / 2;
        if (node.depth == 0) box.textAngle = 0;
        else if (node.depth <= kAlongTheRing) box.textAngle = middle - 90;
        else box.textAngle = middle <= 90 ? middle : middle - 180;
        // The segment's bounds, from points along its two arcs.
        double left = cx + radius, right = cx - radius, top = cy + radius, bottom = cy - radius;
        for (int step = 0; step <= 16; ++step) {
            const double a = (node.from + (node.to - node.from) * step / 16) * kPi / 180;
            for (double r : {inner[ring], outer[ring]}) {
                const double x = cx + r * std::cos(a), y = cy - r * std::sin(a);
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        box.x = static_cast<int>(std::floor(left));
        box.y = static_cast<int>(std::floor(top));
        box.width = static_cast<int>(std::ceil(right)) - box.x;
        box.height = static_cast<int>(std::ceil(bottom)) - box.y;
        layout.boxes.push_back(std::move(box));
        // Outer segments are narrow: only a folded branch's marker is shown there.
        if (node.marker == 2 || (node.marker == 1 && node.depth < kAlongTheRing + 2)) {
            ChartMarker marker;
            marker.box = static_cast<int>(layout.boxes.size()) - 1;
            marker.simId = node.simId;
            marker.collapsed = node.marker == 2;
            const double a = middle * kPi / 180, r = outer[ring] + marker.radius + 1;
            marker.x = static_cast<int>(std::lround(cx + r * std::cos(a)));
            marker.y = static_cast<int>(std::lround(cy - r * std::sin(a)));
            layout.markers.push_back(marker);
        }
    }
    TrimChart(layout, spacing.margin);
    layout.rootBox = 0;
    layout.boxes[0].root = true;
    return layout;
}
