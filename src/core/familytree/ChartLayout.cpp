/*
 * Turns a family tree into a chart of placed boxes, lines and fold markers, then draws and
 * hit-tests that chart. LayOutChart picks the kind. LayOutTree first builds a breadth-first array
 * of Node (AncestorNodes or DescendantNodes), measuring each name through the TreePainter.
 * TidyTree then gives every node a centre across the generations, and boxes, partner boxes,
 * markers and connecting lines are placed from those centres and the per-generation thickness. Box
 * order is an invariant other code relies on: the node boxes come first, with box i being node i,
 * and all partner boxes follow, so each box's link is an index into the same vector. Hourglass
 * joins two such layouts and TrimChart moves the result back inside its margin.
 */
#include "familytree/ChartLayout.h"

#include <algorithm>
#include <cmath>

#include "base/Translate.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"

namespace {

// A Sim standing beside a descendant: a partner or the other parent of its children.
struct Partner {
    int32_t simId = -1;  // -1 for a typed-in parent
    std::string text;
    TreePainter::Extent box;
    std::vector<std::string> details;
    // Stays Typed for a typed-in parent, which LookOf draws grey and dashed; PartnerOf sets Male
    // or Female for a Sim.
    BoxPerson person = BoxPerson::Typed;
};

// One name of the chart while it is laid out. Nodes are made breadth first, so the
// children of a node are neighbours in the array and every node comes after the node
// it hangs from: walking the array backwards meets every subtree before its top.
struct Node {
    int treeNode = -1;  // the family tree's node, -1 for a typed-in parent
    // Set only the first time a Sim is met. Repeats and typed-in parents keep false, so they never
    // get children or a marker.
    bool expand = false;
    int32_t simId = -1;
    std::string text;
    TreePainter::Extent box;
    std::vector<std::string> details;
    BoxPerson person = BoxPerson::Typed;
    int marker = 0;  // 0 none, 1 the branch is shown, 2 it is folded away
    // Descendant charts: the Sims this one had children with (its recorded partner
    // first, then each other parent of its children, a typed-in one as a name),
    // standing beside it; and for a child, which of its parent's partners is its
    // other parent (-1: none recorded, it hangs from its parent alone).
    std::vector<Partner> partners;
    // An index into the parent's partners vector. LayOutTree uses it to find the middle of that
    // couple's joining line in coupleMiddles.
    int couple = -1;
    // The index of the node this one hangs from in the same array, -1 for the root. It becomes the
    // box's link.
    int parent = -1;
    // Generations from the root, which is 0. It indexes thickness and levelStart in LayOutTree.
    int depth = 0;
    // A node's children always occupy the run [firstChild, firstChild + childCount). firstChild
    // stays -1 for a node with no shown branch.
    int firstChild = -1;
    int childCount = 0;
    int number = 0;  // position among its siblings
    // The node's box plus every partner box beside it, with partnerGap between them. The whole
    // group is spaced as one unit.
    double size = 0;  // across the generations: width upright, height sideways
    // The tidy layout's working values: the preliminary place of the node's centre
    // among its siblings, the move handed down to its subtree, the moves of whole
    // subtrees still to spread over the siblings between, and the outline links.
    double prelim = 0;
    // The sum of mod over a node's ancestors is added to its prelim to get its absolute centre;
    // see Centres.
    double mod = 0;
    double shift = 0;
    double change = 0;
    // For a node at the end of a contour, the next node on that contour in a deeper subtree. It is
    // -1 when there is none.
    int thread = -1;
    int ancestor = -1;
};

// The Buchheim-Juenger-Leipert form of the Reingold-Tilford tidy tree, run without
// recursion and with names of different sizes: two neighbours need their half sizes
// plus the gap between their centres.
class TidyTree {
public:
    // Keeps a reference, so the vector must not be resized while the TidyTree is in use. Run
    // writes prelim, mod, shift, change, thread and ancestor into the nodes.
    TidyTree(std::vector<Node>& nodes, double gap) : n_(nodes), gap_(gap) {}

    // Post-order walk without recursion. Every descendant of a node has a higher index, so walking
    // backwards finishes each child's whole subtree before its parent places that child. Each
    // internal node places its children left to right and apportions each one against the siblings
    // to its left. The moves recorded along the way are then spread out.
    void Run() {
        // Each node starts as its own ancestor, which is what Ancestor falls back to before
        // Apportion records anything.
        for (Node& node : n_) node.ancestor = static_cast<int>(&node - n_.data());
        for (size_t i = n_.size(); i-- > 0;) {
            const Node& v = n_[i];
            if (v.childCount == 0) continue;
            int defaultAncestor = v.firstChild;
            for (int w = v.firstChild; w < v.firstChild + v.childCount; ++w) {
                Place(w);
                Apportion(w, defaultAncestor);
            }
            // The shifts recorded for the middle siblings by MoveSubtree are applied only after
            // every child of the node has been apportioned.
            ExecuteShifts(static_cast<int>(i));
        }
        // The root has no parent whose loop would place it, so it is placed here. It has no left
        // sibling, so it is centred over its children with mod 0.
        if (!n_.empty()) Place(0);
    }

    /// The centre of every node across the generations.
    std::vector<double> Centres() const {
        // A single forward pass works because every parent comes before its children. For example,
        // a child with prelim 10 under a parent with mod 5, whose own above is 0, gets centre 15.
        std::vector<double> centre(n_.size(), 0);
        std::vector<double> above(n_.size(), 0);  // the sum of the mods of the nodes above
        for (size_t v = 0; v < n_.size(); ++v) {
            centre[v] = n_[v].prelim + above[v];
            for (int c = n_[v].firstChild; c >= 0 && c < n_[v].firstChild + n_[v].childCount; ++c)
                above[static_cast<size_t>(c)] = above[v] + n_[v].mod;
        }
        return centre;
    }

private:
    Node& N(int v) { return n_[static_cast<size_t>(v)]; }
    // The distance between two neighbouring centres. For example, sizes 80 and 120 with a gap of
    // 20 give 40 + 60 + 20 = 120.
    double Sep(int a, int b) { return (N(a).size + N(b).size) / 2 + gap_; }
    // Follows a contour one generation down: the outermost child, or the thread for a leaf. It
    // returns -1 when the contour ends.
    int NextLeft(int v) { return N(v).childCount > 0 ? N(v).firstChild : N(v).thread; }
    int NextRight(int v) { return N(v).childCount > 0 ? N(v).firstChild + N(v).childCount - 1 : N(v).thread; }
    // Siblings are contiguous, so the left sibling is always v - 1. The first sibling (number 0)
    // has none.
    int LeftSibling(int v) { return N(v).number > 0 ? v - 1 : -1; }

