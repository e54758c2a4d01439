// Kinship: the relation terms and the relations found on one family of six
// generations with half-siblings, typed-in parents, married cousins, in-laws,
// steps and damaged links.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "kinship/Kinship.h"
#include "kinship/KinshipTerms.h"
#include "kinship/Relatives.h"
#include "model/Family.h"
#include "model/ModelFixture.h"
#include "model/Sim.h"
#include "model/Vocabulary.h"

namespace {

// up counts generations from the first Sim up to the shared ancestor, and down counts generations
// from there to the relative. When both are at least 2, the cousin degree is the smaller minus one
// and "removed" is their difference. For example, {6, 5} gives 5 − 1 = 4th cousin, once removed.
struct TermCase {
    int up, down;
    bool half, male;
    const char* term;
};

TEST(KinshipTermsTest, WordsForEveryDistance) {
    // Ancestors and descendants get "great-" for up or down of 3 and an ordinal count of greats
    // above that: 4 gives "2nd great-". The words first, second and third are used for cousin
    // degrees 1 to 3 and numerals after that. "half-" only changes siblings, and equal counts of
    // zero give an empty term.
    const std::vector<TermCase> cases = {
        {1, 0, false, false, "mother"},
        {1, 0, false, true, "father"},
        {2, 0, false, false, "grandmother"},
        {3, 0, false, true, "great-grandfather"},
        {4, 0, false, false, "2nd great-grandmother"},
        {5, 0, false, true, "3rd great-grandfather"},
        {14, 0, false, false, "12th great-grandmother"},
        {23, 0, false, false, "21st great-grandmother"},
        {0, 1, false, false, "daughter"},
        {0, 2, false, true, "grandson"},
        {0, 3, false, false, "great-granddaughter"},
        {0, 4, false, true, "2nd great-grandson"},
        {1, 1, false, false, "sister"},
        {1, 1, true, true, "half-brother"},
        {2, 1, false, false, "aunt"},
        {3, 1, false, true, "great-uncle"},
        {4, 1, false, false, "2nd great-aunt"},
        {1, 2, false, true, "nephew"},
        {1, 3, false, false, "great-niece"},
        {1, 5, false, true, "3rd great-nephew"},
        {2, 2, false, false, "first cousin"},
        {2, 2, true, true, "first cousin"},
        {3, 3, false, true, "second cousin"},
        {4, 4, false, false, "third cousin"},
        {5, 5, false, false, "4th cousin"},
        {2, 3, false, false, "first cousin once removed"},
        {4, 2, false, true, "first cousin twice removed"},
        {2, 5, false, false, "first cousin 3 times removed"},
        {6, 5, false, true, "4th cousin once removed"},
        {13, 13, false, true, "12th cousin"},
        {0, 0, false, false, ""},
    };
    for (const TermCase& c : cases)
        EXPECT_EQ(BloodRelationTerm(c.up, c.down, c.half, c.male), c.term) << c.up << "," << c.down;
}

class KinshipTest : public ModelTest {
protected:
    // Sims by first name; every Sim is in one family so full names stay short.
    std::map<std::string, Sim*> s;
    Family* family = nullptr;

    // The family is made on the first call, so every Sim shares the family name Vale. Parents
    // given as Sims are linked by id.
    Sim* Add(const std::string& first, bool male, Sim* mom = nullptr, Sim* dad = nullptr) {
        if (!family) family = MakeFamily("Vale");
        Sim* sim = MakeSim(family, first, 0, male);
        if (mom) sim->mom.SetSim(mom->id);
        if (dad) sim->dad.SetSim(dad->id);
        s[first] = sim;
        return sim;
    }
    void Marry(Sim* x, Sim* y, int32_t status = kStatusMarried) { x->SetPartner(reg, status, y->id); }

    // Six generations below Adam and Eve, with Dora their half-sister through Zoe.
    void SetUp() override {
        Sim* adam = Add("Adam", true);
        Sim* eve = Add("Eve", false);
        Marry(adam, eve);
        Sim* zoe = Add("Zoe", false);
        Sim* bea = Add("Bea", false, eve, adam);
        Sim* carl = Add("Carl", true, eve, adam);
        Sim* dora = Add("Dora", false, zoe, adam);
        Sim* hank = Add("Hank", true);
        Marry(bea, hank, kStatusCommitted);
        Sim* kim = Add("Kim", false);
        Marry(carl, kim);
        Sim* ida = Add("Ida", false, bea, hank);
        Sim* jack = Add("Jack", true, bea, hank);
        Sim* lena = Add("Lena", false, kim, carl);
        Add("Max", true, dora);
        s["Max"]->dad.SetName("Ned Fox");
        Sim* nina = Add("Nina", false, ida);
        Sim* olga = Add("Olga", false, lena);
        Sim* pia = Add("Pia", false, nina);
        Sim* quinn = Add("Quinn", true, olga);
        Sim* rose = Add("Rose", false, pia);
        Sim* ray = Add("Ray", true, nullptr, quinn);
        Add("Sue", false, rose);
        Add("Tom", true, nullptr, ray);
        // First cousins who married, and their son.
        Marry(jack, lena);
        Add("Zed", true, lena, jack);
    }

