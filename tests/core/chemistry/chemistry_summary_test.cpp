// The chemistry summary, its report file, and the comparison of two Sims.
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "ChemistryFixture.h"
#include "base/FileIO.h"
#include "chemistry/ChemistrySummary.h"

namespace {

// Ann and Cal are Teens; Bob and Dee are Adults. The second family name is lowercase to exercise
// case-blind sorting. Ann's entries, in order, are Cal (High), Bob (Crush), then id 4242 (Medium),
// which names no Sim.
class ChemistrySummaryTest : public ChemTest {
protected:
    Family* smith = nullptr;
    Family* adams = nullptr;
    Sim *ann = nullptr, *bob = nullptr, *cal = nullptr, *dee = nullptr;
    void SetUp() override {
        smith = MakeFamily("Smith");
        adams = MakeFamily("adams");
        ann = Make(smith, "Ann", false);
        bob = Make(smith, "Bob", true, kLifeStageAdult);
        cal = Make(adams, "Cal", true);
        dee = Make(adams, "Dee", false, kLifeStageAdult);
        ann->AddChemistry(reg, cal->id, kChemistryHigh, true);
        ann->AddChemistry(reg, bob->id, kChemistryCrush, true);
        ann->chemistry.Append(4242, kChemistryMedium);  // a Sim that is gone
    }
};

// "bea adams" sorts between "Ann Smith" and "Cal adams" because case is ignored. A plain byte
// order would put the lowercase name last.
TEST_F(ChemistrySummaryTest, SimsOfALifeStageAreListedSortedWithoutRegardToCase) {
    std::vector<std::string> names;
    for (const SimEntry& e : SummarySims(reg, kLifeStageTeen)) names.push_back(e.text);
    EXPECT_EQ(names, (std::vector<std::string>{"Ann Smith", "Cal adams"}));
    Make(adams, "bea", false);
    names.clear();
    for (const SimEntry& e : SummarySims(reg, kLifeStageTeen)) names.push_back(e.text);
    EXPECT_EQ(names, (std::vector<std::string>{"Ann Smith", "bea adams", "Cal adams"}));
    EXPECT_TRUE(SummarySims(reg, kLifeStageElder).empty());
}

// The summary drops the 4242 entry. The comparison keeps it as a third row with an empty name and
// its Medium type. A Crush is shown as "Crush or Love".
TEST_F(ChemistrySummaryTest, SummaryRowsSkipGoneSimsWhileComparisonShowsThemEmpty) {
    const std::vector<ChemRow> summary = SummaryChemistryRows(reg, *ann);
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[0].name, "Cal adams");
    EXPECT_EQ(summary[0].type, "High");
    EXPECT_EQ(summary[1].name, "Bob Smith");
    EXPECT_EQ(summary[1].type, "Crush or Love");
    const std::vector<ChemRow> compared = ComparisonRows(reg, *ann);
    ASSERT_EQ(compared.size(), 3u);
    EXPECT_EQ(compared[2].name, "");
    EXPECT_EQ(compared[2].type, "Medium");
}

// Results come back female first, male second. Given Cal before Ann, they are swapped. A -1 or an
// unknown id such as 9999 is returned as -1 in first place, with the known Sim second.
TEST_F(ChemistrySummaryTest, AManGivenFirstChangesPlacesForTheComparison) {
    EXPECT_EQ(ComparisonOrder(reg, cal->id, ann->id), std::make_pair(ann->id, cal->id));
    EXPECT_EQ(ComparisonOrder(reg, ann->id, cal->id), std::make_pair(ann->id, cal->id));
    EXPECT_EQ(ComparisonOrder(reg, cal->id, -1), std::make_pair(-1, cal->id));
    EXPECT_EQ(ComparisonOrder(reg, 9999, dee->id), std::make_pair(-1, dee->id));
}

TEST_F(ChemistrySummaryTest, ReportHoldsTheStageInFamilyOrderWithPartnersOfAnyStage) {
    // Each Sim of the stage gets a line, in family order (Smith before adams), followed by one
    // tab-indented line per named partner of any stage. The 4242 entry gives no line. Bob and Cal
    // list Ann, although only Ann's `AddChemistry` calls were made, each with its last argument
    // true.
    EXPECT_EQ(ChemistryReportLines(reg, kLifeStageTeen),
              (std::vector<std::string>{"Ann Smith", "\t\tCal adams", "\t\tBob Smith", "Cal adams", "\t\tAnn Smith"}));
    EXPECT_EQ(ChemistryReportLines(reg, kLifeStageAdult),
              (std::vector<std::string>{"Bob Smith", "\t\tAnn Smith", "Dee adams"}));
}

TEST_F(ChemistrySummaryTest, AReportNameWithoutExtensionGetsTxt) {
    const struct {
        const char* chosen;
        const char* used;
    } cases[] = {{"/tmp/chem", "/tmp/chem.txt"}, {"/tmp/chem.txt", "/tmp/chem.txt"}, {"/tmp/chem.log", "/tmp/chem.log"},
                 {"/tmp/my.dir/chem", "/tmp/my.dir/chem.txt"}, {"/tmp/.chem", "/tmp/.chem.txt"}, {"/tmp/chem.", "/tmp/chem.txt"},
                 {"", ""}};
    // ".txt" is added only when the file name has no extension. The dot in "my.dir" and a leading
    // dot do not count. A bare trailing dot gains "txt". An empty name stays empty.
    for (const auto& c : cases) EXPECT_EQ(ReportFileName(c.chosen), c.used) << c.chosen;
}

// Reads the whole file in binary, so the tab and newline bytes are compared exactly as written.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(ChemistrySummaryTest, AFailedReportWriteIsReportedAndLeavesTheOldFileWhole) {
    char folder[] = "/tmp/nestrel-chem-XXXXXX";
    // `mkdtemp` replaces the X's with a unique suffix and creates the folder, so runs do not
    // collide.
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/report.txt";
    std::string error;
    ASSERT_TRUE(WriteChemistryReport(path, ChemistryReportLines(reg, kLifeStageAdult), error));
    EXPECT_EQ(Slurp(path), "Bob Smith\n\t\tAnn Smith\nDee adams\n");
    // The hook makes the Write step fail. It is reset right after the call so that later writes
    // are unaffected.
    SetWriteFaultHook([](WriteStep step) { return step == WriteStep::Write; });
    EXPECT_FALSE(WriteChemistryReport(path, ChemistryReportLines(reg, kLifeStageTeen), error));
    SetWriteFaultHook(nullptr);
    EXPECT_FALSE(error.empty());
    // The failed write left the earlier Adult report byte for byte.
    EXPECT_EQ(Slurp(path), "Bob Smith\n\t\tAnn Smith\nDee adams\n");
    std::remove(path.c_str());
    rmdir(folder);
}

}  // namespace