    // Gives w its place relative to its siblings. For example, if the left sibling has prelim 0,
    // Sep is 100 and the children's midpoint is 40, then prelim is 100 and mod is 60. The 60 moves
    // w's whole subtree so that the children sit under it.
    void Place(int w) {
        Node& node = N(w);
        const int left = LeftSibling(w);
        double midpoint = 0;
        if (node.childCount > 0)
            midpoint = (N(node.firstChild).prelim + N(node.firstChild + node.childCount - 1).prelim) / 2;
        if (left >= 0) {
            node.prelim = N(left).prelim + Sep(left, w);
            node.mod = node.prelim - midpoint;
        } else {
            // The first sibling sits over the middle of its own children and needs no mod. A leaf
            // gets 0.
            node.prelim = midpoint;
        }
    }

    // Pushes v's subtree right until it clears every subtree to its left. It does this level by
    // level, comparing the right contour of the left part (vil) with the left contour of v's
    // subtree (vir). vol and vor follow the outer contours. The s* sums carry the mods collected
    // so far, which turns each contour node's prelim into a position relative to the siblings.
    void Apportion(int v, int& defaultAncestor) {
        const int w = LeftSibling(v);
        if (w < 0) return;
        // vol starts at the leftmost sibling, found as v minus its position among the siblings.
        int vir = v, vor = v, vil = w, vol = v - N(v).number;
        double sir = N(vir).mod, sor = N(vor).mod, sil = N(vil).mod, sol = N(vol).mod;
        while (NextRight(vil) >= 0 && NextLeft(vir) >= 0) {
            vil = NextRight(vil);
            vir = NextLeft(vir);
            vol = NextLeft(vol);
            vor = NextRight(vor);
            // Marks v on its subtree's right contour. A later sibling that collides with this
            // contour can then find v through Ancestor.
            N(vor).ancestor = v;
            // How far vir must move to sit Sep away from vil. For example, vil at 50, vir at 100
            // and Sep 70 give 50 - 100 + 70 = 20.
            const double shift = (N(vil).prelim + sil) - (N(vir).prelim + sir) + Sep(vil, vir);
            if (shift > 0) {
                MoveSubtree(Ancestor(vil, v, defaultAncestor), v, shift);
                sir += shift;
                sor += shift;
            }
            sil += N(vil).mod;
            sir += N(vir).mod;
            sol += N(vol).mod;
            sor += N(vor).mod;
        }
        // When the left part is deeper, the end of v's right contour is threaded on into it. The
        // mod is corrected so that later sums stay right.
        if (NextRight(vil) >= 0 && NextRight(vor) < 0) {
            N(vor).thread = NextRight(vil);
            N(vor).mod += sil - sor;
        } else {
            // When v's subtree is deeper, the outer left contour of the leftmost sibling is
            // threaded into it instead, and v becomes the default ancestor for later siblings.
            if (NextLeft(vir) >= 0 && NextLeft(vol) < 0) {
                N(vol).thread = NextLeft(vir);
                N(vol).mod += sir - sol;
            }
            defaultAncestor = v;
        }
    }

    // Picks which sibling subtree the conflict came from: vil's recorded ancestor if it is a
    // sibling of v, otherwise the default ancestor.
    int Ancestor(int vil, int v, int defaultAncestor) {
        const int a = N(vil).ancestor;
        return N(a).parent == N(v).parent ? a : defaultAncestor;
    }

    // Moves wr's subtree right at once and records how much the siblings between wl and wr should
    // move. The number difference is the count of gaps between them, so the shift is spread evenly
    // over those gaps by ExecuteShifts.
    void MoveSubtree(int wl, int wr, double shift) {
        const double subtrees = N(wr).number - N(wl).number;
        N(wr).change -= shift / subtrees;
        N(wr).shift += shift;
        N(wl).change += shift / subtrees;
        N(wr).prelim += shift;
        N(wr).mod += shift;
    }

    // Walks the children right to left, applying the spread shifts. For example, a shift of 30
    // between numbers 0 and 3 stores change -10 on child 3 and +10 on child 0. Going left, child 2
    // then moves 20, child 1 moves 10 and child 0 moves 0, while child 3 has already moved 30.
    void ExecuteShifts(int v) {
        double shift = 0, change = 0;
        for (int w = N(v).firstChild + N(v).childCount; w-- > N(v).firstChild;) {
            N(w).prelim += shift;
            N(w).mod += shift;
            change += N(w).change;
            shift += N(w).shift + change;
        }
    }

