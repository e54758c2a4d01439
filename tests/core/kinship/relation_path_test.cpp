// The line of descent drawn in the Relationship window.
#include <gtest/gtest.h>

#include "kinship/RelationPath.h"
#include "model/ModelFixture.h"

namespace {

// Builds one family in which Gran is the mother of Mae and Ada, and Mae and Ada are the mothers of
// Ann and Cal. Eve and Fay have no Sim parent at all.
class RelationPathTest : public ModelTest {
protected:
    Family* smith = nullptr;
    Sim *gran = nullptr, *mae = nullptr, *ada = nullptr, *ann = nullptr, *cal = nullptr, *eve = nullptr, *fay = nullptr;
    void SetUp() override {
        smith = MakeFamily("Smith");
        gran = MakeSim(smith, "Gran");
        mae = MakeSim(smith, "Mae");
        ada = MakeSim(smith, "Ada");
        ann = MakeSim(smith, "Ann");
        cal = MakeSim(smith, "Cal", 64, true);
        eve = MakeSim(smith, "Eve");
        fay = MakeSim(smith, "Fay");
        mae->mom.SetSim(gran->id);
        ada->mom.SetSim(gran->id);
        ann->mom.SetSim(mae->id);
        cal->mom.SetSim(ada->id);
        eve->mom.SetName("Ruth Calloway");  // sisters through a mother known only by name
        fay->mom.SetName("Ruth Calloway");
    }
    // Joins the names with " > ". An empty list gives "", which is how the cases below say that a
    // side has no steps, as when Mae is herself the ancestor of Ann.
    std::string Names(const std::vector<KinPerson>& people) const {
        std::string out;
        for (const KinPerson& person : people) out += (out.empty() ? "" : " > ") + KinPersonName(reg, person);
        return out;
    }
};

TEST_F(RelationPathTest, EachLineRunsFromTheCommonAncestorDownToItsSim) {
    const struct {
        Sim* a;
        Sim* b;
        const char* ancestor;
        const char* toA;
        const char* toB;
    } cases[] = {
        {ann, cal, "Gran Smith", "Mae Smith > Ann Smith", "Ada Smith > Cal Smith"},  // first cousins
        {mae, ann, "Mae Smith", "", "Ann Smith"},                                    // her daughter
        {ann, gran, "Gran Smith", "Mae Smith > Ann Smith", ""},                      // her grandmother
        {eve, fay, "Ruth Calloway", "Eve Smith", "Fay Smith"},
    };
    for (const auto& c : cases) {
        // ASSERT inside the loop stops the test at the first pair with no path. The pair's first
        // names are streamed so the failing case can be identified.
        const std::optional<RelationPath> path = ClosestBloodPath(reg, *c.a, *c.b);
        ASSERT_TRUE(path.has_value()) << c.a->firstName << " / " << c.b->firstName;
        EXPECT_EQ(KinPersonName(reg, path->ancestor), c.ancestor);
        // Each line starts below the ancestor and ends at the Sim. For Ann and Cal, downToA is Mae
        // then Ann.
        EXPECT_EQ(Names(path->downToA), c.toA);
        EXPECT_EQ(Names(path->downToB), c.toB);
    }
    // Ann and Eve share no ancestor, so there is no path.
    EXPECT_FALSE(ClosestBloodPath(reg, *ann, *eve).has_value());  // not related
    EXPECT_FALSE(ClosestBloodPath(reg, *ann, *ann).has_value());
    // A loop in a damaged file: still an answer, and an end.
    gran->mom.SetSim(ann->id);
    // Ann's mother is Mae and Mae's mother is Gran, so this makes Ann an ancestor of herself. The
    // test only asks that the search returns and still finds a path.
    EXPECT_TRUE(ClosestBloodPath(reg, *ann, *cal).has_value());
}

TEST_F(RelationPathTest, TheChartPutsTheAncestorAboveTwoLinesThatNeverOverlap) {
    // With 100, 20 and 10 as box width, height and gap, two columns give 100+10+100 = 210 wide and
    // three rows give 3×20+2×10 = 80 high.
    const PathChart cousins = LayOutPath(reg, *ClosestBloodPath(reg, *ann, *cal), 100, 20, 10);
    // The five boxes are Gran, Mae, Ann, Ada and Cal. Each box below the ancestor has one line up
    // to the box above it, which makes four lines.
    ASSERT_EQ(cousins.boxes.size(), 5u);
    EXPECT_EQ(cousins.boxes[0].name, "Gran Smith");
    EXPECT_EQ(cousins.lines.size(), 4u);
    EXPECT_EQ(cousins.width, 210);
    EXPECT_EQ(cousins.height, 80);
    for (size_t i = 0; i < cousins.boxes.size(); ++i) {
        const PathChart::Box& one = cousins.boxes[i];
        // Only the two Sims the path was asked about are marked as line ends.
        EXPECT_EQ(one.endOfLine, one.name == "Ann Smith" || one.name == "Cal Smith") << one.name;
        EXPECT_LE(one.x + one.width, cousins.width);
        for (size_t j = i + 1; j < cousins.boxes.size(); ++j) {
            const PathChart::Box& other = cousins.boxes[j];
            // Two boxes are apart when one lies wholly left of, right of, above or below the
            // other. Shared edges count as apart.
            const bool apart = one.x + one.width <= other.x || other.x + other.width <= one.x ||
                               one.y + one.height <= other.y || other.y + other.height <= one.y;
            EXPECT_TRUE(apart) << one.name << " / " << other.name;
        }
    }
    // A grandmother: one column, she and the grandchild at its two ends.
    const PathChart line = LayOutPath(reg, *ClosestBloodPath(reg, *ann, *gran), 100, 20, 10);
    // The boxes are Gran, Mae and Ann. Gran is both the ancestor and Sim B, so the top and bottom
    // boxes are the two ends.
    ASSERT_EQ(line.boxes.size(), 3u);
    EXPECT_EQ(line.width, 100);
    EXPECT_TRUE(line.boxes[0].endOfLine);
    EXPECT_FALSE(line.boxes[1].endOfLine);
    EXPECT_TRUE(line.boxes[2].endOfLine);
}

}  // namespace
