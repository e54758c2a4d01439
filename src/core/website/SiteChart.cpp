/*
 * Lays out an ancestor or descendant chart around one Sim as placed text boxes and connecting
 * lines. It first gathers names breadth-first up to `generations` levels, and a Sim met a second
 * time is marked as a repeat and not expanded. It then sizes every subtree from the leaves up and
 * places subtrees from the root down, each group centred on the name it hangs from. Last, it emits
 * one box per name (plus one per partner) and the lines between them. Fewer than two names, or
 * more than `mostNames`, give an empty layout.
 */
#include "website/SiteChart.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Translate.h"
#include "base/Utf8Text.h"
#include "familytree/FamilyTree.h"
#include "familytree/SvgTreePainter.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "website/SiteMap.h"

namespace {

struct Item {
    const Sim* sim = nullptr;  // null for a typed-in parent
    bool expand = true;        // false for a Sim met again
    std::string text;
    std::string partnerText;
    int32_t partnerId = -1;
    int depth = 0;
    int width = 0;  // the name, with the partner beside it
    int span = 0;   // the subtree
    int x = 0;      // the subtree's left edge
    std::vector<size_t> next;  // parents (ancestors) or children (descendants)
};

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), then multiplies by the
// painter's fixed character width. For example, "Zoë" is 4 bytes but 3 points.
int TextWidth(const std::string& text) {
    int points = 0;
    for (unsigned char c : TextAsUtf8(text))
        if ((c & 0xC0) != 0x80) ++points;
    return points * SvgTreePainter::kCharWidth;
}

const ChartSpacing kSpacing;

}  // namespace