    std::vector<Node>& n_;
    double gap_;
};

// What a chart is built with besides the tree.
struct Build {
    const FamilyTree& tree;
    const SimRegistry& registry;
    const ChartOptions& options;
    // Only the Boxes style draws frames with full names and detail lines; the other styles show
    // first names as plain text.
    bool Framed() const { return options.style == ChartStyle::Boxes; }
    // Whether a node's branch is shown: within the generations limit unless folded
    // away, beyond it when opened.
    bool Open(const Node& node) const {
        // A generations value of 0 or less means no limit. For example, with generations 3, nodes
        // at depths 0 and 1 open, so depths 0 to 2 are shown.
        const bool withinLimit = options.generations <= 0 || node.depth + 1 < options.generations;
        // Being in toggled flips the default: a toggled Sim within the limit is folded, and one
        // beyond the limit is opened.
        return withinLimit != (options.toggled.count(node.simId) > 0);
    }
};

std::string NameOf(const Build& build, const Sim& sim) {
    return build.Framed() ? sim.ShownFullName() : sim.firstName;
}

BoxPerson PersonOf(const Sim& sim) { return sim.male ? BoxPerson::Male : BoxPerson::Female; }

// Appends a node for a Sim of the tree (or a typed-in parent when treeNode is -1); the
// first time a Sim is met it is expanded, later it is a repeat.
void AddNode(std::vector<Node>& nodes, std::vector<char>& met, const Build& build, int treeNode,
             const std::string& leaf, int parent) {
    Node node;
    node.parent = parent;
    node.depth = parent < 0 ? 0 : nodes[static_cast<size_t>(parent)].depth + 1;
    node.treeNode = treeNode;
    if (treeNode >= 0) {
        const Sim* sim = build.tree.SimOf(build.registry, treeNode);
        node.simId = sim->id;
        node.text = NameOf(build, *sim);
        node.person = PersonOf(*sim);
        if (build.Framed()) node.details = BoxDetails(*sim);
        // Keyed by tree node. A Sim reached along two lines is expanded only once and later shows
        // as a repeat with no branch, which keeps the chart finite.
        if (met[static_cast<size_t>(treeNode)]) {
            node.text += tr(" (repeat)");
        } else {
            met[static_cast<size_t>(treeNode)] = 1;
            node.expand = true;
        }
    } else {
        // A typed-in parent shows only its leaf text. It has no Sim id and is never expanded.
        node.text = leaf;
    }
    // push_back can move the array, so callers hold positions rather than references into it.
    nodes.push_back(std::move(node));
}

// Decides whether an expandable node shows its branch; `hasBranch` says whether there
// is one. Gives the node its marker.
bool ShowBranch(Node& node, const Build& build, bool hasBranch) {
    // Typed-in parents, repeats and nodes with nothing to show get no branch and keep marker 0.
    if (!node.expand || !hasBranch) return false;
    const bool open = build.Open(node);
    node.marker = open ? 1 : 2;
    return open;
}

// The growing vector doubles as the queue of a breadth-first walk. Each expanded node gets up to
// two children, the true side first and then the false side, which keeps the Node array
// invariants.
std::vector<Node> AncestorNodes(const Build& build) {
    const FamilyTree& tree = build.tree;
    const SimRegistry& registry = build.registry;
    std::vector<Node> nodes;
    std::vector<char> met(tree.Nodes().size(), 0);
    AddNode(nodes, met, build, tree.RootIndex(), {}, -1);
    // Indexed rather than range-based, because AddNode appends to nodes inside the loop.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].expand) continue;
        const ChartParent sides[] = {ParentSide(tree, registry, nodes[i].treeNode, true),
                                     ParentSide(tree, registry, nodes[i].treeNode, false)};
        if (!ShowBranch(nodes[i], build, sides[0].Present() || sides[1].Present())) continue;
        const int first = static_cast<int>(nodes.size());
        for (const ChartParent& side : sides) {
            if (side.Present()) AddNode(nodes, met, build, side.node, side.leaf, static_cast<int>(i));
        }
        nodes[i].firstChild = first;
        nodes[i].childCount = static_cast<int>(nodes.size()) - first;
        // Positions among siblings, which LeftSibling and MoveSubtree rely on.
        for (int k = first; k < static_cast<int>(nodes.size()); ++k) nodes[static_cast<size_t>(k)].number = k - first;
    }
    return nodes;
}

// A partner standing beside a descendant: a Sim, or a typed-in parent.
Partner PartnerOf(const Build& build, const Sim* sim, const std::string& leaf) {
    // A null sim gives a typed-in partner: leaf text, simId -1 and the Typed look.
    Partner partner;
    if (sim == nullptr) {
        partner.text = leaf;
        return partner;
    }
    partner.simId = sim->id;
    partner.text = NameOf(build, *sim);
    partner.person = PersonOf(*sim);
    if (build.Framed()) partner.details = BoxDetails(*sim);
    return partner;
}

