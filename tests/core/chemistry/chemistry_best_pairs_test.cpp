// "Best pairs overall" against an exhaustive search, the maximum-weight matching
// on its own, and "Leave out relatives" in both orders.
#include <map>
#include <random>
#include <set>
#include <utility>

#include "ChemistryFixture.h"
#include "chemistry/ChemistryMatching.h"
#include "chemistry/WeightedMatching.h"
#include "model/Family.h"
#include "model/Sim.h"

namespace {

// The pairs of a result list, each once, with its type; fails when a row's
// partner is a row proposing someone else, or a Sim is in two pairs.
std::map<std::pair<int32_t, int32_t>, int32_t> PairsOf(const std::vector<MatchResult>& results) {
    // Maps each Sim to the partner its own row proposes, so every pair can be checked from both
    // sides.
    std::map<int32_t, int32_t> proposal;
    for (const MatchResult& r : results) proposal[r.simId] = r.partnerId;
    std::map<std::pair<int32_t, int32_t>, int32_t> pairs;
    std::map<int32_t, int> uses;
    for (const MatchResult& r : results) {
        // Rows with a negative partner are unmatched Sims and form no pair.
        if (r.partnerId < 0) continue;
        auto back = proposal.find(r.partnerId);
        // A partner that has a row of its own must propose back; a partner without a row is not
        // checked.
        if (back != proposal.end()) EXPECT_EQ(back->second, r.simId) << "row " << r.simId;
        const auto key = std::minmax(r.simId, r.partnerId);
        // minmax gives both rows of a pair the same key, so emplace succeeds once and each Sim is
        // counted once per pair; the type kept is the first row's.
        if (pairs.emplace(std::make_pair(key.first, key.second), r.value).second) {
            ++uses[r.simId];
            ++uses[r.partnerId];
        }
    }
    // A count above one means a Sim sits in two different pairs, which a matching never allows.
    for (const auto& [id, n] : uses) EXPECT_EQ(n, 1) << "Sim " << id << " in " << n << " pairs";
    return pairs;
}

// (High pairs, Medium pairs) of the best matching, by trying every matching.
std::pair<int, int> BestByExhaustiveSearch(const std::vector<std::tuple<int, int, int32_t>>& edges, size_t from,
                                           std::set<int>& used) {
    if (from == edges.size()) return {0, 0};
    // Each edge is either skipped or, when both ends are still free, taken, so every matching of
    // the edge list is visited.
    std::pair<int, int> best = BestByExhaustiveSearch(edges, from + 1, used);  // edge left out
    const auto& [u, v, type] = edges[from];
    if (!used.count(u) && !used.count(v)) {
        used.insert(u);
        used.insert(v);
        std::pair<int, int> with = BestByExhaustiveSearch(edges, from + 1, used);
        used.erase(u);
        used.erase(v);
        (type == kChemistryHigh ? with.first : with.second) += 1;
        // Pairs compare the High count first and the Medium count second, so one more High pair
        // beats any number of Medium ones: (1, 0) beats (0, 2).
        best = std::max(best, with);
    }
    return best;
}

class BestPairsTest : public ChemTest {};

TEST_F(BestPairsTest, EqualsAnExhaustiveSearchOnGeneratedNeighborhoods) {
    // A fixed seed makes every round repeatable, so a failing round number can be rerun.
    std::mt19937 random(20261213);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        reg.Clear();
        Family* family = MakeFamily("Round");
        // Two to ten Sims per round keeps the exhaustive search small.
        const int simCount = 2 + static_cast<int>(random() % 9);
        std::vector<Sim*> sims;
        for (int i = 0; i < simCount; ++i) sims.push_back(Make(family, "S" + std::to_string(i), random() % 2 == 0));
        // Entries one way or both, of any type (Crush or Love never pairs), and
        // a Townie now and then (left out with the default options).
        std::map<std::pair<int, int>, int32_t> best;  // what the search may pair
        for (int i = 0; i < simCount; ++i)
            for (int j = 0; j < simCount; ++j) {
                // Each ordered pair gets an entry with chance one in three, so some links are
                // one-sided and some go both ways.
                if (i == j || random() % 3 != 0) continue;
                const int32_t type = static_cast<int32_t>(random() % 3);
                Chem(sims[i], sims[j], type);
            }
        for (Sim* sim : sims) sim->townie = random() % 7 == 0;
        for (int i = 0; i < simCount; ++i)
            for (const ChemistryEntry& e : sims[i]->chemistry) {
                // Only Medium and High entries can pair; an entry in either direction is enough,
                // and a pair with entries both ways keeps the larger type.
                if (e.type != kChemistryMedium && e.type != kChemistryHigh) continue;
                int j = 0;
                while (sims[j]->id != e.simId) ++j;
                // A Townie at either end drops the edge, as the default options leave Townies out.
                if (sims[i]->townie || sims[j]->townie) continue;
                auto [it, added] = best.try_emplace(std::minmax(i, j), e.type);
                if (!added) it->second = std::max(it->second, e.type);
            }
        std::vector<std::tuple<int, int, int32_t>> edges;
        for (const auto& [pair, type] : best) edges.emplace_back(pair.first, pair.second, type);
        std::set<int> used;
        const std::pair<int, int> expected = BestByExhaustiveSearch(edges, 0, used);

        ChemMatchOptions options;
        options.bestPairs = true;
        std::pair<int, int> found{0, 0};
        // Every pair found must be an edge of the search's graph with its best type, and the High
        // and Medium counts must equal the search's optimum.
        for (const auto& [pair, type] : PairsOf(GenerateMatchResults(reg, options))) {
            const Sim* a = reg.FindSim(pair.first);
            const Sim* b = reg.FindSim(pair.second);
            EXPECT_FALSE(a->townie || b->townie);
            int ia = 0, ib = 0;
            while (sims[ia] != a) ++ia;
            while (sims[ib] != b) ++ib;
            auto edge = best.find(std::minmax(ia, ib));
            ASSERT_NE(edge, best.end()) << "a pair without chemistry";
            EXPECT_EQ(edge->second, type);
            (type == kChemistryHigh ? found.first : found.second) += 1;
        }
        EXPECT_EQ(found, expected);
    }
}