    // The terms of every relation, in the order FindRelations returns them.
    std::vector<std::string> Terms(const std::string& a, const std::string& b) {
        std::vector<std::string> terms;
        for (const Relation& r : FindRelations(reg, *s.at(a), *s.at(b))) terms.push_back(r.term);
        return terms;
    }
    std::vector<std::string> Through(const std::string& a, const std::string& b, size_t which = 0) {
        std::vector<std::string> names;
        const std::vector<Relation> relations = FindRelations(reg, *s.at(a), *s.at(b));
        // Gives an empty list when there are fewer relations than which asks for.
        if (which < relations.size())
            for (const KinPerson& p : relations[which].through) names.push_back(KinPersonName(reg, p));
        return names;
    }
};

struct PairCase {
    const char* a;
    const char* b;
    std::vector<std::string> terms;  // what B is to A, closest first
};

TEST_F(KinshipTest, EveryKindOfRelationOnOneFamily) {
    // Sue is 6 generations below Adam and Tom is 6 below him as well, so Tom is her 6 − 1 = 5th
    // cousin. Zed's parents Lena and Jack are first cousins, which is why several pairs with Zed
    // have two terms.
    const std::vector<PairCase> cases = {
        {"Ida", "Adam", {"grandfather"}},
        {"Adam", "Ida", {"granddaughter"}},
        {"Nina", "Eve", {"great-grandmother"}},
        {"Pia", "Adam", {"2nd great-grandfather"}},
        {"Rose", "Adam", {"3rd great-grandfather"}},
        {"Adam", "Rose", {"3rd great-granddaughter"}},
        {"Bea", "Carl", {"brother"}},
        {"Bea", "Dora", {"half-sister"}},
        {"Dora", "Carl", {"half-brother"}},
        {"Ida", "Carl", {"uncle"}},
        {"Carl", "Ida", {"niece"}},
        {"Nina", "Carl", {"great-uncle"}},
        {"Pia", "Carl", {"2nd great-uncle"}},
        {"Carl", "Pia", {"2nd great-niece"}},
        {"Ida", "Lena", {"first cousin"}},
        {"Ida", "Max", {"first cousin"}},
        {"Ida", "Olga", {"first cousin once removed"}},
        {"Olga", "Ida", {"first cousin once removed"}},
        {"Ida", "Quinn", {"first cousin twice removed"}},
        {"Ida", "Ray", {"first cousin 3 times removed"}},
        {"Nina", "Olga", {"second cousin"}},
        {"Pia", "Quinn", {"third cousin"}},
        {"Rose", "Quinn", {"third cousin once removed"}},
        {"Rose", "Ray", {"4th cousin"}},
        {"Sue", "Ray", {"4th cousin once removed"}},
        {"Sue", "Tom", {"5th cousin"}},
        // Married cousins: their son is related to each side twice.
        {"Zed", "Lena", {"mother", "first cousin once removed"}},
        {"Zed", "Ida", {"aunt", "first cousin once removed"}},
        {"Zed", "Carl", {"grandfather", "great-uncle"}},
        {"Jack", "Lena", {"first cousin"}},
        {"Adam", "Zed", {"great-grandson"}},
        // Through a partner, only where there is no blood.
        {"Carl", "Kim", {"wife"}},
        {"Bea", "Hank", {"partner"}},
        {"Kim", "Adam", {"father-in-law"}},
        {"Adam", "Kim", {"daughter-in-law"}},
        {"Kim", "Bea", {"sister-in-law"}},
        {"Bea", "Kim", {"sister-in-law"}},
        {"Kim", "Jack", {"son-in-law"}},
        {"Dora", "Eve", {"stepmother"}},
        {"Eve", "Dora", {"stepdaughter"}},
        // Committed is no in-law link; strangers and the Sim itself are no relatives.
        {"Adam", "Hank", {}},
        {"Kim", "Hank", {}},
        {"Zoe", "Kim", {}},
        {"Ida", "Ida", {}},
    };
    for (const PairCase& c : cases) EXPECT_EQ(Terms(c.a, c.b), c.terms) << c.a << " / " << c.b;
}

TEST_F(KinshipTest, NearestCommonAncestorsAreNamed) {
    // Common ancestors are named mother first, as in Eve before Adam. Between Kim and Adam, the
    // Sim named is her husband Carl, through whom the in-law relation runs.
    EXPECT_EQ(Through("Bea", "Carl"), (std::vector<std::string>{"Eve Vale", "Adam Vale"}));
    EXPECT_EQ(Through("Bea", "Dora"), (std::vector<std::string>{"Adam Vale"}));
    EXPECT_EQ(Through("Ida", "Lena"), (std::vector<std::string>{"Eve Vale", "Adam Vale"}));
    // Not the grandparents above them: the parents are nearer.
    EXPECT_EQ(Through("Ida", "Jack"), (std::vector<std::string>{"Bea Vale", "Hank Vale"}));
    EXPECT_EQ(Through("Kim", "Adam"), (std::vector<std::string>{"Carl Vale"}));
    // Carl is Zed's grandfather through Lena and his great-uncle through Jack's line.
    EXPECT_EQ(Through("Zed", "Carl", 1), (std::vector<std::string>{"Eve Vale", "Adam Vale"}));
}

TEST_F(KinshipTest, TypedInParentsJoinByFullName) {
    Sim* uma = Add("Uma", false);
    Sim* val = Add("Val", true);
    Sim* wren = Add("Wren", false);
    // Typed-in parents with identical full names count as one person, so Uma and Val share both
    // parents and Wren shares only the mother.
    uma->mom.SetName("Ruth Calloway");
    uma->dad.SetName("Sam Calloway");
    val->mom.SetName("Ruth Calloway");
    val->dad.SetName("Sam Calloway");
    wren->mom.SetName("Ruth Calloway");
    EXPECT_EQ(Terms("Uma", "Val"), std::vector<std::string>{"brother"});
    EXPECT_EQ(Terms("Uma", "Wren"), std::vector<std::string>{"half-sister"});
    EXPECT_EQ(Through("Val", "Wren"), std::vector<std::string>{"Ruth Calloway"});
    // A name differing in case is another person, as in the GEDCOM export.
    wren->mom.SetName("ruth calloway");
    EXPECT_TRUE(Terms("Uma", "Wren").empty());
}

TEST_F(KinshipTest, AMotherDeletedAndKeptAsANameStillJoinsHerDaughters) {
    Family* calloway = MakeFamily("Calloway");
    Sim* ruth = MakeSim(calloway, "Ruth", 0, false);
    Sim* xena = Add("Xena", false, ruth);
    Sim* yara = Add("Yara", false);
    yara->mom.SetName("Ruth Calloway");
    // Before the removal, Xena's mother is a Sim and Yara's is a name. After RemoveSim, Xena's
    // link keeps the text "Ruth Calloway", built from the first name and the family name, and it
    // then matches Yara's.
    EXPECT_TRUE(Terms("Xena", "Yara").empty());  // a Sim and a typed-in name are two people
    reg.RemoveSim(ruth);
    EXPECT_EQ(xena->mom.name, "Ruth Calloway");
    EXPECT_EQ(Terms("Xena", "Yara"), std::vector<std::string>{"sister"});
}

TEST_F(KinshipTest, LoopsInDamagedLinksEnd) {
    Sim* p = Add("Pat", false);
    Sim* q = Add("Quin", false, p);
    p->mom.SetSim(q->id);  // each the other's mother
    // Pat and Quin are each the other's mother, so the search finds both relations and still ends.
    EXPECT_EQ(Terms("Pat", "Quin"), (std::vector<std::string>{"daughter", "mother"}));
    Sim* self = Add("Selma", false);
    // Selma's link to herself as mother adds nothing, and she is Bea's half-sister through Adam
    // alone.
    self->mom.SetSim(self->id);
    self->dad.SetSim(s["Adam"]->id);
    EXPECT_EQ(Terms("Selma", "Adam"), std::vector<std::string>{"father"});
    EXPECT_EQ(Terms("Selma", "Bea"), std::vector<std::string>{"half-sister"});
    // A long loop: fifty generations each the mother of the next, the last the first's.
    std::vector<Sim*> ring{Add("R0", false)};
    // Each Ri has R(i−1) as its mother. R25 is therefore 25 generations below R0, which gives 25 −
    // 2 = 23rd great-granddaughter. Going up through R49 also reaches R25 in 25 steps, which gives
    // the second term.
    for (int i = 1; i < 50; ++i) ring.push_back(Add("R" + std::to_string(i), false, ring.back()));
    ring.front()->mom.SetSim(ring.back()->id);
    const std::vector<std::string> terms = Terms("R0", "R25");
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0], "23rd great-granddaughter");
    EXPECT_EQ(terms[1], "23rd great-grandmother");
}