// Breadth-first like AncestorNodes, but each node's branch is its children from ChildNodes,
// grouped by couple. Every node here has a tree node, because only tree children are added.
std::vector<Node> DescendantNodes(const Build& build) {
    const FamilyTree& tree = build.tree;
    const SimRegistry& registry = build.registry;
    // Built once for the whole chart and indexed by tree node.
    const std::vector<std::vector<int>> children = ChildNodes(tree, registry);
    std::vector<Node> nodes;
    std::vector<char> met(tree.Nodes().size(), 0);
    AddNode(nodes, met, build, tree.RootIndex(), {}, -1);
    std::vector<int> kids, couples;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Sim* sim = tree.SimOf(registry, nodes[i].treeNode);
        std::vector<Partner>& partners = nodes[i].partners;
        // The recorded partner stands first beside the Sim even without children together. A
        // partnerId that the registry cannot find adds no one.
        if (const Sim* partner = sim->partnerId == -1 ? nullptr : registry.FindSim(sim->partnerId))
            partners.push_back(PartnerOf(build, partner, {}));
        if (!ShowBranch(nodes[i], build, !children[static_cast<size_t>(nodes[i].treeNode)].empty())) continue;
        // Each child goes under the couple that are its parents: its other parent is
        // found among the partners (added when it is not there yet), and the children
        // are grouped by couple, in the order each couple's first child is listed.
        kids.clear();
        couples.clear();
        for (int child : children[static_cast<size_t>(nodes[i].treeNode)]) {
            const FamTreeNode& childNode = tree.Nodes()[static_cast<size_t>(child)];
            // If this Sim is the child's mother, the other parent is found on the father's side,
            // and the other way round.
            const bool asMother = childNode.momNode == nodes[i].treeNode;
            const ChartParent other = ParentSide(tree, registry, child, !asMother);
            const int32_t otherId = other.node >= 0 ? tree.SimOf(registry, other.node)->id : -1;
            int couple = -1;
            // A child with no other parent recorded keeps couple -1 and hangs from this Sim alone.
            if (otherId != -1 || !other.leaf.empty()) {
                // Sims are matched by id and typed-in parents by their text, so two typed-in
                // parents with the same name count as one partner.
                for (size_t p = 0; p < partners.size() && couple < 0; ++p)
                    if (otherId != -1 ? partners[p].simId == otherId
                                      : partners[p].simId == -1 && partners[p].text == other.leaf)
                        couple = static_cast<int>(p);
                if (couple < 0) {
                    couple = static_cast<int>(partners.size());
                    partners.push_back(
                        PartnerOf(build, otherId != -1 ? tree.SimOf(registry, other.node) : nullptr, other.leaf));
                }
            }
            kids.push_back(child);
            couples.push_back(couple);
        }
        // For example, couples {1, 0, 1, -1} give groupOrder {1, 0, -1}, and the kids are added as
        // kid 0, kid 2, kid 1, kid 3.
        std::vector<int> groupOrder;  // couples in the order of their first child
        for (int couple : couples)
            if (std::find(groupOrder.begin(), groupOrder.end(), couple) == groupOrder.end()) groupOrder.push_back(couple);
        const int first = static_cast<int>(nodes.size());
        for (int couple : groupOrder)
            for (size_t k = 0; k < kids.size(); ++k) {
                if (couples[k] != couple) continue;
                AddNode(nodes, met, build, kids[k], {}, static_cast<int>(i));
                nodes.back().couple = couple;
            }
        nodes[i].firstChild = first;
        nodes[i].childCount = static_cast<int>(nodes.size()) - first;
        for (int k = first; k < static_cast<int>(nodes.size()); ++k) nodes[static_cast<size_t>(k)].number = k - first;
    }
    return nodes;
}

// std::lround rounds halves away from zero.
int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// For every tree node, lists the tree nodes of its children, keeping only nodes whose Sim the
// registry still has. Each list follows tree node order.
std::vector<std::vector<int>> ChildNodes(const FamilyTree& tree, const SimRegistry& registry) {
    const std::vector<FamTreeNode>& all = tree.Nodes();
    std::vector<std::vector<int>> children(all.size());
    std::vector<char> alive(all.size(), 0);
    for (size_t i = 0; i < all.size(); ++i) alive[i] = tree.SimOf(registry, static_cast<int>(i)) != nullptr;
    for (size_t i = 0; i < all.size(); ++i) {
        if (!alive[i]) continue;
        const int mom = all[i].momNode, dad = all[i].dadNode;
        if (mom >= 0 && alive[static_cast<size_t>(mom)]) children[static_cast<size_t>(mom)].push_back(static_cast<int>(i));
        // The dad != mom check stops a child whose two parent links name the same node from being
        // listed twice.
        if (dad >= 0 && dad != mom && alive[static_cast<size_t>(dad)])
            children[static_cast<size_t>(dad)].push_back(static_cast<int>(i));
    }
    return children;
}

namespace {

// The size of a node's box: its text, or framed, its lines with the padding around.
TreePainter::Extent MeasureBox(TreePainter& measure, const std::string& text, const std::vector<std::string>& details,
                               bool framed, int padding, int& lineHeight) {
    // Unframed boxes are only the text. Framed boxes are as wide as their widest line, and every
    // line gets the tallest line's height.
    TreePainter::Extent size = measure.Measure(text);
    lineHeight = size.height;
    if (!framed) return size;
    for (const std::string& line : details) {
        const TreePainter::Extent more = measure.Measure(line);
        size.width = std::max(size.width, more.width);
        lineHeight = std::max(lineHeight, more.height);
    }
    size.width += 2 * padding;
    // For example, two detail lines of height 14 with padding 4 give 3 * 14 + 2 * 4 = 50.
    size.height = lineHeight * static_cast<int>(1 + details.size()) + 2 * padding;
    return size;
}

// The frame fields are filled only for framed boxes; unframed boxes keep ChartBox's defaults.
ChartBox BoxFor(const std::string& text, const std::vector<std::string>& details, BoxPerson person, int32_t simId,
                TreePainter::Extent size, bool framed, int padding, int lineHeight) {
    ChartBox box;
    box.width = size.width;
    box.height = size.height;
    box.simId = simId;
    box.text = text;
    box.person = person;
    if (framed) {
        box.framed = true;
        box.details = details;
        box.padding = padding;
        box.lineHeight = lineHeight;
    }
    return box;
}

// The ancestor or descendant chart of the root as a tidy tree.
ChartLayout LayOutTree(const Build& build, TreePainter& measure, bool ancestors, ChartOrientation orientation,
                       const ChartSpacing& spacing) {
    ChartLayout layout;
    std::vector<Node> nodes = ancestors ? AncestorNodes(build) : DescendantNodes(build);
    const bool sideways = orientation == ChartOrientation::Sideways;
    const bool framed = build.Framed();

    // Sizes: across the generations (the tidy layout's concern) and along them (the
    // thickness of each generation).
    std::vector<int> thickness;
    std::vector<int> lineHeights(nodes.size(), 0);
    std::vector<std::vector<int>> partnerLineHeights(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node& node = nodes[i];
        node.box = MeasureBox(measure, node.text, node.details, framed, spacing.padding, lineHeights[i]);
        int across = sideways ? node.box.height : node.box.width;
        int along = sideways ? node.box.width : node.box.height;
        for (Partner& partner : node.partners) {
            int lineHeight = 0;
            partner.box = MeasureBox(measure, partner.text, partner.details, framed, spacing.padding, lineHeight);
            partnerLineHeights[i].push_back(lineHeight);
            // For example, a box 100 wide with partners 80 and 90 wide and partnerGap 10 gives an
            // across size of 100 + 10 + 80 + 10 + 90 = 290.
            across += spacing.partnerGap + (sideways ? partner.box.height : partner.box.width);
            along = std::max(along, sideways ? partner.box.width : partner.box.height);
        }
        node.size = across;
        if (static_cast<int>(thickness.size()) <= node.depth) thickness.resize(static_cast<size_t>(node.depth) + 1, 0);
        int& thick = thickness[static_cast<size_t>(node.depth)];
        thick = std::max(thick, along);
    }
    const int levelGap = sideways ? spacing.columnGap : spacing.levelGap;
    std::vector<int> levelStart(thickness.size(), 0);  // from the root's edge of the chart
    // Each generation's band starts past the thickest box of the band before it. For example,
    // thicknesses {30, 40} with gap 20 give starts {0, 50} and a depth extent of 90.
    for (size_t d = 1; d < thickness.size(); ++d) levelStart[d] = levelStart[d - 1] + thickness[d - 1] + levelGap;
    // The root is always in nodes, so thickness and levelStart are never empty here.
    const int depthExtent = levelStart.back() + thickness.back();

    TidyTree tidy(nodes, sideways ? spacing.stackGap : spacing.nameGap);
    tidy.Run();
    const std::vector<double> centre = tidy.Centres();
    double low = 0, high = 0;
    // The extremes over every node group. Subtracting low later puts the leftmost group at the
    // margin.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const double a = centre[i] - nodes[i].size / 2, b = centre[i] + nodes[i].size / 2;
        if (i == 0 || a < low) low = a;
        if (i == 0 || b > high) high = b;
    }
    const int breadth = Round(high - low);
    layout.width = 2 * spacing.margin + (sideways ? depthExtent : breadth);
    layout.height = 2 * spacing.margin + (sideways ? breadth : depthExtent);
    layout.generations = static_cast<int>(thickness.size());

