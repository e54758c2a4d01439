// Rows and reports made for people from names stored in different encodings: every
// text is UTF-8 with each stored name decoded on its own (a first name in UTF-8 in a
// family whose name came from a Windows-1252 file), and a name typed in UTF-8 finds the
// family or Sim whatever encoding its names are stored in.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "base/Utf8Text.h"
#include "editing/FamilyEditRules.h"
#include "familytree/ChartLayout.h"
#include "familytree/TreeChart.h"
#include "familytree/TreeFixture.h"
#include "familytree/TreeSetupRules.h"
#include "model/NameLookup.h"
#include "model/Vocabulary.h"
#include "moves/HouseholdMoves.h"

namespace {

// Stored bytes and the same names in UTF-8.
const char* const kMunoz1252 = "Mu\xF1oz";
// Zoe's first name is stored as UTF-8 already, so decoding must leave these bytes as they are
// while the family name beside it is converted from Windows-1252.
const char* const kZoeUtf8 = "Zo\xC3\xAB";
// Ines's first name is stored in the same single-byte encoding as the family name, so every
// expected text below holds the UTF-8 form of both.
const char* const kInes1252 = "In\xE9s";
// The father typed in for Ines is a name only, not a Sim, so it reaches the rows through the
// parent link's stored text and must be decoded there as well.
const char* const kJose1252 = "Jos\xE9 Mu\xF1oz";

// One family of three members: Zoe and Ann as adults, and Ines as a child with a Sim mother and a
// typed-in father, so each test sees both kinds of parent link.
class ShownRowsTest : public TreeTest {
protected:
    Family* munoz = nullptr;
    Sim* zoe = nullptr;
    Sim* ines = nullptr;
    Sim* ann = nullptr;

