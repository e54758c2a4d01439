// The kinds of chart (ancestors, descendants, hourglass, dynasty, fan) in both styles on
// generated families: no two boxes overlap, each child hangs under the couple that are
// its parents, fan segments nest inside their child's; framed boxes say who each Sim
// is; the generations limit and folded branches.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "familytree/ChartLayout.h"
#include "familytree/SvgTreePainter.h"
#include "familytree/TreeFixture.h"
#include "model/Sim.h"

namespace {

constexpr ChartKind kBoxKinds[] = {ChartKind::Ancestors, ChartKind::Descendants, ChartKind::Hourglass,
                                   ChartKind::Dynasty};
constexpr ChartOrientation kOrientations[] = {ChartOrientation::Upright, ChartOrientation::Sideways};
constexpr ChartStyle kStyles[] = {ChartStyle::Boxes, ChartStyle::Compact};

std::string What(ChartKind kind, ChartOrientation orientation, ChartStyle style) {
    const char* kinds[] = {"ancestors", "descendants", "hourglass", "dynasty", "fan"};
    return std::string(kinds[static_cast<int>(kind)]) + (orientation == ChartOrientation::Upright ? " upright" : " sideways") +
           (style == ChartStyle::Boxes ? " boxes" : " compact");
}

/// Every box inside the chart and no two boxes sharing a pixel.
void ExpectNoOverlap(const ChartLayout& layout, const std::string& what) {
    for (const ChartBox& box : layout.boxes) {
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= layout.width &&
                    box.y + box.height <= layout.height)
            << what << ": " << box.text << " outside the chart";
    }
    std::vector<const ChartBox*> sorted;
    for (const ChartBox& box : layout.boxes) sorted.push_back(&box);
    std::sort(sorted.begin(), sorted.end(), [](const ChartBox* a, const ChartBox* b) { return a->x < b->x; });
    int overlaps = 0;
    for (size_t i = 0; i < sorted.size(); ++i)
        for (size_t j = i + 1; j < sorted.size() && sorted[j]->x < sorted[i]->x + sorted[i]->width; ++j) {
            const ChartBox &a = *sorted[i], &b = *sorted[j];
            if (a.y < b.y + b.height && b.y < a.y + a.height && ++overlaps <= 3)
                ADD_FAILURE() << what << ": \"" << a.text << "\" overlaps \"" << b.text << "\"";
        }
    EXPECT_EQ(overlaps, 0) << what;
}

/// The fan's segments: in each ring none shares an angle with another, rings follow one
/// another outwards, and each parent's segment lies within its child's, the mother's
/// on the left half.
void ExpectFanNests(const ChartLayout& layout, const std::string& what) {
    std::map<double, std::vector<const ChartBox*>> rings;
    for (const ChartBox& box : layout.boxes) {
        ASSERT_TRUE(box.fan) << what;
        EXPECT_GT(box.wedge.outer, box.wedge.inner) << what;
        EXPECT_GT(box.wedge.from, box.wedge.to) << what;
        rings[box.wedge.inner].push_back(&box);
        if (box.link < 0) continue;
        const ChartBox& child = layout.boxes[static_cast<size_t>(box.link)];
        EXPECT_DOUBLE_EQ(box.wedge.inner, child.wedge.outer) << what << ": " << box.text;
        EXPECT_LE(box.wedge.from, child.wedge.from + 1e-9) << what << ": " << box.text;
        EXPECT_GE(box.wedge.to, child.wedge.to - 1e-9) << what << ": " << box.text;
        EXPECT_NEAR(box.wedge.from - box.wedge.to, (child.wedge.from - child.wedge.to) / 2, 1e-9) << what;
    }
    for (auto& [inner, ring] : rings) {
        std::sort(ring.begin(), ring.end(), [](const ChartBox* a, const ChartBox* b) { return a->wedge.from > b->wedge.from; });
        for (size_t i = 1; i < ring.size(); ++i)
            EXPECT_LE(ring[i]->wedge.from, ring[i - 1]->wedge.to + 1e-9)
                << what << ": " << ring[i]->text << " overlaps " << ring[i - 1]->text;
    }
}