TEST_F(BestPairsTest, HighPairsWinOverTheFirstComeOrder) {
    Family* family = MakeFamily("Moss");
    Sim* lucian = Make(family, "Lucian", true);
    Sim* iris = Make(family, "Iris", false);
    Sim* paul = Make(family, "Paul", true);
    Chem(lucian, iris, kChemistryMedium);
    Chem(iris, paul, kChemistryHigh);
    Chem(paul, iris, kChemistryHigh);
    ChemMatchOptions options;
    // First come, Iris takes Lucian, whose Medium entry was made first, though Paul's entry for
    // her is High.
    std::vector<MatchRow> firstCome = MatchRows(reg, GenerateMatchResults(reg, options));
    ASSERT_FALSE(firstCome.empty());
    EXPECT_EQ(firstCome[0].female, "Iris Moss");
    EXPECT_EQ(firstCome[0].male, "Lucian Moss");
    options.bestPairs = true;
    // With bestPairs Iris and Paul form the High pair and Lucian is left with partner -1; the rows
    // follow the order the Sims were made.
    const std::vector<MatchResult> best = GenerateMatchResults(reg, options);
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0].partnerId, -1);  // Lucian
    EXPECT_EQ(best[1].partnerId, paul->id);
    EXPECT_EQ(best[1].value, kChemistryHigh);
    EXPECT_EQ(best[2].partnerId, iris->id);
}

TEST(WeightedMatchingTest, OddCyclesAndWeights) {
    // A triangle of heavy edges with a light tail: the blossom must be shrunk
    // and opened again to take the tail and one heavy edge.
    const std::vector<int> matched =
        MaximumWeightMatching(5, {{0, 1, 10}, {1, 2, 10}, {2, 0, 10}, {2, 3, 9}, {3, 4, 1}});
    // Taking 0-1 and 2-3 gives 10 + 9 = 19, more than any heavy edge with the light tail (11), and
    // two heavy edges always share a vertex.
    int64_t weight = 0;
    const int64_t w[5][5] = {{0, 10, 10, 0, 0}, {10, 0, 10, 0, 0}, {10, 10, 0, 9, 0}, {0, 0, 9, 0, 1}, {0, 0, 0, 1, 0}};
    // Only x < matched[x] adds, so each matched pair counts once.
    for (int x = 0; x < 5; ++x)
        if (matched[x] > x) weight += w[x][matched[x]];
    EXPECT_EQ(weight, 19);
    // Nothing to pair; bad edges are ignored.
    EXPECT_EQ(MaximumWeightMatching(3, {{0, 0, 5}, {0, 7, 5}, {1, 2, 0}}), (std::vector<int>{-1, -1, -1}));
}

TEST_F(BestPairsTest, LeaveOutRelativesDropsCousinsInBothOrders) {
    Family* family = MakeFamily("Reed");
    Sim* gran = Make(family, "Gran", false, kLifeStageElder);
    Sim* mom = Make(family, "Mae", false, kLifeStageAdult);
    Sim* aunt = Make(family, "Ada", false, kLifeStageAdult);
    // Mae and Ada share Gran as mother, so their children Ann and Cal are first cousins.
    mom->mom.SetSim(gran->id);
    aunt->mom.SetSim(gran->id);
    Sim* ann = Make(family, "Ann", false);
    Sim* cal = Make(family, "Cal", true);  // Ann's first cousin
    Sim* ben = Make(family, "Ben", true);
    ann->mom.SetSim(mom->id);
    cal->mom.SetSim(aunt->id);
    Chem(ann, cal, kChemistryHigh);
    Chem(ann, ben, kChemistryMedium);
    // Both the first-come and the best-pairs paths must honour leaveOutRelatives, so each runs
    // once.
    for (bool bestPairs : {false, true}) {
        SCOPED_TRACE(bestPairs ? "best pairs" : "first come");
        ChemMatchOptions options;
        options.bestPairs = bestPairs;
        EXPECT_EQ(GenerateMatchResults(reg, options)[0].partnerId, cal->id);
        options.leaveOutRelatives = true;
        // With relatives left out, Cal is dropped and Ann falls back to her Medium entry for Ben.
        EXPECT_EQ(GenerateMatchResults(reg, options)[0].partnerId, ben->id);
    }
}

}  // namespace
