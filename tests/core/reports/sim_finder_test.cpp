// Finding Sims by any part of their names, as typed: case, accents, encodings and the
// order of the words aside, the closest matches first.
#include "base/SearchFold.h"
#include "model/ModelFixture.h"
#include "reports/SimFinder.h"

namespace {

std::vector<std::string> Names(const std::vector<FoundSim>& found) {
    std::vector<std::string> names;
    for (const FoundSim& f : found) names.push_back(f.fullName);
    return names;
}

class SimFinderTest : public ModelTest {};

TEST(SearchFoldTest, CaseAccentsAndEncodingsFoldAlike) {
    const std::pair<std::string, std::string> cases[] = {
        {"Mu\xC3\xB1oz", "munoz"},       // UTF-8
        {"MU\xD1OZ", "munoz"},           // Windows-1252 as older files store it
        {"Stra\xC3\x9F" "e", "strasse"},
        {"\xC3\x89lodie \xC5\x81ukasz", "elodie lukasz"},
        {"Ren\xC3\xA9" "e O'Brien", "renee o'brien"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},  // other scripts stay
    };
    for (const auto& [text, folded] : cases) EXPECT_EQ(FoldForSearch(text), folded) << text;
}

TEST_F(SimFinderTest, AnyPartOfTheNameInAnyOrderClosestFirst) {
    Family* moreno = MakeFamily("Moreno");
    Family* munoz = MakeFamily("Mu\xF1oz");  // stored in the Windows encoding
    Family* nel = MakeFamily("Lane");
    Sim* isa = MakeSim(moreno, "Isabel");
    MakeSim(moreno, "Carmen");
    Sim* ines = MakeSim(munoz, "In\xC3\xA9s");
    MakeSim(nel, "Nel");
    MakeSim(nel, "Cornelia");
    MakeSim(nel, "Nelly");

    SimFinder finder(reg);
    EXPECT_EQ(Names(finder.Find("munoz")), (std::vector<std::string>{"In\xC3\xA9s Mu\xC3\xB1oz"}));
    EXPECT_EQ(finder.Find("INES")[0].simId, ines->id);
    // The words in any order, each a part of the first or the family name.
    const std::vector<FoundSim> both = finder.Find("moreno isa");
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both[0].simId, isa->id);
    EXPECT_EQ(both[0].family, "Moreno");
    EXPECT_EQ(both[0].lifeStage, LifeStageText(isa->LifeStage()));
    // Whole words first, then names where a word begins with the text, then the rest.
    EXPECT_EQ(Names(finder.Find("nel")),
              (std::vector<std::string>{"Nel Lane", "Nelly Lane", "Cornelia Lane"}));
    EXPECT_EQ(Names(finder.Find("nel", 2)), (std::vector<std::string>{"Nel Lane", "Nelly Lane"}));
    EXPECT_TRUE(finder.Find("zz").empty());
    EXPECT_TRUE(finder.Find("   ").empty());
    EXPECT_TRUE(finder.Find("moreno zz").empty());
}

TEST_F(SimFinderTest, ASimDeletedAfterTheFinderWasMadeIsNotFound) {
    Family* lee = MakeFamily("Lee");
    Sim* ann = MakeSim(lee, "Ann");
    MakeSim(lee, "Anna");
    SimFinder finder(reg);
    reg.RemoveSim(ann);
    EXPECT_EQ(Names(finder.Find("ann")), (std::vector<std::string>{"Anna Lee"}));
}

}  // namespace