class ChartKindsTest : public TreeTest {
protected:
    std::mt19937 random{41};
    int serial = 0;
    Family* lee = nullptr;

    Sim* New(bool male) {
        ++serial;
        return MakeSim(lee, (male ? "M" : "F") + std::to_string(serial) + std::string(serial % 7, 'x'), 64, male);
    }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    /// A dynasty of `generations` below one founder: each Sim has up to `maxPartners`
    /// partners (the last one recorded as its partner), and children with each; some
    /// children have a typed-in other parent or none; some marry a cousin (pedigree
    /// collapse). Returns the founder; `youngest` gets a Sim of the last generation.
    Sim* Dynasty(int generations, int maxPartners, int maxChildren, Sim** youngest) {
        lee = MakeFamily("Lee" + std::to_string(serial));
        Sim* founder = New(true);
        std::vector<Sim*> level{founder};
        std::vector<Sim*> all{founder};
        for (int g = 1; g < generations && !level.empty(); ++g) {
            std::vector<Sim*> next;
            for (Sim* sim : level) {
                const int partners = Pick(0, maxPartners);
                for (int p = 0; p < partners; ++p) {
                    // Now and then a cousin from this generation: the same ancestors twice.
                    Sim* partner = nullptr;
                    if (p == 0 && next.size() > 2 && Pick(0, 5) == 0) partner = next[static_cast<size_t>(Pick(0, static_cast<int>(next.size()) - 1))];
                    if (partner == nullptr || partner == sim || partner->male == sim->male) partner = New(!sim->male);
                    if (p == partners - 1) sim->SetPartner(reg, 1, partner->id);
                    const int children = Pick(0, maxChildren);
                    for (int c = 0; c < children; ++c) {
                        Sim* child = New(Pick(0, 1) == 1);
                        if (sim->male) Parents(child, partner, sim);
                        else Parents(child, sim, partner);
                        next.push_back(child);
                    }
                }
                if (Pick(0, 3) == 0) {  // a child with a typed-in other parent, one with none
                    Sim* child = New(false);
                    if (sim->male) {
                        Parents(child, nullptr, sim);
                        child->mom.SetName("Typed Mother" + std::to_string(serial));
                    } else {
                        Parents(child, sim, nullptr);
                    }
                    next.push_back(child);
                    Sim* lone = New(true);
                    Parents(lone, sim->male ? nullptr : sim, sim->male ? sim : nullptr);
                    next.push_back(lone);
                }
            }
            all.insert(all.end(), next.begin(), next.end());
            if (!next.empty()) level = std::move(next);
        }
        *youngest = level.back();
        return founder;
    }

    ChartLayout Lay(const FamilyTree& tree, ChartKind kind, ChartOrientation orientation, const ChartOptions& options) {
        RecordingPainter measure;
        return LayOutChart(tree, reg, measure, kind, orientation, options);
    }