    // Boxes: one per node in the nodes' order, then the partners.
    layout.boxes.reserve(nodes.size());
    std::vector<int> firstPartner(nodes.size(), -1);  // among the partners' boxes
    std::vector<ChartBox> partners;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        // The leading edge of the node's whole group (box plus partners), measured across the
        // generations.
        const int start = spacing.margin + Round(centre[i] - node.size / 2 - low);  // across
        const int d = node.depth;
        ChartBox box = BoxFor(node.text, node.details, node.person, node.simId, node.box, framed, spacing.padding,
                              lineHeights[i]);
        box.link = node.parent;
        if (sideways) {
            box.x = spacing.margin + levelStart[static_cast<size_t>(d)];
            box.y = start;
        } else {
            box.x = start;
            const int thick = thickness[static_cast<size_t>(d)];
            // Ancestor charts grow upward, so the root's band is at the bottom and each box sits
            // on the bottom of its band. For example, height 300, margin 10 and levelStart 0 put
            // the box's bottom at 290.
            box.y = ancestors
                        ? layout.height - spacing.margin - levelStart[static_cast<size_t>(d)] - thick + (thick - box.height)
                        : spacing.margin + levelStart[static_cast<size_t>(d)];
        }
        if (!node.partners.empty()) firstPartner[i] = static_cast<int>(partners.size());
        // Partners follow the node's box across the generations: to its right when upright, below
        // it when sideways.
        int x = box.x + box.width, y = box.y + box.height;  // where the previous box ends
        for (size_t p = 0; p < node.partners.size(); ++p) {
            const Partner& partner = node.partners[p];
            ChartBox beside = BoxFor(partner.text, partner.details, partner.person, partner.simId, partner.box, framed,
                                     spacing.padding, partnerLineHeights[i][p]);
            beside.link = static_cast<int>(i);
            beside.partner = true;
            if (sideways) {
                beside.x = box.x;
                beside.y = y + spacing.partnerGap;
                y = beside.y + beside.height;
            } else {
                beside.x = x + spacing.partnerGap;
                beside.y = box.y;
                x = beside.x + beside.width;
            }
            partners.push_back(std::move(beside));
        }
        layout.boxes.push_back(std::move(box));
    }
    const int count = static_cast<int>(layout.boxes.size());
    // Partners go after every node box, so node box i stays index i, and partner p of node i lands
    // at count + firstPartner[i] + p.
    for (ChartBox& partner : partners) layout.boxes.push_back(std::move(partner));
    layout.rootBox = 0;
    layout.boxes[0].root = true;

    // Markers: at the edge of a box that faces its branch, in the gap to the next
    // generation.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].marker == 0) continue;
        const ChartBox& box = layout.boxes[i];
        ChartMarker marker;
        marker.box = static_cast<int>(i);
        marker.simId = box.simId;
        marker.collapsed = nodes[i].marker == 2;
        // A quarter of the gap between generations, kept between 4 and 6. For example, a gap of 40
        // gives 6 and a gap of 12 gives 4.
        marker.radius = std::max(4, std::min(6, levelGap / 4));
        if (sideways) {
            marker.x = box.x + box.width + marker.radius + 1;
            marker.y = box.y + box.height / 2;
        } else {
            marker.x = box.x + box.width / 2;
            // The marker sits in the gap on the side where the branch grows: above for ancestors,
            // below for descendants.
            marker.y = ancestors ? box.y - marker.radius - 1 : box.y + box.height + marker.radius + 1;
        }
        layout.markers.push_back(marker);
    }

    // Lines: every node to the node it hangs from; a descendant to each Sim beside it.
    // The first partner is joined straight across; each further one by a bracket past
    // the boxes between (below them upright, to their right sideways), a little further
    // out for each, so that no couple's line runs through another's name. A couple's
    // children hang from the middle of the line that joins it.
    std::vector<std::vector<std::pair<int, int>>> coupleMiddles(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ChartBox& box = layout.boxes[i];
        for (size_t p = 0; p < nodes[i].partners.size(); ++p) {
            const ChartBox& partner = layout.boxes[static_cast<size_t>(count + firstPartner[i]) + p];
            // Each further bracket sits 3 more pixels out: 3 for the second partner, 6 for the
            // third.
            const int out = 3 * static_cast<int>(p);
            if (p == 0) {
                if (sideways) {
                    layout.lines.push_back({box.x + box.width / 2, box.y + box.height, box.x + box.width / 2, partner.y});
                    coupleMiddles[i].push_back({box.x + box.width / 2, (box.y + box.height + partner.y) / 2});
                } else {
                    layout.lines.push_back({box.x + box.width, box.y + box.height / 2, partner.x, box.y + box.height / 2});
                    coupleMiddles[i].push_back({(box.x + box.width + partner.x) / 2, box.y + box.height / 2});
                }
            } else if (sideways) {
                // The bracket runs right of whichever box ends furthest right, so it clears both
                // boxes.
                const int edge = std::max(box.x + box.width, partner.x + partner.width) + out;
                const int top = box.y + box.height / 2, bottom = partner.y + partner.height / 2;
                layout.lines.push_back({box.x + box.width, top, edge, top});
                layout.lines.push_back({edge, top, edge, bottom});
                layout.lines.push_back({edge, bottom, partner.x + partner.width, bottom});
                coupleMiddles[i].push_back({edge, (top + bottom) / 2});
            } else {
                const int edge = std::max(box.y + box.height, partner.y + partner.height) + out;
                const int left = box.x + box.width / 2, right = partner.x + partner.width / 2;
                layout.lines.push_back({left, box.y + box.height, left, edge});
                layout.lines.push_back({left, edge, right, edge});
                layout.lines.push_back({right, partner.y + partner.height, right, edge});
                coupleMiddles[i].push_back({(left + right) / 2, edge});
            }
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ChartBox& box = layout.boxes[i];
        const int parent = nodes[i].parent;
        if (parent < 0) continue;
        const ChartBox& from = layout.boxes[static_cast<size_t>(parent)];
        const int couple = nodes[i].couple;
        if (!ancestors && couple >= 0) {
            // From the middle of the couple's line a stem runs half way into the gap to
            // the children's generation, and each child's line from there, so that no
            // line crosses the parents' boxes.
            const auto [mx, my] = coupleMiddles[static_cast<size_t>(parent)][static_cast<size_t>(couple)];
            const size_t d = static_cast<size_t>(nodes[static_cast<size_t>(parent)].depth);
            // Half way into the gap after the parent's generation. For example, margin 10,
            // levelStart 0, thickness 40 and gap 20 give 60.
            const int edge = spacing.margin + levelStart[d] + thickness[d] + levelGap / 2;
            // Children of one couple are adjacent, so only the first of them draws the shared
            // stem.
            const bool firstOfCouple = i == 0 || nodes[i - 1].parent != parent || nodes[i - 1].couple != couple;
            if (sideways) {
                // When a bracket's middle already lies past the half-way edge, no stem is drawn
                // and the child lines start at the middle.
                const int bus = std::max(mx, edge);
                if (firstOfCouple && bus != mx) layout.lines.push_back({mx, my, bus, my});
                layout.lines.push_back({bus, my, box.x, box.y + box.height / 2});
            } else {
                const int bus = std::max(my, edge);
                if (firstOfCouple && bus != my) layout.lines.push_back({mx, my, mx, bus});
                layout.lines.push_back({mx, bus, box.x + box.width / 2, box.y});
            }
        } else if (sideways) {
            layout.lines.push_back({from.x + from.width, from.y + from.height / 2, box.x, box.y + box.height / 2});
        } else if (ancestors) {
            // The line runs from the top of the lower box up to the bottom of its parent's box
            // above it.
            layout.lines.push_back({from.x + from.width / 2, from.y, box.x + box.width / 2, box.y + box.height});
        } else {
            layout.lines.push_back({from.x + from.width / 2, from.y + from.height, box.x + box.width / 2, box.y});
        }
    }
    return layout;
}

