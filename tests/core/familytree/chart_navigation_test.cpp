// Moving about a chart with the arrow keys, finding names in it, and the roots visited.
#include "familytree/ChartNavigation.h"
#include "familytree/TreeFixture.h"

namespace {

class ChartNavigationTest : public TreeTest {
protected:
    // Gran over Mom; Mom and Dad over Kid; Dad is Mom's partner; Kid has a child Tot.
    void SetUp() override {
        Family* lee = MakeFamily("Lee");
        gran = MakeSim(lee, "Gran");
        mom = MakeSim(lee, "Mom");
        dad = MakeSim(lee, "Dad", 64, true);
        kid = MakeSim(lee, "Kid");
        tot = MakeSim(lee, "Tot");
        Parents(mom, gran, nullptr);
        Parents(kid, mom, dad);
        Parents(tot, kid, nullptr);
        mom->SetPartner(reg, 1, dad->id);
    }
    ChartLayout Lay(int32_t root, ChartKind kind, ChartOrientation orientation) {
        tree = Built();
        tree.SetRoot(root);
        RecordingPainter measure;
        return LayOutChart(tree, reg, measure, kind, orientation);
    }
    int32_t SimOf(const ChartLayout& layout, int box) {
        return box < 0 ? -1 : layout.boxes[static_cast<size_t>(box)].simId;
    }
    FamilyTree tree;
    Sim *gran, *mom, *dad, *kid, *tot;
};

TEST_F(ChartNavigationTest, ArrowsMoveBetweenParentChildAndPartnerInEveryOrientation) {
    struct Step {
        ChartOrientation orientation;
        Sim* from;
        ChartDirection direction;
        Sim* to;
    };
    const ChartDirection older = ChartDirection::Up, younger = ChartDirection::Down;
    // The hourglass of Mom: Gran above, Dad beside, Kid and Tot below.
    const ChartLayout upright = Lay(mom->id, ChartKind::Hourglass, ChartOrientation::Upright);
    const ChartLayout sideways = Lay(mom->id, ChartKind::Hourglass, ChartOrientation::Sideways);
    const Step steps[] = {
        {ChartOrientation::Upright, mom, older, gran},
        {ChartOrientation::Upright, gran, younger, mom},
        {ChartOrientation::Upright, mom, younger, kid},
        {ChartOrientation::Upright, kid, younger, tot},
        {ChartOrientation::Upright, tot, older, kid},
        {ChartOrientation::Upright, mom, ChartDirection::Right, dad},
        {ChartOrientation::Upright, dad, ChartDirection::Left, mom},
        {ChartOrientation::Sideways, mom, ChartDirection::Left, gran},
        {ChartOrientation::Sideways, mom, ChartDirection::Right, kid},
        {ChartOrientation::Sideways, kid, ChartDirection::Right, tot},
        {ChartOrientation::Sideways, mom, ChartDirection::Down, dad},
        {ChartOrientation::Sideways, dad, ChartDirection::Up, mom},
    };
    for (const Step& step : steps) {
        const ChartLayout& layout = step.orientation == ChartOrientation::Upright ? upright : sideways;
        const int from = BoxOfSim(layout, step.from->id);
        ASSERT_GE(from, 0);
        EXPECT_EQ(SimOf(layout, NeighbourBox(layout, from, step.direction)), step.to->id)
            << step.from->firstName << " to " << step.to->firstName;
    }
    // Nothing above the oldest and nothing for a box that is not there.
    EXPECT_EQ(NeighbourBox(upright, BoxOfSim(upright, gran->id), older), -1);
    EXPECT_EQ(NeighbourBox(upright, -1, older), -1);
    EXPECT_EQ(NeighbourBox(upright, 99, older), -1);

    // In a fan the root's parents are above it, and Gran, on the outside of Mom's
    // segment, goes back in to her.
    const ChartLayout fan = Lay(kid->id, ChartKind::Fan, ChartOrientation::Upright);
    const int32_t up = SimOf(fan, NeighbourBox(fan, BoxOfSim(fan, kid->id), ChartDirection::Up));
    EXPECT_TRUE(up == mom->id || up == dad->id) << up;
    EXPECT_EQ(SimOf(fan, NeighbourBox(fan, BoxOfSim(fan, mom->id), ChartDirection::Right)), dad->id);
}

TEST_F(ChartNavigationTest, FindGoesToTheNextNameHoldingTheTextAndWrapsRound) {
    const ChartLayout layout = Lay(kid->id, ChartKind::Hourglass, ChartOrientation::Upright);
    const int first = FindBox(layout, "o", -1);  // Mom, Tot: the first in the layout's order
    ASSERT_GE(first, 0);
    const int second = FindBox(layout, "O", first);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(FindBox(layout, "o", second), first);
    EXPECT_EQ(FindBox(layout, "gRAN", -1), BoxOfSim(layout, gran->id));
    EXPECT_EQ(FindBox(layout, "Nobody", -1), -1);
    EXPECT_EQ(FindBox(layout, "", -1), -1);
}

TEST(RootHistoryTest, BackAndForwardLikeABrowser) {
    RootHistory history;
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_EQ(history.Back(), -1);
    history.Visit(1);
    history.Visit(2);
    history.Visit(2);  // the same root again is no step
    history.Visit(3);
    EXPECT_EQ(history.Back(), 2);
    EXPECT_EQ(history.Back(), 1);
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_EQ(history.Forward(), 2);
    history.Visit(7);  // the roots ahead are forgotten
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_EQ(history.Back(), 2);
    history.Forget(2);
    EXPECT_EQ(history.Current(), 1);
    EXPECT_EQ(history.Forward(), 7);
    EXPECT_EQ(history.Back(), 1);
}

}  // namespace