    /// Each child under a couple hangs from the middle of the line joining the couple
    /// that are its parents: straight across to the first partner, by a bracket past
    /// the boxes between to any further one.
    void ExpectChildrenUnderTheirCouple(const ChartLayout& layout, ChartOrientation orientation,
                                        const std::string& what) {
        const bool upright = orientation == ChartOrientation::Upright;
        int checked = 0;
        for (size_t i = 0; i < layout.boxes.size(); ++i) {
            const ChartBox& child = layout.boxes[i];
            if (child.partner || child.link < 0 || child.simId == -1) continue;
            const ChartBox& from = layout.boxes[static_cast<size_t>(child.link)];
            const Sim* sim = reg.FindSim(child.simId);
            const Sim* parent = reg.FindSim(from.simId);
            if (sim == nullptr || parent == nullptr) continue;
            // Only the descendant side: the box it hangs from is its parent.
            const bool isChild = sim->mom.simId == parent->id || sim->dad.simId == parent->id;
            if (!isChild || (upright ? from.y >= child.y : from.x >= child.x)) continue;
            const ParentRef& other = sim->mom.simId == parent->id ? sim->dad : sim->mom;
            std::vector<const ChartBox*> partners;
            for (const ChartBox& box : layout.boxes)
                if (box.partner && box.link == child.link) partners.push_back(&box);
            const ChartBox* couple = nullptr;
            for (const ChartBox* partner : partners)
                if (other.simId != -1 ? partner->simId == other.simId
                                      : !other.name.empty() && partner->simId == -1 && partner->text.rfind(other.name, 0) == 0)
                    couple = partner;
            const ChartLine* down = nullptr;
            for (const ChartLine& line : layout.lines)
                if (upright ? line.x2 == child.x + child.width / 2 && line.y2 == child.y
                            : line.x2 == child.x && line.y2 == child.y + child.height / 2)
                    down = &line;
            ASSERT_NE(down, nullptr) << what << ": no line to " << child.text;
            // Back through the couple's stem, when the child hangs from one.
            for (const ChartLine& stem : layout.lines)
                if (&stem != down && stem.x2 == down->x1 && stem.y2 == down->y1) {
                    down = &stem;
                    break;
                }
            if (couple == nullptr) {
                // No other parent beside it: straight from the parent's box.
                EXPECT_EQ(upright ? down->y1 : down->x1, upright ? from.y + from.height : from.x + from.width)
                    << what << ": " << child.text;
                continue;
            }
            ++checked;
            if (couple == partners.front()) {
                if (upright) {
                    EXPECT_EQ(down->y1, from.y + from.height / 2) << what << ": " << child.text;
                    EXPECT_EQ(down->x1, (from.x + from.width + couple->x) / 2) << what << ": " << child.text;
                } else {
                    EXPECT_EQ(down->x1, from.x + from.width / 2) << what << ": " << child.text;
                    EXPECT_EQ(down->y1, (from.y + from.height + couple->y) / 2) << what << ": " << child.text;
                }
            } else if (upright) {
                EXPECT_EQ(down->x1, (from.x + from.width / 2 + couple->x + couple->width / 2) / 2)
                    << what << ": " << child.text << " under " << couple->text;
                EXPECT_GT(down->y1, from.y + from.height) << what;
            } else {
                EXPECT_EQ(down->y1, (from.y + from.height / 2 + couple->y + couple->height / 2) / 2)
                    << what << ": " << child.text << " under " << couple->text;
                EXPECT_GT(down->x1, from.x + from.width) << what;
            }
        }
        EXPECT_GT(checked, 0) << what << ": no child with a couple to check";
    }
};

TEST_F(ChartKindsTest, EveryKindOfGeneratedFamilyLaysOutWithoutOverlapsAndChildrenUnderTheirCouple) {
    struct Shape {
        const char* name;
        int generations, partners, children;
    } shapes[] = {{"deep", 9, 1, 2}, {"wide", 3, 3, 6}, {"several partners", 5, 3, 3}, {"lopsided", 12, 2, 1}};
    for (const Shape& shape : shapes) {
        Sim* youngest = nullptr;
        Sim* founder = Dynasty(shape.generations, shape.partners, shape.children, &youngest);
        FamilyTree tree = Built();
        for (ChartStyle style : kStyles)
            for (ChartKind kind : kBoxKinds)
                for (ChartOrientation orientation : kOrientations) {
                    ChartOptions options;
                    options.style = style;
                    const std::string what = std::string(shape.name) + " " + What(kind, orientation, style);
                    // Descendant kinds from the founder, the others from the youngest.
                    tree.SetRoot(kind == ChartKind::Ancestors ? youngest->id : founder->id);
                    const ChartLayout layout = Lay(tree, kind, orientation, options);
                    ASSERT_FALSE(layout.Empty()) << what;
                    ExpectNoOverlap(layout, what);
                    if (kind != ChartKind::Ancestors)
                        ExpectChildrenUnderTheirCouple(
                            layout, kind == ChartKind::Dynasty ? ChartOrientation::Upright : orientation, what);
                }
        // The hourglass of a Sim in the middle: both halves.
        tree.SetRoot(youngest->id);
        for (ChartStyle style : kStyles) {
            ChartOptions options;
            options.style = style;
            ExpectNoOverlap(Lay(tree, ChartKind::Hourglass, ChartOrientation::Upright, options),
                            std::string(shape.name) + " hourglass of the youngest");
            ExpectFanNests(Lay(tree, ChartKind::Fan, ChartOrientation::Upright, options),
                           std::string(shape.name) + " fan");
        }
    }
}