    // SortAndIndex is called only after every member and link is in place, so the lookups and row
    // order the tests read reflect the finished family.
    void SetUp() override {
        munoz = MakeFamily(kMunoz1252);
        zoe = MakeSim(munoz, kZoeUtf8, 64, false);
        zoe->career.lifeStage = kLifeStageAdult;
        ines = MakeSim(munoz, kInes1252, 64, false);
        ines->career.lifeStage = kLifeStageChild;
        ann = MakeSim(munoz, "Ann", 64, true);
        ann->career.lifeStage = kLifeStageAdult;
        // The mother link holds Zoe's id while the father link holds only a name, which gives
        // CurrentParent and the charts one case of each kind.
        ines->mom.SetSim(zoe->id);
        ines->dad.SetName(kJose1252);
        reg.SortAndIndex();
    }
};

// Marking the family homeless puts it in HomelessRows. The last check requires the row's member
// text to equal MemberFirstNames for the same family.
TEST_F(ShownRowsTest, HomelessRowsDecodeEachName) {
    reg.SetHomeless(munoz, true);
    const std::vector<HomelessRow> rows = HomelessRows(reg.families);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Mu\xC3\xB1oz");
    EXPECT_EQ(rows[0].members, "Zo\xC3\xAB, In\xC3\xA9s, Ann");
    EXPECT_EQ(MemberFirstNames(*munoz), rows[0].members);
}

TEST_F(ShownRowsTest, FamilyDataLinesAndFileAreUtf8) {
    // Each member's full name comes first, followed by tab-indented parent lines. Only Ines has
    // parents, so only she gets the mother and father lines.
    const std::vector<std::string> expected = {"Zo\xC3\xAB Mu\xC3\xB1oz", "In\xC3\xA9s Mu\xC3\xB1oz",
                                               "\tmother:Zo\xC3\xAB Mu\xC3\xB1oz", "\tfather:Jos\xC3\xA9 Mu\xC3\xB1oz",
                                               "Ann Mu\xC3\xB1oz"};
    EXPECT_EQ(FamilyDataLines(reg), expected);

    // The process id in the file name keeps concurrent test runs from sharing one temporary file.
    // The file is removed before the checks, so a failing check leaves nothing behind.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("nestrel-shown-rows-" + std::to_string(::getpid()) + ".txt");
    ASSERT_TRUE(WriteFamilyData(reg, path.string()));
    // The file is read in binary so its bytes reach the UTF-8 check unchanged.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(path);
    EXPECT_TRUE(IsValidUtf8(text.str()));
    EXPECT_NE(text.str().find("\tfather:Jos\xC3\xA9 Mu\xC3\xB1oz\n"), std::string::npos) << text.str();
}

TEST_F(ShownRowsTest, TreeSetUpRowsCandidatesAndCurrentParents) {
    const std::vector<SetupFamilyRow> rows = SetupTreeRows(reg, false);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Mu\xC3\xB1oz");
    ASSERT_EQ(rows[0].members.size(), 3u);
    EXPECT_EQ(rows[0].members[0].fullName, "Zo\xC3\xAB Mu\xC3\xB1oz");
    EXPECT_EQ(rows[0].members[1].fullName, "In\xC3\xA9s Mu\xC3\xB1oz");

    // This filter offers one mother and one father, Zoe and Ann, the two adults in the fixture.
    // Their sort names put the decoded family name first, followed by a comma and the first name.
    const ParentCandidates candidates = SetupCandidates(reg, munoz, CandidateFilter{true, false, ""});
    ASSERT_EQ(candidates.mothers.size(), 1u);
    EXPECT_EQ(candidates.mothers[0].sortName, "Mu\xC3\xB1oz, Zo\xC3\xAB");
    ASSERT_EQ(candidates.fathers.size(), 1u);
    EXPECT_EQ(candidates.fathers[0].sortName, "Mu\xC3\xB1oz, Ann");

    // CurrentParent gives a decoded full name for both link kinds, and for the link that points at
    // a Sim it also gives that Sim's id.
    EXPECT_EQ(CurrentParent(reg, ines->mom).name, "Zo\xC3\xAB Mu\xC3\xB1oz");
    EXPECT_EQ(CurrentParent(reg, ines->mom).simId, zoe->id);
    EXPECT_EQ(CurrentParent(reg, ines->dad).name, "Jos\xC3\xA9 Mu\xC3\xB1oz");
}

TEST_F(ShownRowsTest, FamilyFriendsAndTheAncestorChart) {
    // Each friend id becomes that Sim's decoded full name, in the same order as friendIds.
    munoz->friendIds = {ines->id, zoe->id};
    EXPECT_EQ(FamilyFriendNames(reg, *munoz),
              (std::vector<std::string>{"In\xC3\xA9s Mu\xC3\xB1oz", "Zo\xC3\xAB Mu\xC3\xB1oz"}));

    FamilyTree tree = Built();
    tree.SetRoot(ines->id);
    EXPECT_EQ(AncestorChartLines(tree, reg),
              (std::vector<std::string>{"In\xC3\xA9s Mu\xC3\xB1oz", "  Mother: Zo\xC3\xAB Mu\xC3\xB1oz",
                                        "  Father: Jos\xC3\xA9 Mu\xC3\xB1oz (d)"}));
    // The laid-out chart shows the typed-in father decoded, as the text chart does.
    RecordingPainter measure;
    // RecordingPainter serves only as the measuring painter here. The test reads the box texts and
    // ignores their positions.
    const ChartLayout layout = LayOutChart(tree, reg, measure, ChartKind::Ancestors, ChartOrientation::Upright);
    std::vector<std::string> texts;
    for (const ChartBox& box : layout.boxes) texts.push_back(box.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Jos\xC3\xA9 Mu\xC3\xB1oz (d)"), texts.end());
}

// Family lookups match the UTF-8 or the stored bytes and ignore letter case, but they need the
// whole name, so "Le" and the unaccented "Munoz" find nothing. Sim lookups take the first name and
// the family name joined by a space, under the same rules, and an empty string finds no one.
TEST_F(ShownRowsTest, TypedNamesFindFamiliesAndSimsInEitherEncoding) {
    Family* lee = MakeFamily("Lee");
    Sim* kim = MakeSim(lee, "Kim");
    struct Case {
        const char* typed;
        Family* family;
    } families[] = {
        {"Mu\xC3\xB1oz", munoz},  // UTF-8, stored Windows-1252
        {kMunoz1252, munoz},      // the stored bytes
        {"Lee", lee},
        {"Munoz", nullptr},
        {"mu\xC3\xB1oz", munoz},  // typed names need not match the letter case
        {"LEE", lee},
        {"Le", nullptr},
    };
    // Streaming the typed text names the failing case in the test output.
    for (const Case& c : families) EXPECT_EQ(FindFamilyByTypedName(reg.families, c.typed), c.family) << c.typed;

    struct SimCase {
        const char* typed;
        Sim* sim;
    } sims[] = {
        {"Zo\xC3\xAB Mu\xC3\xB1oz", zoe},
        {"In\xC3\xA9s Mu\xC3\xB1oz", ines},
        {"Ann Mu\xC3\xB1oz", ann},
        {"Ann Mu\xF1oz", ann},
        {"Kim Lee", kim},
        {"kim LEE", kim},
        {"in\xC3\xA9s mu\xC3\xB1oz", ines},
        {"Ines Munoz", nullptr},
        {"", nullptr},
    };
    for (const SimCase& c : sims) EXPECT_EQ(FindSimByTypedName(reg, c.typed), c.sim) << c.typed;
}

}  // namespace
