// The statistics of a neighborhood counted on a small neighborhood, and the generation
// depths on damaged parent links.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "careers/CareerDefinition.h"
#include "model/Family.h"
#include "model/ModelFixture.h"
#include "model/Sim.h"
#include "model/Vocabulary.h"
#include "stats/NeighborhoodStats.h"

namespace {

using Bars = std::vector<std::pair<std::string, size_t>>;

Bars BarsOf(const StatChart& chart) {
    Bars bars;
    for (const StatBar& bar : chart.bars) bars.emplace_back(bar.label, bar.count);
    return bars;
}

const StatChart* FindChart(const NeighborhoodStats& stats, const std::string& key) {
    for (const StatChart& chart : stats.charts)
        if (chart.key == key) return &chart;
    return nullptr;
}

class StatsTest : public ModelTest {
protected:
    CareerDefinition medicine{"Medicine", 1};
    CareerDefinition science{"Science", 2};

    Sim* Person(Family* family, const std::string& first, int32_t sign, bool male, int32_t stage) {
        Sim* sim = MakeSim(family, first, sign, male);
        sim->career.lifeStage = stage;
        return sim;
    }
    static void Career(Sim* sim, const CareerDefinition& def, int16_t level) {
        sim->career.definition = &def;
        sim->career.careerCode = def.enumValue;
        sim->career.level = level;
    }

    // Lee: two married adults in careers, their Child, a Teen employee, an Elder
    // Vampire with an unknown aspiration; Park: a homeless Townie at college; Moe: one
    // adult without a sign, unemployed.
    void BuildNeighborhood() {
        Family* lee = MakeFamily("Lee");
        Sim* ann = Person(lee, "Ann", 64, false, kLifeStageAdult);
        Sim* bob = Person(lee, "Bob", 8, true, kLifeStageAdult);
        Sim* dot = Person(lee, "Dot", 64, false, kLifeStageChild);
        Sim* eve = Person(lee, "Eve", 1, false, kLifeStageTeen);
        Sim* gus = Person(lee, "Gus", 1, true, kLifeStageElder);
        ann->SetPartner(reg, kStatusMarried, bob->id);
        Career(ann, medicine, 3);
        Career(bob, medicine, 10);
        Career(gus, science, 12);
        eve->career.careerCode = kCareerEmployee;
        ann->aspiration = 2;
        bob->aspiration = 5;
        dot->aspiration = 0;
        eve->aspiration = 2;
        gus->aspiration = 42;
        gus->vampire = true;
        ann->degree = 7;
        dot->mom.SetSim(ann->id);
        dot->dad.SetSim(bob->id);
        ann->mom.SetName("Old Mary");
        Family* park = MakeFamily("Park");
        Sim* cid = Person(park, "Cid", 4, true, kLifeStageTeen);
        cid->townie = true;
        cid->atCollege = true;
        cid->degree = 7;
        reg.SetHomeless(park, true);
        Family* moe = MakeFamily("Moe");
        Sim* max = Person(moe, "Max", 0, true, kLifeStageAdult);
        max->career.careerCode = kCareerUnemployed;
    }
};

TEST_F(StatsTest, EveryChartCountsTheMembersOfEveryFamily) {
    BuildNeighborhood();
    const NeighborhoodStats stats = ComputeNeighborhoodStats(reg);
    EXPECT_EQ(stats.families, 2u);
    EXPECT_EQ(stats.homelessFamilies, 1u);
    EXPECT_EQ(stats.sims, 6u);
    EXPECT_EQ(stats.homelessSims, 1u);

    const std::string none = AspirationText(0);
    const struct {
        std::string key;
        Bars bars;
        size_t total;
    } cases[] = {
        {"life-stage",
         {{LifeStageText(kLifeStageChild), 1}, {LifeStageText(kLifeStageTeen), 2}, {LifeStageText(kLifeStageAdult), 3},
          {LifeStageText(kLifeStageElder), 1}},
         7},
        {"gender", {{GenderText(0), 4}, {GenderText(1), 3}}, 7},
        {"aspiration",
         {{AspirationText(0), 3}, {AspirationText(1), 0}, {AspirationText(2), 2}, {AspirationText(3), 0},
          {AspirationText(4), 0}, {AspirationText(5), 1}, {AspirationText(6), 0}, {"Unknown", 1}},
         7},
        // The largest first, names in order among equals; Children and Teens who are
        // not employees are at school.
        {"career", {{"Medicine", 2}, {"School", 2}, {"Employee", 1}, {"Science", 1}, {"Unemployed", 1}}, 7},
        {"career-level",
         {{"Levels 1-3", 1}, {"Levels 4-6", 0}, {"Levels 7-9", 0}, {"Level 10", 1}, {"Part-time levels", 1}},
         3},
        {"relationship",
         {{StatusText(0), 0}, {StatusText(1), 2}, {StatusText(2), 0}, {StatusText(3), 5}, {StatusText(4), 0}},
         7},
        {"groups", {{"Townie", 1}, {"Vampire", 1}, {"At College", 1}}, 7},
        // Only families with a home.
        {"family-size", {{"1", 1}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 1}}, 2},
        // Dot has two parents without recorded parents of their own above Ann's
        // typed-in mother: two generations through Ann.
        {"generations", {{"0", 5}, {"1", 1}, {"2", 1}}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const StatChart* chart = FindChart(stats, c.key);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(BarsOf(*chart), c.bars);
        EXPECT_EQ(chart->total, c.total);
    }
    const StatChart* signs = FindChart(stats, "sign");
    ASSERT_NE(signs, nullptr);
    ASSERT_EQ(signs->bars.size(), 13u);  // twelve signs and Max without one
    EXPECT_EQ(signs->bars[6].count, 2u);  // code 64
    EXPECT_EQ(signs->bars[0].count, 2u);  // code 1
    EXPECT_EQ(signs->bars.back().label, "No sign");
    EXPECT_EQ(signs->bars.back().count, 1u);
    const StatChart* degrees = FindChart(stats, "degree");
    ASSERT_NE(degrees, nullptr);
    EXPECT_EQ(degrees->bars[7].count, 2u);
    EXPECT_EQ(degrees->bars[0].count, 5u);
}

TEST_F(StatsTest, AnEmptyNeighborhoodCountsNothing) {
    const NeighborhoodStats stats = ComputeNeighborhoodStats(reg);
    EXPECT_EQ(stats.families + stats.homelessFamilies + stats.sims + stats.homelessSims, 0u);
    for (const StatChart& chart : stats.charts) {
        EXPECT_EQ(chart.total, 0u) << chart.key;
        for (const StatBar& bar : chart.bars) EXPECT_EQ(bar.count, 0u) << chart.key;
    }
    EXPECT_EQ(StatChartTable(stats.charts[0]).rows[0][2], "0.0%");
}

TEST_F(StatsTest, LargeFamiliesAndDeepLinesShareALastBar) {
    Family* big = MakeFamily("Big");
    Sim* previous = nullptr;
    for (int i = 0; i < 14; ++i) {
        Sim* sim = MakeSim(big, "S" + std::to_string(i));
        if (previous != nullptr) sim->mom.SetSim(previous->id);
        previous = sim;
    }
    const NeighborhoodStats stats = ComputeNeighborhoodStats(reg);
    const Bars sizes = BarsOf(*FindChart(stats, "family-size"));
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), (std::pair<std::string, size_t>{"More than 10", 1}));
    const Bars depths = BarsOf(*FindChart(stats, "generations"));
    ASSERT_EQ(depths.size(), 12u);  // 0 .. 10, then the rest
    EXPECT_EQ(depths.back(), (std::pair<std::string, size_t>{"More than 10", 3}));
}