TEST_F(ChartKindsTest, FansOfFullAndCollapsedPedigreesNestAndEndAtTheLimit) {
    lee = MakeFamily("Lee");
    // Ten full generations above one Sim, and a pedigree that collapses every generation.
    Sim* root = New(false);
    std::vector<Sim*> level{root};
    for (int g = 1; g < 10; ++g) {
        std::vector<Sim*> above;
        for (Sim* sim : level) {
            Sim* mom = New(false);
            Sim* dad = New(true);
            Parents(sim, mom, dad);
            above.push_back(mom);
            above.push_back(dad);
        }
        level = std::move(above);
    }
    level.front()->dad.SetName("Typed Father");
    std::vector<Sim*> pair{New(false), New(true)};
    for (int g = 0; g < 12; ++g) {
        std::vector<Sim*> next{New(false), New(true)};
        for (Sim* sim : next) Parents(sim, pair[0], pair[1]);
        pair = next;
    }
    FamilyTree tree = Built();
    for (ChartStyle style : kStyles) {
        ChartOptions options;
        options.style = style;
        tree.SetRoot(root->id);
        ChartLayout fan = Lay(tree, ChartKind::Fan, ChartOrientation::Upright, options);
        ExpectFanNests(fan, "full fan");
        // Eight generations when no limit is set: 255 Sims; the Sims of the eighth
        // generation have their branches folded away.
        EXPECT_EQ(fan.generations, kFanGenerations);
        EXPECT_EQ(fan.boxes.size(), 255u);
        EXPECT_EQ(std::count_if(fan.markers.begin(), fan.markers.end(), [](const ChartMarker& m) { return m.collapsed; }),
                  128);
        options.generations = 10;
        fan = Lay(tree, ChartKind::Fan, ChartOrientation::Upright, options);
        ExpectFanNests(fan, "ten generations");
        EXPECT_EQ(fan.boxes.size(), 1023u);
        options.generations = 11;  // and the typed-in father in the eleventh
        EXPECT_EQ(Lay(tree, ChartKind::Fan, ChartOrientation::Upright, options).boxes.size(), 1024u);
        tree.SetRoot(pair[0]->id);
        options.generations = 0;
        const ChartLayout collapsed = Lay(tree, ChartKind::Fan, ChartOrientation::Upright, options);
        ExpectFanNests(collapsed, "collapsed fan");
        EXPECT_LE(collapsed.boxes.size(), 4u * 8);
    }
}