// Close means at most first cousins, half ones included, plus direct lines such as the 2nd
// great-grandfather, while the 3rd is excluded. Partners and in-laws do not count. Each pair is
// checked in both directions, and CloseRelationTerm gives the closest term or an empty string.
TEST_F(KinshipTest, CloseRelativesReachFirstCousins) {
    const struct {
        const char* a;
        const char* b;
        bool close;
        const char* term;  // what b is to a, as the match windows name it
    } cases[] = {
        {"Ida", "Lena", true, "first cousin"},
        {"Ida", "Max", true, "first cousin"},  // half first cousins
        {"Pia", "Adam", true, "2nd great-grandfather"},
        {"Nina", "Dora", true, "great-aunt"},  // a half one
        {"Zed", "Ida", true, "aunt"},          // and first cousin once removed: the closer first
        {"Ida", "Olga", false, ""},            // first cousin once removed
        {"Rose", "Adam", false, ""},           // 3rd great-grandfather
        {"Nina", "Olga", false, ""},           // second cousins
        {"Carl", "Kim", false, ""},            // husband and wife
        {"Kim", "Adam", false, ""},            // in-laws
        {"Ida", "Ida", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AreCloseRelatives(reg, *s.at(c.a), *s.at(c.b)), c.close) << c.a << " / " << c.b;
        EXPECT_EQ(AreCloseRelatives(reg, *s.at(c.b), *s.at(c.a)), c.close) << c.b << " / " << c.a;
        EXPECT_EQ(CloseRelationTerm(reg, *s.at(c.a), *s.at(c.b)), c.term) << c.a << " / " << c.b;
    }
}

