// The family tree model: links, the deepest Sim, and what the chart of a root holds.
#include <algorithm>

#include "familytree/ChartLayout.h"
#include "familytree/TreeFixture.h"

namespace {

/// The texts of the ancestor chart of the tree's root, in the layout's order.
std::vector<std::string> ChartTexts(const FamilyTree& tree, const SimRegistry& reg) {
    // Lays out the upright ancestor chart with a RecordingPainter as the measurer and keeps only
    // each box's text. A tree with no root, or whose root Sim has left the registry, yields an
    // empty list, and the tests below rely on that.
    RecordingPainter measure;
    std::vector<std::string> texts;
    for (const ChartBox& box : LayOutChart(tree, reg, measure, ChartKind::Ancestors, ChartOrientation::Upright).boxes)
        texts.push_back(box.text);
    return texts;
}

// Matches whole texts exactly, so "Mia" does not match the typed-in "Mia Lee (d)".
bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Three generations with even-width names (so that centres are exact).
class WorkedExample : public TreeTest {
protected:
    // Two grandparent couples, each over one parent; Mama and Papa are both parents of Kidd.
    void SetUp() override {
        Family* lee = MakeFamily("Lee");
        gm1 = MakeSim(lee, "Gaaa");
        gf1 = MakeSim(lee, "Gbbb", 64, true);
        gm2 = MakeSim(lee, "Gccc");
        gf2 = MakeSim(lee, "Gddd", 64, true);
        mom = MakeSim(lee, "Mama");
        dad = MakeSim(lee, "Papa", 64, true);
        kid = MakeSim(lee, "Kidd");
        Parents(mom, gm1, gf1);
        Parents(dad, gm2, gf2);
        Parents(kid, mom, dad);
    }
    Sim *gm1, *gf1, *gm2, *gf2, *mom, *dad, *kid;
};

TEST_F(WorkedExample, TheDeepestSimIsTheOneWhoseChartReachesFurthestBack) {
    FamilyTree tree = Built();
    // Kidd is the only Sim with two generations of linked parents behind him.
    EXPECT_EQ(tree.FindDeepestSim(reg), kid->id);
    tree.SetRoot(kid->id);
    // Boxes come generation by generation, with the mother before the father on each level.
    EXPECT_EQ(ChartTexts(tree, reg), (std::vector<std::string>{"Kidd", "Mama", "Papa", "Gaaa", "Gbbb", "Gccc", "Gddd"}));
}

// Early and Late each start one generation deep, through a linked mother.
TEST_F(TreeTest, ATypedInParentCountsAsAGenerationForTheDeepestSim) {
    Family* lee = MakeFamily("Lee");
    Sim* early = MakeSim(lee, "Early");
    Sim* earlyMom = MakeSim(lee, "EarlyMom");
    Sim* late = MakeSim(lee, "Late");
    Sim* lateMom = MakeSim(lee, "LateMom");
    Parents(early, earlyMom, nullptr);
    Parents(late, lateMom, nullptr);
    EXPECT_EQ(Built().FindDeepestSim(reg), early->id);  // a tie: the earlier Sim
    // A typed-in name on LateMom adds one more generation to Late's line, which breaks the tie.
    lateMom->mom.SetName("Old Nan");
    EXPECT_EQ(Built().FindDeepestSim(reg), late->id);
}

// With no parent links at all, FindDeepestSim reports -1.
TEST_F(TreeTest, NoParentsMeansNoDeepestSimAndTheRootStays) {
    Family* lee = MakeFamily("Lee");
    Sim* ann = MakeSim(lee, "Ann");
    MakeSim(lee, "Bob");
    FamilyTree tree = Built();
    EXPECT_EQ(tree.FindDeepestSim(reg), -1);
    // SetRoot(-1) leaves the root at -1.
    tree.SetRoot(-1);
    EXPECT_EQ(tree.RootSimId(), -1);
    tree.SetRoot(ann->id);
    // Passing -1 from FindDeepestSim does not clear a root that is already set, so Ann stays.
    tree.SetRoot(tree.FindDeepestSim(reg));
    EXPECT_EQ(tree.RootSimId(), ann->id);
    FamilyTree empty = Built();
    EXPECT_TRUE(ChartTexts(empty, reg).empty());
}

// Both Sims are one typed-in generation deep. A wins because it was made first, whatever order the
// names were typed in.
TEST_F(TreeTest, TiesGoToTheEarlierSim) {
    Family* lee = MakeFamily("Lee");
    Sim* a = MakeSim(lee, "A");
    Sim* b = MakeSim(lee, "B");
    b->dad.SetName("X");
    a->mom.SetName("Y");
    FamilyTree tree = Built();
    EXPECT_EQ(tree.FindDeepestSim(reg), a->id);
}

// Ann has no linked parents, so the chart holds just her box and the typed-in mother.
TEST_F(TreeTest, TypedInParentIsALeafMarkedD) {
    Family* lee = MakeFamily("Lee");
    Sim* ann = MakeSim(lee, "Ann");
    ann->mom.SetName("Mia");
    FamilyTree tree = Built();
    tree.SetRoot(ann->id);
    RecordingPainter measure;
    const ChartLayout layout = LayOutChart(tree, reg, measure, ChartKind::Ancestors, ChartOrientation::Upright);
    ASSERT_EQ(layout.boxes.size(), 2u);
    const ChartBox& leaf = layout.boxes[1];
    EXPECT_EQ(leaf.text, "Mia (d)");
    EXPECT_EQ(leaf.simId, -1);
    EXPECT_EQ(leaf.person, BoxPerson::Typed);
    // Upright, the older generation sits above, at a smaller y.
    EXPECT_LT(leaf.y, layout.boxes[0].y);
    ASSERT_EQ(layout.lines.size(), 1u);
    // The connecting line ends at the bottom centre of the leaf, at x + width / 2 and y + height.
    EXPECT_EQ(layout.lines[0].x2, leaf.x + leaf.width / 2);
    EXPECT_EQ(layout.lines[0].y2, leaf.y + leaf.height);
}

// Mia is linked as both mother and father of Ann.
TEST_F(TreeTest, SameSimAsMotherAndFatherLinksTheMotherOnly) {
    Family* lee = MakeFamily("Lee");
    Sim* mia = MakeSim(lee, "Mia");
    Sim* ann = MakeSim(lee, "Ann");
    Parents(ann, mia, mia);
    FamilyTree tree = Built();
    const FamTreeNode& node = tree.Nodes()[static_cast<size_t>(tree.NodeOf(ann->id))];
    EXPECT_EQ(node.momNode, tree.NodeOf(mia->id));
    // The father link is dropped, so the node has no dad.
    EXPECT_EQ(node.dadNode, -1);
    tree.SetRoot(ann->id);
    const std::vector<std::string> texts = ChartTexts(tree, reg);
    EXPECT_TRUE(Holds(texts, "Mia"));
    // The father slot still appears in the chart, as the typed-in "Mia Lee (d)".
    EXPECT_TRUE(Holds(texts, "Mia Lee (d)"));
}

// Twin, in another family, is given First's id.
TEST_F(TreeTest, DuplicateIdsLinkToTheFirstNodeInListOrder) {
    Family* lee = MakeFamily("Lee");
    Sim* first = MakeSim(lee, "First");
    Sim* child = MakeSim(lee, "Child");
    Family* park = MakeFamily("Park");
    Sim* twin = reg.AddSim(std::make_unique<Sim>("Twin", "Park", 64, first->id, false), false, park);
    ASSERT_NE(twin, nullptr);
    child->mom.SetSim(first->id);
    FamilyTree tree = Built();
    // The child's mother link resolves to node 0, First's node, because First was added earlier
    // than Twin.
    EXPECT_EQ(tree.Nodes()[static_cast<size_t>(tree.NodeOf(child->id))].momNode, 0);
}

// Hand-made records may carry any ids: those far beyond the number of Sims, and
// negative ones other than -1, link like any other, the first in list order winning.
TEST_F(TreeTest, IdsFarBeyondTheCountLinkLikeAnyOther) {
    Family* lee = MakeFamily("Lee");
    Sim* mom = reg.AddSim(std::make_unique<Sim>("Mom", "Lee", 64, 5000000, false), false, lee);
    Sim* dad = reg.AddSim(std::make_unique<Sim>("Dad", "Lee", 64, -7, true), false, lee);
    Sim* again = reg.AddSim(std::make_unique<Sim>("Again", "Lee", 64, 5000000, false), false, lee);
    Sim* kid = MakeSim(lee, "Kid");
    ASSERT_TRUE(mom && dad && again && kid);
    kid->mom.SetSim(5000000);
    kid->dad.SetSim(-7);
    FamilyTree tree = Built();
    const FamTreeNode& node = tree.Nodes()[static_cast<size_t>(tree.NodeOf(kid->id))];
    EXPECT_EQ(node.momNode, tree.NodeOf(5000000));
    EXPECT_EQ(tree.Nodes()[static_cast<size_t>(node.momNode)].simId, 5000000);
    // Mom comes before Again in list order, so the duplicate id links to her.
    EXPECT_EQ(node.momNode, 0);  // Mom, not Again
    EXPECT_EQ(node.dadNode, 1);
    EXPECT_EQ(tree.FindDeepestSim(reg), kid->id);
}

// B, C and A form a loop of mothers.
TEST_F(TreeTest, ACycleOfParentsIsCountedOnceAndTheChartEnds) {
    Family* lee = MakeFamily("Lee");
    Sim* a = MakeSim(lee, "A");
    Sim* b = MakeSim(lee, "B");
    Sim* c = MakeSim(lee, "C");
    Sim* kid = MakeSim(lee, "Kid");
    Parents(a, b, nullptr);
    Parents(b, c, nullptr);
    Parents(c, a, nullptr);  // a is its own great-grandmother
    Parents(kid, a, nullptr);
    Sim* self = MakeSim(lee, "Self");
    // Self is named as its own father.
    Parents(self, nullptr, self);
    FamilyTree tree = Built();
    // Kid's line runs through the cycle once: four links, more than any Sim on it.
    EXPECT_EQ(tree.FindDeepestSim(reg), kid->id);
    tree.SetRoot(kid->id);
    // The walk stops the second time it reaches a Sim and marks that box "(repeat)" instead of
    // following the loop again.
    EXPECT_EQ(ChartTexts(tree, reg), (std::vector<std::string>{"Kid", "A", "B", "C", "A (repeat)"}));
    tree.SetRoot(self->id);
    EXPECT_EQ(ChartTexts(tree, reg), (std::vector<std::string>{"Self", "Self (repeat)"}));
}

// The chain holds 199999 dad links, deep enough that one call per link could exhaust the stack.
TEST_F(TreeTest, AVeryLongLineIsCountedWithoutRecursion) {
    Family* lee = MakeFamily("Lee");
    constexpr int kLength = 200000;
    std::vector<Sim*> chain;
    chain.reserve(kLength);
    for (int i = 0; i < kLength; ++i) chain.push_back(MakeSim(lee, "S" + std::to_string(i)));
    for (int i = 1; i < kLength; ++i) chain[static_cast<size_t>(i)]->dad.SetSim(chain[static_cast<size_t>(i) - 1]->id);
    FamilyTree tree = Built();
    EXPECT_EQ(tree.FindDeepestSim(reg), chain.back()->id);
}

// Mama and Gddd are removed after the tree was built, so the tree still holds their nodes.
TEST_F(WorkedExample, ASimDeletedAfterBuildingIsDrawnAsNothing) {
    FamilyTree tree = Built();
    tree.SetRoot(kid->id);
    reg.RemoveSim(mom);
    reg.RemoveSim(gf2);
    const std::vector<std::string> texts = ChartTexts(tree, reg);
    // Mama's box goes, and with it her side of the chart.
    EXPECT_FALSE(Holds(texts, "Mama"));
    EXPECT_FALSE(Holds(texts, "Gaaa"));
    EXPECT_FALSE(Holds(texts, "Gddd"));
    EXPECT_TRUE(Holds(texts, "Papa"));
    EXPECT_TRUE(Holds(texts, "Gccc"));
    // The deleted Sims stay as typed-in parents: Papa reaches one generation back on
    // each side, and Kid two, through Papa to the typed-in Gddd.
    EXPECT_EQ(tree.FindDeepestSim(reg), kid->id);
    // The root moves to Papa and back again, and ends on Kid.
    tree.SetRoot(dad->id);
    tree.SetRoot(kid->id);
    EXPECT_EQ(tree.RootSimId(), kid->id);
    // Once Kid itself is removed, the root id remains but the chart draws nothing.
    reg.RemoveSim(kid);
    EXPECT_TRUE(ChartTexts(tree, reg).empty());
    // With Kid gone from the registry, Papa is the deepest Sim left.
    EXPECT_EQ(tree.FindDeepestSim(reg), dad->id);
    reg.Clear();
    // Clearing the registry leaves no deepest Sim.
    EXPECT_EQ(tree.FindDeepestSim(reg), -1);
}

}  // namespace