TEST_F(ChartKindsTest, FramedBoxesSayWhoEachSimIsAndMarkTheRootAndTypedInParents) {
    lee = MakeFamily("Lee");
    Sim* kid = MakeSim(lee, "Kid");
    Sim* mom = MakeSim(lee, "Mom");
    kid->career.lifeStage = kLifeStageTeen;
    kid->sign = 64;
    mom->townie = true;
    mom->vampire = true;
    mom->atCollege = false;
    Parents(kid, mom, nullptr);
    kid->dad.SetName("Dan Typed");
    FamilyTree tree = Built();
    tree.SetRoot(kid->id);
    ChartOptions options;
    options.style = ChartStyle::Boxes;
    const ChartLayout layout = Lay(tree, ChartKind::Ancestors, ChartOrientation::Upright, options);
    ASSERT_EQ(layout.boxes.size(), 3u);
    const ChartBox &k = layout.boxes[0], &m = layout.boxes[1], &d = layout.boxes[2];
    EXPECT_EQ(k.text, "Kid Lee");
    ASSERT_EQ(k.details.size(), 1u);
    EXPECT_EQ(k.details[0], LifeStageText(kLifeStageTeen) + ", " + SignTextForCode(64));
    EXPECT_TRUE(k.root && k.framed);
    EXPECT_EQ(LookOf(k).borderWidth, 3);
    ASSERT_EQ(m.details.size(), 2u);
    EXPECT_EQ(m.details[1], "Townie, Vampire");
    EXPECT_EQ(m.person, BoxPerson::Female);
    EXPECT_EQ(d.text, "Dan Typed (d)");
    EXPECT_TRUE(LookOf(d).dashed);
    EXPECT_FALSE(LookOf(m).dashed);
    // Three lines, each a line of text high, with the padding around.
    EXPECT_EQ(m.height, 3 * 16 + 2 * 6);
    EXPECT_EQ(m.width, static_cast<int>(std::string("Townie, Vampire").size()) * 8 + 2 * 6);

    // Colours: men and women apart, both readable behind black text.
    kid->male = true;
    const ChartLayout again = Lay(tree, ChartKind::Ancestors, ChartOrientation::Upright, options);
    const BoxLook man = LookOf(again.boxes[0]), woman = LookOf(again.boxes[1]);
    EXPECT_FALSE(man.fill.red == woman.fill.red && man.fill.green == woman.fill.green && man.fill.blue == woman.fill.blue);
    for (const BoxLook& look : {man, woman}) {
        // Light enough for black text: every channel above 190.
        EXPECT_GT(std::min({look.fill.red, look.fill.green, look.fill.blue}), 190);
    }

    // In SVG each box is a <rect> followed by its <text>s, the name first.
    SvgTreePainter measure(0, 0);
    const ChartLayout svgLayout = LayOutChart(tree, reg, measure, ChartKind::Ancestors, ChartOrientation::Upright, options);
    SvgTreePainter svg(svgLayout.width, svgLayout.height);
    DrawChart(svgLayout, svg);
    const std::string doc = svg.Document();
    const size_t rect = doc.find("<rect x=\"" + std::to_string(svgLayout.boxes[0].x) + "\" y=\"" +
                                 std::to_string(svgLayout.boxes[0].y) + "\"");
    ASSERT_NE(rect, std::string::npos);
    const size_t text = doc.find("<text", rect);
    EXPECT_EQ(doc.find("<rect", rect + 1) > text, true);
    EXPECT_EQ(doc.compare(doc.find('>', text) + 1, 8, "Kid Lee<"), 0);
    EXPECT_NE(doc.find("stroke-dasharray"), std::string::npos);
}

TEST_F(ChartKindsTest, TheGenerationsLimitCutsBranchesThatMarkersOpenAndFold) {
    lee = MakeFamily("Lee");
    Sim* root = New(false);
    std::vector<Sim*> level{root};
    for (int g = 1; g < 5; ++g) {
        std::vector<Sim*> above;
        for (Sim* sim : level) {
            Sim* mom = New(false);
            Sim* dad = New(true);
            Parents(sim, mom, dad);
            above.push_back(mom);
            above.push_back(dad);
        }
        level = std::move(above);
    }
    FamilyTree tree = Built();
    tree.SetRoot(root->id);
    ChartOptions options;
    EXPECT_EQ(Lay(tree, ChartKind::Ancestors, ChartOrientation::Upright, options).boxes.size(), 31u);
    options.generations = 3;
    ChartLayout cut = Lay(tree, ChartKind::Ancestors, ChartOrientation::Upright, options);
    EXPECT_EQ(cut.generations, 3);
    EXPECT_EQ(cut.boxes.size(), 7u);
    ExpectNoOverlap(cut, "cut");
    // The four grandparents carry folded markers, the three below open ones.
    int folded = 0, open = 0;
    int32_t grandparent = -1;
    for (const ChartMarker& marker : cut.markers) {
        if (marker.collapsed) {
            ++folded;
            grandparent = marker.simId;
            // Above its box, in the gap.
            const ChartBox& box = cut.boxes[static_cast<size_t>(marker.box)];
            EXPECT_LT(marker.y, box.y);
            EXPECT_EQ(ChartMarkerAt(cut, marker.x, marker.y), static_cast<int>(&marker - cut.markers.data()));
        } else {
            ++open;
        }
    }
    EXPECT_EQ(folded, 4);
    EXPECT_EQ(open, 3);
    // Opening one grandparent shows its parents (and their markers); folding the root's
    // mother hides her branch.
    options.toggled.insert(grandparent);
    cut = Lay(tree, ChartKind::Ancestors, ChartOrientation::Upright, options);
    EXPECT_EQ(cut.boxes.size(), 9u);
    EXPECT_EQ(cut.generations, 4);
    ExpectNoOverlap(cut, "one opened");
    options.toggled = {reg.FindSim(root->mom.simId)->id};
    cut = Lay(tree, ChartKind::Ancestors, ChartOrientation::Upright, options);
    EXPECT_EQ(cut.boxes.size(), 5u);
    // One generation: the root alone, its branch folded.
    options.toggled.clear();
    options.generations = 1;
    cut = Lay(tree, ChartKind::Hourglass, ChartOrientation::Sideways, options);
    ASSERT_EQ(cut.boxes.size(), 1u);
    ASSERT_EQ(cut.markers.size(), 1u);
    EXPECT_TRUE(cut.markers[0].collapsed);
}