ChartLayout LayOutSiteChart(const SimRegistry& registry, const SiteMap& map, const Sim& root, ChartKind kind,
                            int generations, size_t mostNames) {
    ChartLayout layout;
    std::vector<Item> items;
    std::unordered_set<const Sim*> met;
    const bool descendants = kind == ChartKind::Descendants;
    // The `met` set makes the second and later appearances of a Sim, such as an ancestor reached
    // along two lines, into unexpanded repeats. This stops the walk from growing through shared
    // ancestry. Partners are added only in descendant charts.
    auto add = [&](const Sim* sim, std::string text, int depth) {
        Item item;
        item.sim = sim;
        item.depth = depth;
        item.text = std::move(text);
        if (sim != nullptr && !met.insert(sim).second) {
            item.text += tr(" (repeat)");
            item.expand = false;
        }
        if (descendants && sim != nullptr && sim->partnerId != -1)
            if (const Sim* partner = registry.FindSim(sim->partnerId)) {
                item.partnerText = partner->firstName;
                item.partnerId = partner->id;
            }
        item.width = TextWidth(item.text);
        if (!item.partnerText.empty()) item.width += kSpacing.partnerGap + TextWidth(item.partnerText);
        items.push_back(std::move(item));
    };
    add(&root, root.firstName, 0);
    // Breadth first; a repeat is not expanded.
    for (size_t i = 0; i < items.size(); ++i) {
        // The limit is checked on every step, so an oversized chart is abandoned as soon as it
        // passes the limit rather than after the whole walk.
        if (items.size() > mostNames) return ChartLayout{};
        const Sim* sim = items[i].sim;
        // Typed-in parents and repeats stay leaves. Items at depth `generations` are not expanded,
        // so 2 generations allows depths 0 to 2.
        if (sim == nullptr || !items[i].expand || items[i].depth >= generations) continue;
        const int depth = items[i].depth + 1;
        if (descendants) {
            for (const Sim* child : map.ChildrenOf(sim)) {
                items[i].next.push_back(items.size());
                add(child, child->firstName, depth);
            }
            continue;
        }
        for (const ParentRef* ref : {&sim->mom, &sim->dad}) {
            // A reference that is a Sim, or has no name, is looked up through the registry. A
            // named reference that is not a Sim becomes a text leaf. A reference that is neither
            // found nor named adds nothing.
            const Sim* parent = ref->isSim || ref->name.empty() ? ref->Sim(registry) : nullptr;
            if (parent != nullptr) {
                items[i].next.push_back(items.size());
                add(parent, parent->firstName, depth);
            } else if (!ref->name.empty()) {
                items[i].next.push_back(items.size());
                add(nullptr, ParentLeafText(ref->ShownName(registry)), depth);
            }
        }
    }
    // The root alone is not a chart.
    if (items.size() < 2 || items.size() > mostNames) return ChartLayout{};

    // Spans from the leaves up (items come in breadth-first order, so backwards every
    // item's next ones are done before it), then places from the root down.
    for (size_t i = items.size(); i-- > 0;) {
        Item& item = items[i];
        int below = 0;
        for (size_t k = 0; k < item.next.size(); ++k)
            below += items[item.next[k]].span + (k > 0 ? kSpacing.nameGap : 0);
        // A subtree is as wide as its own name or the row below it, whichever is wider. For
        // example, a name 40 wide over child spans 30 and 50 gets 80 plus nameGap.
        item.span = std::max(item.width, below);
    }
    int deepest = 0;
    items[0].x = kSpacing.margin;
    for (Item& item : items) {
        deepest = std::max(deepest, item.depth);
        int below = 0;
        for (size_t k = 0; k < item.next.size(); ++k)
            below += items[item.next[k]].span + (k > 0 ? kSpacing.nameGap : 0);
        // The row below is centred in the item's span. With a span of 100 and a row of 60, the row
        // starts 20 in. Items come before their next ones, so x is always set before it is read.
        int x = item.x + (item.span - below) / 2;
        for (size_t next : item.next) {
            items[next].x = x;
            x += items[next].span + kSpacing.nameGap;
        }
    }
    const int lineHeight = SvgTreePainter::kLineHeight;
    const int rowHeight = lineHeight + kSpacing.levelGap;
    auto top = [&](int depth) {
        // A descendant chart has its root on the top row. An ancestor chart puts its root on the
        // bottom row, with parents above.
        return kSpacing.margin + (descendants ? depth : deepest - depth) * rowHeight;
    };
    for (const Item& item : items) {
        // The width being centred includes the partner, so the name and partner are centred
        // together. A short line joins them across the gap at mid-height.
        const int left = item.x + (item.span - item.width) / 2;
        layout.boxes.push_back({left, top(item.depth), TextWidth(item.text), lineHeight,
                                item.sim != nullptr ? item.sim->id : -1, item.text});
        if (!item.partnerText.empty()) {
            const int partnerLeft = left + TextWidth(item.text) + kSpacing.partnerGap;
            layout.boxes.push_back({partnerLeft, top(item.depth), TextWidth(item.partnerText), lineHeight,
                                    item.partnerId, item.partnerText});
            layout.lines.push_back({partnerLeft - kSpacing.partnerGap, top(item.depth) + lineHeight / 2, partnerLeft,
                                    top(item.depth) + lineHeight / 2});
        }
    }
    // Lines from each name to the names it leads to, edge to edge.
    std::vector<size_t> boxOf(items.size());
    // Maps each item to its name box, which is followed by a second box when the item has a
    // partner.
    for (size_t i = 0, b = 0; i < items.size(); ++i) {
        boxOf[i] = b;
        b += items[i].partnerText.empty() ? 1 : 2;
    }
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t next : items[i].next) {
            const ChartBox& a = layout.boxes[boxOf[i]];
            const ChartBox& b = layout.boxes[boxOf[next]];
            const int ax = a.x + a.width / 2, bx = b.x + b.width / 2;
            // Lines join the name boxes only, never the partner boxes, running from the bottom
            // edge to the top edge in the direction the chart grows.
            if (descendants)
                layout.lines.push_back({ax, a.y + a.height, bx, b.y});
            else
                layout.lines.push_back({ax, a.y, bx, b.y + b.height});
        }
    layout.width = items[0].span + 2 * kSpacing.margin;
    layout.height = (deepest + 1) * rowHeight - kSpacing.levelGap + 2 * kSpacing.margin;
    layout.rootBox = 0;
    // This reports the depth actually reached, which can be fewer generations than requested.
    layout.generations = deepest + 1;
    return layout;
}
