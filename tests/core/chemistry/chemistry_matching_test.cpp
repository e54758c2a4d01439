// Chemistry matching: who may take part, who is proposed, what the results list
// shows, and what accepting a proposal does.
#include "ChemistryFixture.h"
#include "chemistry/ChemistryMatching.h"

namespace {

// Each case starts with a single family named Smith, which every Sim in that case joins.
class ChemistryMatchingTest : public ChemTest {
protected:
    Family* smith = nullptr;
    void SetUp() override { smith = MakeFamily("Smith"); }

    // Builds the results list from the same registry as `GenerateMatchResults`, then reduces each
    // `MatchRow` to its female, male and type text. Cases can then compare the list exactly as it
    // would be shown.
    std::vector<std::tuple<std::string, std::string, std::string>> Shown(const ChemMatchOptions& options = {}) {
        std::vector<std::tuple<std::string, std::string, std::string>> out;
        for (const MatchRow& row : MatchRows(reg, GenerateMatchResults(reg, options)))
            out.emplace_back(row.female, row.male, row.type);
        return out;
    }
};

using Rows = std::vector<std::tuple<std::string, std::string, std::string>>;

// One Sim is reused, and each case overwrites both its status and its townie flag. With default
// options, only None and Single non-townies pass. True in the fifth option place admits Married
// and Committed but not MatchedUp. True in the fourth place admits MatchedUp. True in the second
// place admits a townie.
TEST_F(ChemistryMatchingTest, FilterAdmitsStatusesAndTowniesOnlyWithTheirOptions) {
    Sim* sim = Make(smith, "Ann", false);
    const struct {
        int32_t status;
        bool townie;
        ChemMatchOptions options;
        bool passes;
    } cases[] = {
        {kStatusNone, false, {}, true},
        {kStatusSingle, false, {}, true},
        {kStatusMarried, false, {}, false},
        {kStatusCommitted, false, {}, false},
        {kStatusMatchedUp, false, {}, false},
        {kStatusMarried, false, {2, false, false, false, true}, true},
        {kStatusCommitted, false, {2, false, false, false, true}, true},
        {kStatusMatchedUp, false, {2, false, false, false, true}, false},
        {kStatusMatchedUp, false, {2, false, false, true, false}, true},
        {kStatusSingle, true, {}, false},
        {kStatusSingle, true, {2, true, false, false, false}, true},
    };
    for (const auto& c : cases) {
        // Labels any failure with the case's status and townie flag, because the loop otherwise
        // gives no clue which row failed.
        SCOPED_TRACE(testing::Message() << "status " << c.status << " townie " << c.townie);
        sim->status = c.status;
        sim->townie = c.townie;
        EXPECT_EQ(PassesMatchFilter(*sim, c.options), c.passes);
    }
}

// Ann has entries for Bob (Crush), Cal (Medium) and Dan (High), then a second entry for Bob. The
// result for Ann must name Dan at High, so neither the Crush nor the raw value 3 outranks High.
TEST_F(ChemistryMatchingTest, HighestTypeFirstAndEarliestAmongEqualAndNeverCrush) {
    Sim* ann = Make(smith, "Ann", false);
    Sim* bob = Make(smith, "Bob", true);
    Sim* cal = Make(smith, "Cal", true);
    Sim* dan = Make(smith, "Dan", true);
    Chem(ann, bob, kChemistryCrush);
    Chem(ann, cal, kChemistryMedium);
    Chem(ann, dan, kChemistryHigh);
    Chem(ann, bob, 3);  // an older file's "Crush or Love"
    std::vector<MatchResult> results = GenerateMatchResults(reg, {});
    // One result per Sim, in the order the Sims were made, including the three men who have no
    // entries of their own.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].simId, ann->id);
    EXPECT_EQ(results[0].partnerId, dan->id);
    EXPECT_EQ(results[0].value, kChemistryHigh);

    // Equal types: the earliest wins.
    Sim* eve = Make(smith, "Eve", false);
    Chem(eve, cal, kChemistryMedium);
    Chem(eve, bob, kChemistryMedium);
    results = GenerateMatchResults(reg, {});
    // Eve is the fifth Sim made, so her result is at index 4. Her Cal and Bob entries are both
    // Medium, and Cal's came first.
    EXPECT_EQ(results[4].partnerId, cal->id);
}

// Ann's result comes first and takes Bob. Eve's High entry for Bob is then passed over, and she is
// proposed Cal at Medium.
TEST_F(ChemistryMatchingTest, AProposedPartnerIsNotProposedToALaterRow) {
    Sim* ann = Make(smith, "Ann", false);
    Sim* eve = Make(smith, "Eve", false);
    Sim* bob = Make(smith, "Bob", true);
    Sim* cal = Make(smith, "Cal", true);
    Chem(ann, bob, kChemistryMedium);
    Chem(eve, bob, kChemistryHigh);
    Chem(eve, cal, kChemistryMedium);
    // A duplicate entry of the row's own proposal does not raise its type.
    Chem(ann, bob, kChemistryHigh);
    const std::vector<MatchResult> results = GenerateMatchResults(reg, {});
    EXPECT_EQ(results[0].partnerId, bob->id);
    // Medium, not High: Ann's first entry for Bob sets the type, and the later High entry for Bob
    // is ignored.
    EXPECT_EQ(results[0].value, kChemistryMedium);
    EXPECT_EQ(results[1].partnerId, cal->id);
}

TEST_F(ChemistryMatchingTest, SelfEntriesAndEntriesOfGoneSimsAreNeverProposals) {
    Sim* ann = Make(smith, "Ann", false);
    Sim* bob = Make(smith, "Bob", true);
    Chem(ann, ann, kChemistryHigh);  // a hand-edited file
    Chem(ann, bob, kChemistryMedium);
    // Id 9999 names no Sim in the registry. The entry is appended to the list directly rather than
    // through `AddChemistry`.
    ann->chemistry.Append(9999, kChemistryHigh);
    const std::vector<MatchResult> results = GenerateMatchResults(reg, {});
    EXPECT_EQ(results[0].partnerId, bob->id);
    EXPECT_EQ(results[0].value, kChemistryMedium);

    // Bob is the second Sim made, so his result is at index 1.
    bob->chemistry.Append(bob->id, kChemistryHigh);
    const std::vector<MatchResult> again = GenerateMatchResults(reg, {});
    EXPECT_EQ(again[1].partnerId, -1) << "Bob is only Ann's proposal and his own";
    // And a result that names its own Sim is never a valid match.
    EXPECT_FALSE(IsValidMatch(reg, {ann->id, ann->id, 1}));
    EXPECT_FALSE(AcceptMatchResult(reg, {ann->id, ann->id, 1}));
    // The refused accept left Ann single and without a partner.
    EXPECT_EQ(ann->status, kStatusSingle);
    EXPECT_EQ(ann->partnerId, -1);
}

// Old is an Adult while Ann is not, Tow is a townie and Wed is married. With default options none
// of the three is proposed. Each option set admits just the one partner it allows.
TEST_F(ChemistryMatchingTest, LifeStageTownieAndStatusFiltersApplyToPartnersToo) {
    Sim* ann = Make(smith, "Ann", false);
    Sim* old = Make(smith, "Old", true, kLifeStageAdult);
    Sim* tow = Make(smith, "Tow", true);
    Sim* wed = Make(smith, "Wed", true);
    tow->townie = true;
    wed->status = kStatusMarried;
    Chem(ann, old, kChemistryHigh);
    Chem(ann, tow, kChemistryHigh);
    Chem(ann, wed, kChemistryHigh);
    EXPECT_EQ(GenerateMatchResults(reg, {})[0].partnerId, -1);
    EXPECT_EQ(GenerateMatchResults(reg, {2, true, false, false, false})[0].partnerId, tow->id);
    EXPECT_EQ(GenerateMatchResults(reg, {2, false, false, false, true})[0].partnerId, wed->id);
    // Different ages: the Adult is proposed to the Teen and then to no later Teen.
    Sim* zoe = Make(smith, "Zoe", false);
    Chem(zoe, old, kChemistryHigh);
    // True in the third option place lets a different life stage through. Ann, met first, takes
    // Old, so Zoe's row proposes nobody.
    const std::vector<MatchResult> results = GenerateMatchResults(reg, {2, false, true, false, false});
    EXPECT_EQ(results[0].partnerId, old->id);
    EXPECT_EQ(results.back().simId, zoe->id);
    EXPECT_EQ(results.back().partnerId, -1);
    // Married Sims have rows of their own only with the option.
    EXPECT_EQ(GenerateMatchResults(reg, {}).size(), 2u);  // Ann and Zoe: Tow is a Townie, Wed married
}

// Bob proposes Cat, so the row puts Cat in the Female column with Bob opposite. Dan's only entry
// is a Crush, so he is listed opposite "NONE" with an empty type, as is Eli, who has no entries.
TEST_F(ChemistryMatchingTest, RowsListEachFemaleNameOnceAndCrushOnlySimsOppositeNone) {
    Sim* ann = Make(smith, "Ann", false);
    Sim* bob = Make(smith, "Bob", true);
    Sim* cat = Make(smith, "Cat", false);
    Sim* dan = Make(smith, "Dan", true);
    Make(smith, "Eli", true);
    Chem(ann, bob, kChemistryHigh);
    Chem(bob, cat, kChemistryHigh);
    Chem(bob, ann, kChemistryMedium);
    Chem(cat, bob, kChemistryHigh);
    Chem(dan, ann, kChemistryCrush);
    // Ann proposes Bob; Bob proposes Cat (listed as Cat with Bob); Cat's own row
    // (Bob is taken) would repeat "Cat Smith"; Dan has only a crush; Eli nothing.
    EXPECT_EQ(Shown(), (Rows{{"Ann Smith", "Bob Smith", "High"},
                              {"Cat Smith", "Bob Smith", "High"},
                              {"NONE", "Dan Smith", ""},
                              {"NONE", "Eli Smith", ""}}));
}

TEST_F(ChemistryMatchingTest, AMutualPairIsListedOnceAndNoneRowsOfAFemaleColumnNameAreDropped) {
    Sim* ann = Make(smith, "Ann", false);
    Sim* bob = Make(smith, "Bob", true);
    // `AddChemistry` is called with its last argument true. The expected list holds the pair once,
    // not once per Sim.
    ann->AddChemistry(reg, bob->id, kChemistryHigh, true);
    EXPECT_EQ(Shown(), (Rows{{"Ann Smith", "Bob Smith", "High"}}));
    // Two men: the partner of a man stands in the "Female" column; its own
    // row opposite "NONE" repeats that name (case ignored) and is left out.
    Family* jones = MakeFamily("jones");
    Sim* cy = Make(jones, "Cy", true);
    Sim* al = Make(jones, "al", true);
    // "Al jones" equals "al jones" when case is ignored, so Al's own "NONE" row is dropped along
    // with al's.
    Make(jones, "Al", true);
    Chem(cy, al, kChemistryMedium);
    EXPECT_EQ(Shown(), (Rows{{"Ann Smith", "Bob Smith", "High"}, {"al jones", "Cy jones", "Medium"}}));
}

// All four are adults. Ann is married to Xav and Bob is committed to Yva. Accepting Ann with Bob
// must clear both former partners to Single with no link, then make Ann and Bob MatchedUp and
// linked to each other.
TEST_F(ChemistryMatchingTest, AcceptingFreesBothFormerPartnersAndMatchesTheTwo) {
    Sim* ann = Make(smith, "Ann", false, kLifeStageAdult);
    Sim* bob = Make(smith, "Bob", true, kLifeStageAdult);
    Sim* xav = Make(smith, "Xav", true, kLifeStageAdult);
    Sim* yva = Make(smith, "Yva", false, kLifeStageAdult);
    Partners(ann, xav, kStatusMarried);
    Partners(bob, yva, kStatusCommitted);
    ASSERT_TRUE(AcceptMatchResult(reg, {ann->id, bob->id, kChemistryHigh}));
    for (const Sim* freed : {xav, yva}) {
        EXPECT_EQ(freed->status, kStatusSingle);
        EXPECT_EQ(freed->partnerId, -1);
    }
    EXPECT_EQ(ann->status, kStatusMatchedUp);
    EXPECT_EQ(bob->status, kStatusMatchedUp);
    EXPECT_EQ(ann->partnerId, bob->id);
    EXPECT_EQ(bob->partnerId, ann->id);
}

// Bob's link to Di is not returned, since Di names Cy. Accepting Ann with Bob, even at value 0,
// must leave the Cy–Di pair and its Committed status untouched.
TEST_F(ChemistryMatchingTest, AcceptingLeavesAThirdPairAloneWhenALinkWasOneSided) {
    Sim* ann = Make(smith, "Ann", false);
    Sim* bob = Make(smith, "Bob", true);
    Sim* cy = Make(smith, "Cy", true);
    Sim* di = Make(smith, "Di", false);
    Partners(cy, di, kStatusCommitted);
    bob->partnerId = di->id;  // one-sided: Di is Cy's
    ASSERT_TRUE(AcceptMatchResult(reg, {ann->id, bob->id, 0}));
    EXPECT_EQ(di->partnerId, cy->id);
    EXPECT_EQ(cy->partnerId, di->id);
    EXPECT_EQ(di->status, kStatusCommitted);
}

// Ann is committed to Xav, so only the option set with true in the fifth place lets her take part.
// Once Bob is removed, the stored result is invalid, and accepting it must leave the Ann–Xav link
// whole.
TEST_F(ChemistryMatchingTest, AProposalWhosePartnerIsGoneChangesNothing) {
    Sim* ann = Make(smith, "Ann", false);
    Sim* bob = Make(smith, "Bob", true);
    Sim* xav = Make(smith, "Xav", true);
    Partners(ann, xav, kStatusCommitted);
    ann->AddChemistry(reg, bob->id, kChemistryHigh, true);
    const std::vector<MatchResult> results = GenerateMatchResults(reg, {2, false, false, false, true});
    ASSERT_EQ(results[0].partnerId, bob->id);
    ASSERT_TRUE(reg.RemoveSim(bob));
    EXPECT_FALSE(IsValidMatch(reg, results[0]));
    EXPECT_FALSE(AcceptMatchResult(reg, results[0]));
    EXPECT_EQ(ann->status, kStatusCommitted);
    EXPECT_EQ(ann->partnerId, xav->id);
    EXPECT_EQ(xav->partnerId, ann->id);
    // A result with no partner (-1) is refused as well.
    EXPECT_FALSE(AcceptMatchResult(reg, {ann->id, -1, -1}));
}

}  // namespace