TEST_F(ChartKindsTest, HourglassPutsAncestorsAboveAndDescendantsBelowTheRoot) {
    lee = MakeFamily("Lee");
    Sim* gran = MakeSim(lee, "Gran");
    Sim* mom = MakeSim(lee, "Mom");
    Sim* dad = MakeSim(lee, "Dad", 64, true);
    Sim* kid = MakeSim(lee, "Kid");
    Parents(mom, gran, nullptr);
    Parents(kid, mom, dad);
    mom->SetPartner(reg, 1, dad->id);
    FamilyTree tree = Built();
    tree.SetRoot(mom->id);
    for (ChartOrientation orientation : kOrientations) {
        const ChartLayout layout = Lay(tree, ChartKind::Hourglass, orientation, ChartOptions{});
        ExpectNoOverlap(layout, "hourglass");
        std::map<std::string, const ChartBox*> boxes;
        for (const ChartBox& box : layout.boxes) boxes[box.text] = &box;
        ASSERT_EQ(boxes.size(), 4u);  // Mom once, Gran, Dad beside her, Kid
        const ChartBox *m = boxes["Mom"], *g = boxes["Gran"], *k = boxes["Kid"], *d = boxes["Dad"];
        EXPECT_TRUE(m->root);
        EXPECT_EQ(layout.generations, 3);
        if (orientation == ChartOrientation::Upright) {
            EXPECT_LT(g->y + g->height, m->y);
            EXPECT_GT(k->y, m->y + m->height);
            EXPECT_EQ(d->y, m->y);
        } else {
            EXPECT_LT(g->x + g->width, m->x);
            EXPECT_GT(k->x, m->x + m->width);
        }
        EXPECT_EQ(std::min(m->x, std::min(g->x, k->x)) >= 20, true);
    }
}

}  // namespace

namespace {

// A3 landscape at 96 pixels to the inch (the screen's normal size, as printed), less
// the printout's heading.
constexpr int kA3Width = 1587;
constexpr int kA3Height = 1123 - 48;

TEST_F(ChartKindsTest, EightGenerationsOfFullNamesFitAnA3SheetAsAFanAtNormalSize) {
    lee = MakeFamily("Hartwell");  // full names of 8 + 1 + 8 = 17 characters
    Sim* root = MakeSim(lee, "Rootname");
    std::vector<Sim*> level{root};
    for (int g = 1; g < 8; ++g) {
        std::vector<Sim*> above;
        for (Sim* sim : level) {
            ++serial;
            Sim* mom = MakeSim(lee, "Mom" + std::to_string(100000 + serial));  // 9 characters
            Sim* dad = MakeSim(lee, "Dad" + std::to_string(100000 + serial), 64, true);
            Parents(sim, mom, dad);
            above.push_back(mom);
            above.push_back(dad);
        }
        level = std::move(above);
    }
    FamilyTree tree = Built();
    tree.SetRoot(root->id);
    ChartOptions options;
    options.style = ChartStyle::Boxes;
    SvgTreePainter measure(0, 0);
    const ChartLayout fan = LayOutChart(tree, reg, measure, ChartKind::Fan, ChartOrientation::Upright, options);
    ASSERT_EQ(fan.boxes.size(), 255u);
    EXPECT_LE(fan.width, kA3Width);
    EXPECT_LE(fan.height, kA3Height);
    // Every name fits its segment: along the radius within the ring, and the ring's
    // inner arc at least a line high.
    for (const ChartBox& box : fan.boxes) {
        if (box.link < 0) continue;
        const double width = measure.Measure(box.text).width * box.textScale;
        const double height = SvgTreePainter::kLineHeight * box.textScale;
        const double angle = (box.wedge.from - box.wedge.to) * 3.14159265358979323846 / 180;
        EXPECT_GE(box.textScale, 0.75) << box.text;
        if (box.textAngle == (box.wedge.from + box.wedge.to) / 2 - 90) {
            // Along the ring: the straight line of text stays inside the segment.
            EXPECT_LE(width / 2, box.textRadius * std::tan(angle / 2) + 0.5) << box.text;
        } else {
            EXPECT_LE(box.textRadius + width / 2, box.wedge.outer + 0.5) << box.text;
            EXPECT_GE((box.textRadius - width / 2) * angle, height) << box.text;
        }
    }
}

}  // namespace