TEST_F(KinshipTest, RelativesAreListedClosestFirstWithinADegree) {
    ChildrenIndex children(reg);
    auto names = [&](const std::string& who, int within) {
        std::vector<std::string> out;
        for (const Relative& r : ListRelatives(reg, children, *s.at(who), within))
            out.push_back(reg.FindSim(r.simId)->firstName + ":" + r.relations.front().term);
        return out;
    };
    // Within 0, Nina's direct line and her aunts' and uncles' lines are listed, but no cousins.
    // The list starts with her daughter and mother.
    EXPECT_EQ(names("Nina", 0),
              (std::vector<std::string>{"Pia:daughter", "Ida:mother", "Rose:granddaughter", "Bea:grandmother",
                                        "Hank:grandfather", "Jack:uncle", "Sue:great-granddaughter",
                                        "Adam:great-grandfather", "Eve:great-grandmother", "Carl:great-uncle",
                                        "Dora:great-aunt"}));
    const std::vector<std::string> all = names("Nina", -1);
    auto has = [](const std::vector<std::string>& list, const std::string& entry) {
        return std::find(list.begin(), list.end(), entry) != list.end();
    };
    EXPECT_TRUE(has(all, "Olga:second cousin"));
    EXPECT_TRUE(has(all, "Tom:second cousin 3 times removed"));
    EXPECT_TRUE(has(all, "Lena:first cousin once removed"));
    EXPECT_TRUE(has(all, "Zed:first cousin"));
    EXPECT_FALSE(has(all, "Kim:daughter-in-law"));
    // Within 1 adds first cousins at any removal but not second cousins. Nina and Olga are each 3
    // generations below Adam and Eve, which makes them second cousins.
    const std::vector<std::string> firstCousins = names("Nina", 1);
    EXPECT_TRUE(has(firstCousins, "Lena:first cousin once removed"));
    EXPECT_TRUE(has(firstCousins, "Zed:first cousin"));
    EXPECT_FALSE(has(firstCousins, "Olga:second cousin"));
    EXPECT_EQ(all.size() - firstCousins.size(), 4u);  // Olga, Quinn, Ray and Tom: second cousins
    // Through partners: Kim's in-laws and her own line.
    const std::vector<std::string> kim = names("Kim", -1);
    // Kim's own descendants come before the relatives she gains through her husband Carl.
    EXPECT_EQ(std::vector<std::string>(kim.begin(), kim.begin() + 2),
              (std::vector<std::string>{"Lena:daughter", "Olga:granddaughter"}));
    for (const char* entry : {"Carl:husband", "Adam:father-in-law", "Eve:mother-in-law", "Bea:sister-in-law",
                              "Dora:sister-in-law", "Jack:son-in-law"})
        EXPECT_NE(std::find(kim.begin(), kim.end(), entry), kim.end()) << entry;
}

}  // namespace