// Moves a whole chart by (dx, dy).
void Shift(ChartLayout& layout, int dx, int dy) {
    for (ChartBox& box : layout.boxes) {
        box.x += dx;
        box.y += dy;
        box.wedge.cx += dx;
        box.wedge.cy += dy;
    }
    for (ChartLine& line : layout.lines) {
        line.x1 += dx, line.x2 += dx;
        line.y1 += dy, line.y2 += dy;
    }
    for (ChartMarker& marker : layout.markers) {
        marker.x += dx;
        marker.y += dy;
    }
}

// Mirrors a chart left to right within its width.
void Mirror(ChartLayout& layout) {
    // Reflects every x within the current width, so box x is taken from the box's right edge.
    const int w = layout.width;
    for (ChartBox& box : layout.boxes) box.x = w - box.x - box.width;
    for (ChartLine& line : layout.lines) {
        line.x1 = w - line.x1;
        line.x2 = w - line.x2;
    }
    for (ChartMarker& marker : layout.markers) marker.x = w - marker.x;
}

// The hourglass: the descendant chart with the ancestor chart put on top of its root
// (mirrored to the left when sideways), then moved so that the margin is kept.
ChartLayout Hourglass(const Build& build, TreePainter& measure, ChartOrientation orientation,
                      const ChartSpacing& spacing) {
    // The descendant chart is the base. The ancestor chart's root box is dropped, because the two
    // roots are the same Sim.
    ChartLayout down = LayOutTree(build, measure, false, orientation, spacing);
    ChartLayout up = LayOutTree(build, measure, true, orientation, spacing);
    // Sideways ancestor charts grow to the right, so mirroring makes them grow to the left of the
    // root.
    if (orientation == ChartOrientation::Sideways) Mirror(up);
    // Lays the ancestor root over the descendant root.
    Shift(up, down.boxes[0].x - up.boxes[0].x, down.boxes[0].y - up.boxes[0].y);
    const int offset = static_cast<int>(down.boxes.size()) - 1;  // up's box k > 0 goes to k + offset
    // Box 0 stays 0, so the ancestor chart's links and marker on its root point at the shared
    // root. For example, with 5 down boxes, up box 3 becomes box 7.
    auto remap = [&](int box) { return box <= 0 ? box : box + offset; };
    for (size_t k = 1; k < up.boxes.size(); ++k) {
        ChartBox box = std::move(up.boxes[k]);
        box.link = remap(box.link);
        down.boxes.push_back(std::move(box));
    }
    down.lines.insert(down.lines.end(), up.lines.begin(), up.lines.end());
    for (ChartMarker marker : up.markers) {
        marker.box = remap(marker.box);
        down.markers.push_back(marker);
    }
    // The root's generation is counted only once.
    down.generations += up.generations - 1;
    // The mirrored or moved ancestor part can reach past the margin, so the chart is measured and
    // moved again.
    TrimChart(down, spacing.margin);
    return down;
}

}  // namespace