namespace {

/// Records the boxes and texts a chart draws.
class BoxRecorder : public RecordingPainter {
public:
    struct BoxCall {
        int x, y, width, height;
        bool dashed;
    };
    std::vector<BoxCall> boxes;
    std::vector<std::string> boxTexts;
    void Box(int x, int y, int width, int height, const BoxLook& look) override {
        boxes.push_back({x, y, width, height, look.dashed});
    }
    void BoxText(const std::string& text, int, int) override { boxTexts.push_back(text); }
};

TEST_F(ChartKindsTest, APaintDrawsOnlyWhatIsInViewAndEmptyBoxesWhenTooSmallToRead) {
    lee = MakeFamily("Lee");
    Sim* head = New(false);
    for (int i = 0; i < 200; ++i) Parents(New(i % 2 == 0), head, nullptr);
    head->dad.SetName("Typed Dad");
    FamilyTree tree = Built();
    tree.SetRoot(head->id);
    ChartOptions options;
    options.style = ChartStyle::Boxes;
    const ChartLayout layout = Lay(tree, ChartKind::Hourglass, ChartOrientation::Upright, options);
    ASSERT_EQ(layout.boxes.size(), 202u);

    // The whole chart: every box framed, its name first, and every marker (two for the
    // root: its parents and its children).
    BoxRecorder all;
    EXPECT_EQ(DrawChartPart(layout, all, ChartArea{0, 0, layout.width, layout.height}, true), 202u);
    EXPECT_EQ(all.boxes.size(), 202u + layout.markers.size());
    EXPECT_EQ(layout.markers.size(), 2u);
    EXPECT_EQ(all.boxTexts.front(), reg.FindSim(head->id)->ShownFullName());
    EXPECT_EQ(std::count_if(all.boxes.begin(), all.boxes.end(), [](const BoxRecorder::BoxCall& b) { return b.dashed; }), 1);

    // A window's view over the left end of the children's row: only the boxes it meets.
    const ChartBox& first = layout.boxes[1];
    const ChartArea view{first.x, first.y, 300, 100};
    BoxRecorder part;
    const size_t drawn = DrawChartPart(layout, part, view, false);
    EXPECT_GT(drawn, 0u);
    EXPECT_LT(drawn, 10u);
    for (const BoxRecorder::BoxCall& box : part.boxes) {
        EXPECT_TRUE(box.x <= view.x + view.width && box.x + box.width >= view.x);
        EXPECT_TRUE(box.y <= view.y + view.height && box.y + box.height >= view.y);
    }
    for (const RecordingPainter::LineCall& line : part.lines)
        EXPECT_TRUE(std::max(line.x1, line.x2) >= view.x && std::min(line.x1, line.x2) <= view.x + view.width);

    // Too small to read: the boxes without their texts.
    BoxRecorder dots;
    DrawChartPart(layout, dots, ChartArea{0, 0, layout.width, layout.height}, false, false);
    EXPECT_EQ(dots.boxes.size(), 202u);
    EXPECT_TRUE(dots.boxTexts.empty());
    EXPECT_TRUE(dots.texts.empty());
}

}  // namespace