TEST_F(StatsTest, GenerationDepthsSurviveCyclesAndMissingParents) {
    Family* f = MakeFamily("F");
    Sim* a = MakeSim(f, "A");
    Sim* b = MakeSim(f, "B");
    Sim* c = MakeSim(f, "C");
    Sim* self = MakeSim(f, "Self");
    Sim* lost = MakeSim(f, "Lost");
    Sim* child = MakeSim(f, "Child");
    // A and B are each other's mother: a damaged file. C's mother is A.
    a->mom.SetSim(b->id);
    b->mom.SetSim(a->id);
    c->mom.SetSim(a->id);
    self->dad.SetSim(self->id);
    lost->mom.SetSim(9999);  // a Sim that is gone
    child->mom.SetSim(c->id);
    child->dad.SetName("Typed Dad");
    const std::vector<int> depths = GenerationDepths(reg);
    ASSERT_EQ(depths.size(), 6u);
    // A walks up to B, which comes back to A: B counts once above A.
    EXPECT_EQ(depths[0], 2);
    EXPECT_EQ(depths[1], 1);
    EXPECT_EQ(depths[2], 3);
    EXPECT_EQ(depths[3], 1);
    EXPECT_EQ(depths[4], 0);
    EXPECT_EQ(depths[5], 4);
}

TEST_F(StatsTest, AChainOfManyGenerationsIsWalkedWithoutRecursion) {
    // Each Sim is the mother of the one made before it, so the walk, which starts at the
    // first Sim, climbs the whole chain at once.
    Family* f = MakeFamily("Line");
    Sim* previous = nullptr;
    constexpr int kGenerations = 100000;
    for (int i = 0; i < kGenerations; ++i) {
        Sim* sim = reg.AddSim(reg.NewSim("G" + std::to_string(i), "Line", 64, false), false, f);
        if (previous != nullptr) previous->mom.SetSim(sim->id);
        previous = sim;
    }
    const std::vector<int> depths = GenerationDepths(reg);
    EXPECT_EQ(depths.front(), kGenerations - 1);
    EXPECT_EQ(depths.back(), 0);
}

TEST_F(StatsTest, TablesGiveCountAndShare) {
    BuildNeighborhood();
    const NeighborhoodStats stats = ComputeNeighborhoodStats(reg);
    const TableText table = StatChartTable(*FindChart(stats, "gender"));
    EXPECT_EQ(table.header, (std::vector<std::string>{"Gender", "Number", "Share"}));
    EXPECT_EQ(table.rows, (std::vector<std::vector<std::string>>{{GenderText(0), "4", "57.1%"},
                                                                 {GenderText(1), "3", "42.9%"}}));
    const TableText overview = StatsOverviewTable(stats);
    ASSERT_EQ(overview.rows.size(), 4u);
    EXPECT_EQ(overview.rows[1], (std::vector<std::string>{"Homeless families", "1"}));
}

}  // namespace