// Finds the bounding rectangle of all boxes, lines and markers, moves it so that its corner lands
// at the margin, and sizes the chart to it with the margin on every side. An empty layout is left
// unchanged.
void TrimChart(ChartLayout& layout, int margin) {
    if (layout.boxes.empty()) return;
    int left = layout.boxes[0].x, top = layout.boxes[0].y, right = left, bottom = top;
    const auto take = [&](int x1, int y1, int x2, int y2) {
        left = std::min(left, x1), top = std::min(top, y1);
        right = std::max(right, x2), bottom = std::max(bottom, y2);
    };
    for (const ChartBox& box : layout.boxes) take(box.x, box.y, box.x + box.width, box.y + box.height);
    for (const ChartLine& line : layout.lines)
        take(std::min(line.x1, line.x2), std::min(line.y1, line.y2), std::max(line.x1, line.x2),
             std::max(line.y1, line.y2));
    for (const ChartMarker& marker : layout.markers)
        take(marker.x - marker.radius, marker.y - marker.radius, marker.x + marker.radius, marker.y + marker.radius);
    Shift(layout, margin - left, margin - top);
    layout.width = right - left + 2 * margin;
    layout.height = bottom - top + 2 * margin;
}

ChartLayout LayOutChart(const FamilyTree& tree, const SimRegistry& registry, TreePainter& measure, ChartKind kind,
                        ChartOrientation orientation, const ChartSpacing& spacing) {
    return LayOutChart(tree, registry, measure, kind, orientation, ChartOptions{}, spacing);
}

ChartLayout LayOutChart(const FamilyTree& tree, const SimRegistry& registry, TreePainter& measure, ChartKind kind,
                        ChartOrientation orientation, const ChartOptions& options, const ChartSpacing& spacing) {
    // An empty layout when the root has no Sim in the registry.
    if (tree.SimOf(registry, tree.RootIndex()) == nullptr) return {};
    const Build build{tree, registry, options};
    switch (kind) {
        case ChartKind::Ancestors: return LayOutTree(build, measure, true, orientation, spacing);
        case ChartKind::Descendants: return LayOutTree(build, measure, false, orientation, spacing);
        // Dynasty ignores the orientation and is always upright.
        case ChartKind::Dynasty: return LayOutTree(build, measure, false, ChartOrientation::Upright, spacing);
        case ChartKind::Hourglass: return Hourglass(build, measure, orientation, spacing);
        case ChartKind::Fan: return LayOutFan(tree, registry, measure, options, spacing);
    }
    // Reached only for a value outside the listed kinds.
    return {};
}

// The first line always holds the life stage and the sign, joined by a comma when both are
// present. A second line lists the flags that are on, and it is added only when at least one flag
// is on.
std::vector<std::string> BoxDetails(const Sim& sim) {
    std::vector<std::string> lines;
    std::string stage = LifeStageText(sim.LifeStage());
    const std::string sign = SignTextForCode(sim.sign);
    if (!sign.empty()) stage += stage.empty() ? sign : ", " + sign;
    lines.push_back(stage);
    std::string marks;
    // Each flag's text is translated when added and joined with a comma.
    const auto mark = [&](bool on, const char* text) {
        if (!on) return;
        if (!marks.empty()) marks += ", ";
        marks += tr(text);
    };
    mark(sim.townie, N_("Townie"));
    mark(sim.vampire, N_("Vampire"));
    mark(sim.atCollege, N_("at college"));
    if (!marks.empty()) lines.push_back(marks);
    return lines;
}

BoxLook LookOf(const ChartBox& box) {
    BoxLook look;
    switch (box.person) {
        case BoxPerson::Female:
            look.fill = {253, 224, 197};
            look.border = {170, 70, 0};
            break;
        case BoxPerson::Male:
            look.fill = {204, 228, 247};
            look.border = {0, 90, 150};
            break;
        case BoxPerson::Typed:
            look.fill = {242, 242, 242};
            look.border = {90, 90, 90};
            look.dashed = true;
            break;
    }
    // The root's box keeps its colours but gets a thicker border.
    if (box.root) look.borderWidth = 3;
    return look;
}

// Remembers each text's size, so repeated names go to the painter only once.
TreePainter::Extent MeasureCache::Measure(const std::string& text) {
    auto found = sizes_.find(text);
    if (found != sizes_.end()) return found->second;
    const Extent size = measure_.Measure(text);
    sizes_.emplace(text, size);
    return size;
}

// A fan box is drawn as its wedge with turned text; any other box is drawn as plain or framed
// text, moved by (dx, dy).
void DrawBox(const ChartBox& box, TreePainter& painter, int dx, int dy) {
    if (box.fan) {
        WedgeShape wedge = box.wedge;
        wedge.cx += dx;
        wedge.cy += dy;
        BoxLook look = LookOf(box);
        // In unframed fans, Sims' wedges are white with black borders; typed-in parents keep their
        // grey look.
        if (!box.framed && box.person != BoxPerson::Typed) look.fill = {255, 255, 255}, look.border = {0, 0, 0};
        painter.Wedge(wedge, look);
        // The text's middle: half way round the segment; the root's a third of the way up.
        const double middle = (wedge.from + wedge.to) / 2 * 3.14159265358979323846 / 180;
        const double radius = box.textRadius > 0 ? box.textRadius : wedge.outer / 3;
        painter.TurnedText(box.text, static_cast<int>(std::lround(wedge.cx + radius * std::cos(middle))),
                           static_cast<int>(std::lround(wedge.cy - radius * std::sin(middle))), box.textAngle,
                           box.textScale);
        return;
    }
    if (!box.framed) {
        painter.Text(box.text, box.x + dx, box.y + dy);
        return;
    }
    painter.Box(box.x + dx, box.y + dy, box.width, box.height, LookOf(box));
    // The first line sits inside the padding, and each detail line follows one lineHeight lower.
    int y = box.y + dy + box.padding;
    painter.BoxText(box.text, box.x + dx + box.padding, y);
    for (const std::string& line : box.details) {
        y += box.lineHeight;
        painter.BoxText(line, box.x + dx + box.padding, y);
    }
}

namespace {

void DrawMarker(const ChartMarker& marker, TreePainter& painter) {
    BoxLook look;
    look.border = {60, 60, 60};
    look.radius = marker.radius;
    const int r = marker.radius;
    // A round frame with a minus; a folded branch adds the vertical bar that makes it a plus.
    painter.Box(marker.x - r, marker.y - r, 2 * r, 2 * r, look);
    painter.Line(marker.x - r + 3, marker.y, marker.x + r - 3, marker.y);
    if (marker.collapsed) painter.Line(marker.x, marker.y - r + 3, marker.x, marker.y + r - 3);
}

// Rectangle overlap with edges included, so a flat horizontal or vertical line of zero width or
// height still counts.
bool Meets(const ChartArea& area, int x, int y, int width, int height) {
    return x <= area.x + area.width && x + width >= area.x && y <= area.y + area.height && y + height >= area.y;
}

}  // namespace

void DrawChart(const ChartLayout& layout, TreePainter& painter, int dx, int dy) {
    // Lines are drawn first so that boxes cover their ends.
    for (const ChartLine& line : layout.lines) painter.Line(line.x1 + dx, line.y1 + dy, line.x2 + dx, line.y2 + dy);
    for (const ChartBox& box : layout.boxes) DrawBox(box, painter, dx, dy);
}

// Draws only what meets the visible area, without any offset. Without names it draws just the
// shapes. Returns how many boxes were drawn.
size_t DrawChartPart(const ChartLayout& layout, TreePainter& painter, const ChartArea& visible, bool markers,
                     bool names) {
    for (const ChartLine& line : layout.lines)
        if (Meets(visible, std::min(line.x1, line.x2), std::min(line.y1, line.y2), std::abs(line.x1 - line.x2),
                  std::abs(line.y1 - line.y2)))
            painter.Line(line.x1, line.y1, line.x2, line.y2);
    size_t drawn = 0;
    for (const ChartBox& box : layout.boxes)
        if (Meets(visible, box.x, box.y, box.width, box.height)) {
            if (names) DrawBox(box, painter);
            else if (box.fan) painter.Wedge(box.wedge, LookOf(box));
            else painter.Box(box.x, box.y, box.width, box.height, LookOf(box));
            ++drawn;
        }
    if (markers)
        for (const ChartMarker& marker : layout.markers)
            if (Meets(visible, marker.x - marker.radius, marker.y - marker.radius, 2 * marker.radius, 2 * marker.radius))
                DrawMarker(marker, painter);
    return drawn;
}

// Matches the Update calls of the progress-reporting DrawChart below, which draws no markers.
uint64_t ChartDrawUnits(const ChartLayout& layout) { return layout.lines.size() + layout.boxes.size(); }

void DrawChart(const ChartLayout& layout, TreePainter& painter, ProgressReporter& progress) {
    uint64_t drawn = 0;
    for (const ChartLine& line : layout.lines) {
        painter.Line(line.x1, line.y1, line.x2, line.y2);
        progress.Update(++drawn);
    }
    for (const ChartBox& box : layout.boxes) {
        DrawBox(box, painter);
        progress.Update(++drawn);
    }
}

namespace {

// Whether a point lies in a fan's segment.
bool InWedge(const WedgeShape& wedge, int x, int y) {
    // y is flipped so that angles run counterclockwise, as in DrawBox.
    const double dx = x - wedge.cx, dy = wedge.cy - y;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r < wedge.inner || r > wedge.outer) return false;
    double angle = std::atan2(dy, dx) * 180 / 3.14159265358979323846;
    // Brings atan2's range into [0, 360) before comparing it with the segment's angles.
    if (angle < 0) angle += 360;
    return angle >= std::min(wedge.from, wedge.to) && angle <= std::max(wedge.from, wedge.to);
}

}  // namespace

// The first box hit in vector order wins. A fan box must be hit both in its rectangle and inside
// its wedge.
int ChartBoxAt(const ChartLayout& layout, int x, int y) {
    for (size_t i = 0; i < layout.boxes.size(); ++i) {
        const ChartBox& box = layout.boxes[i];
        if (x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height &&
            (!box.fan || InWedge(box.wedge, x, y)))
            return static_cast<int>(i);
    }
    return -1;
}

int ChartMarkerAt(const ChartLayout& layout, int x, int y) {
    for (size_t i = 0; i < layout.markers.size(); ++i) {
        const ChartMarker& marker = layout.markers[i];
        // A 2-pixel margin around the circle. For example, radius 5 accepts any point within 7.
        const int dx = x - marker.x, dy = y - marker.y, r = marker.radius + 2;
        if (dx * dx + dy * dy <= r * r) return static_cast<int>(i);
    }
    return -1;
}
