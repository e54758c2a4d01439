// The website of a small neighborhood: what its pages link to, and writing that never
// leaves a half-written page in place of a good one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/Family.h"
#include "model/ModelFixture.h"
#include "model/Sim.h"
#include "model/Vocabulary.h"
#include "website/SiteChart.h"
#include "website/SiteMap.h"
#include "website/WebsiteWriter.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so bytes and line ends are compared as written; a missing file yields an empty
// string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sorted, so comparisons do not depend on the order the directory returns entries in.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets its own temporary folder and two families: Lee with Ann and Bob, married, and
// Park with Cid, whose mother and father are Ann and Bob and who is Ann's friend. The site name
// holds angle brackets so that escaping shows in the titles.
class WebsiteTest : public ModelTest {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "nestrel-site-XXXXXX").string();
        // mkdtemp replaces the six X's in place, hence the writable data() buffer; if it fails the
        // assertion ends SetUp before root is set.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        Family* lee = MakeFamily("Lee");
        mom = MakeSim(lee, "Ann");
        dad = MakeSim(lee, "Bob", 8, true);
        Family* park = MakeFamily("Park");
        kid = MakeSim(park, "Cid", 4, true);
        kid->mom.SetSim(mom->id);
        kid->dad.SetSim(dad->id);
        mom->SetPartner(reg, kStatusMarried, dad->id);
        mom->AddFriend(reg, kid->id, true);
        site.siteName = "Pleasant <View>";
    }
    // The fault hook is cleared here so that a test failing midway cannot leave it set for later
    // tests.
    void TearDown() override {
        SetWebsiteWriteFaultHook(nullptr);
        fs::remove_all(root);
    }
    // Whether anything of a staging folder is left beside the site.
    bool StagingLeft() const {
        for (const std::string& name : Listing(root))
            if (name.find("nestrel-tmp") != std::string::npos) return true;
        return false;
    }

    fs::path root;
    Sim* mom = nullptr;
    Sim* dad = nullptr;
    Sim* kid = nullptr;
    SiteText site;
};

// Lee is family 1 and Park family 2; Ann is sim-1 and Bob sim-2 within Lee, and Cid sim-1 within
// Park. Cid is one generation below the top, since Ann and Bob have no parents.
TEST_F(WebsiteTest, PagesLinkEverySimToItsEntry) {
    const SiteMap map(reg);
    EXPECT_EQ(map.SimLink(mom), "family-1.html#sim-1");
    EXPECT_EQ(map.SimLink(kid), "family-2.html#sim-1");
    ASSERT_EQ(map.ChildrenOf(mom).size(), 1u);
    EXPECT_EQ(map.ChildrenOf(mom)[0], kid);
    EXPECT_EQ(map.GenerationsAbove(kid), 1);

    std::string error;
    ASSERT_EQ(WriteWebsite(reg, (root / "site").string(), site, error), WebsiteResult::Written) << error;
    // Beside eleven statistics charts, family 1 has a descendants chart and family 2 an ancestors
    // chart, Cid being the only Sim with parents.
    EXPECT_EQ(Listing(root / "site"),
              (std::vector<std::string>{"chart-aspiration.svg", "chart-career-level.svg", "chart-career.svg",
                                        "chart-degree.svg", "chart-family-size.svg", "chart-gender.svg",
                                        "chart-generations.svg", "chart-groups.svg", "chart-life-stage.svg",
                                        "chart-relationship.svg", "chart-sign.svg", "family-1-descendants.svg",
                                        "family-1.html", "family-2-ancestors.svg", "family-2.html", "index.html",
                                        "sims.html", "style.css"}));
    const std::string lee = Read(root / "site/family-1.html");
    // Partner, child and friend are links to their entries; the title is escaped.
    EXPECT_NE(lee.find("<title>Lee - Pleasant &lt;View&gt;</title>"), std::string::npos);
    EXPECT_NE(lee.find(": <a href=\"family-1.html#sim-2\">Bob Lee</a>"), std::string::npos);
    EXPECT_NE(lee.find("<a href=\"family-2.html#sim-1\">Cid Park</a>"), std::string::npos);
    EXPECT_NE(lee.find("<object type=\"image/svg+xml\" data=\"family-1-descendants.svg\""), std::string::npos);
    const std::string park = Read(root / "site/family-2.html");
    EXPECT_NE(park.find("<dt>Mother</dt><dd><a href=\"family-1.html#sim-1\">Ann Lee</a></dd>"), std::string::npos);
    const std::string chart = Read(root / "site/family-2-ancestors.svg");
    // target="_top" makes a link clicked inside the embedded chart open the page in the whole
    // window instead of inside the object.
    EXPECT_NE(chart.find("href=\"family-1.html#sim-2\" target=\"_top\""), std::string::npos);
    EXPECT_FALSE(StagingLeft());
}

// The callback returns true for the first two reports and false on the third (reports reaches 3,
// and 3 < 3 fails), so the export stops partway and must remove all it had begun.
TEST_F(WebsiteTest, ACancelledExportLeavesNothing) {
    int reports = 0;
    const ProgressFn cancel = [&reports](uint64_t, uint64_t) { return ++reports < 3; };
    std::string error;
    EXPECT_EQ(WriteWebsite(reg, (root / "site").string(), site, error, &cancel), WebsiteResult::Cancelled);
    EXPECT_FALSE(fs::exists(root / "site"));
    EXPECT_FALSE(StagingLeft());
}

TEST_F(WebsiteTest, AFailedRewriteKeepsTheWholeOldSite) {
    std::string error;
    ASSERT_EQ(WriteWebsite(reg, (root / "site").string(), site, error), WebsiteResult::Written) << error;
    const std::string oldIndex = Read(root / "site/index.html");
    const std::string oldPage = Read(root / "site/family-2.html");
    // The rename changes both the index and family 2's page, so a half-done rewrite would show in
    // either file.
    reg.RenameFamily(*kid->family, "Parks");  // the index and the family's page change
    // The last page fails: every page stays as it was, whole.
    SetWebsiteWriteFaultHook([](const std::string& name) { return name == "family-2.html"; });
    EXPECT_EQ(WriteWebsite(reg, (root / "site").string(), site, error), WebsiteResult::Failed);
    EXPECT_NE(error.find("family-2.html"), std::string::npos) << error;
    EXPECT_EQ(Read(root / "site/index.html"), oldIndex);
    EXPECT_EQ(Read(root / "site/family-2.html"), oldPage);
    EXPECT_FALSE(StagingLeft());

    // Written again, the pages change and a file of the player's stays.
    SetWebsiteWriteFaultHook(nullptr);
    // A file the site does not write is put in the folder to check that a full rewrite keeps it.
    std::ofstream(root / "site/notes.txt") << "mine";
    ASSERT_EQ(WriteWebsite(reg, (root / "site").string(), site, error), WebsiteResult::Written) << error;
    EXPECT_NE(Read(root / "site/index.html"), oldIndex);
    EXPECT_NE(Read(root / "site/family-2.html").find("<h1>Parks</h1>"), std::string::npos);
    EXPECT_EQ(Read(root / "site/notes.txt"), "mine");
    EXPECT_FALSE(StagingLeft());
}

// A missing path and an empty folder are free; a plain file and a folder with contents are in use.
// Writing the site over a plain file fails and leaves its bytes unchanged.
TEST_F(WebsiteTest, AFolderInUseIsOneThatHoldsSomething) {
    EXPECT_FALSE(WebsiteFolderInUse((root / "new").string()));
    fs::create_directory(root / "empty");
    EXPECT_FALSE(WebsiteFolderInUse((root / "empty").string()));
    std::ofstream(root / "file") << "x";
    EXPECT_TRUE(WebsiteFolderInUse((root / "file").string()));
    EXPECT_TRUE(WebsiteFolderInUse(root.string()));
    std::string error;
    EXPECT_EQ(WriteWebsite(reg, (root / "file").string(), site, error), WebsiteResult::Failed);
    EXPECT_EQ(Read(root / "file"), "x");
}

// The five markup characters become entities, newlines and control bytes become spaces, and a byte
// that is not valid UTF-8 is converted to its UTF-8 form.
TEST(HtmlEscapedTest, MarkupAndBrokenBytesBecomeText) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"\"&", "&quot;&amp;"},
        {"O'Neil", "O&apos;Neil"},
        {"a\nb\x01", "a b "},
        {"Ren\xe9" "e", "Ren\xc3\xa9" "e"},  // Windows-1252, as older files hold it
    };
    for (const auto& c : cases) EXPECT_EQ(HtmlEscaped(c.in), c.out) << c.in;
}

}  // namespace

namespace {

// Strict comparisons, so boxes that only share an edge do not count: with a.x 0, a.width 10 and
// b.x 10, the test 10 < 10 fails.
bool BoxesOverlap(const ChartBox& a, const ChartBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every box must lie within the layout's width and height, and every pair is checked for overlap.
void ExpectNoOverlap(const ChartLayout& layout) {
    for (size_t i = 0; i < layout.boxes.size(); ++i) {
        EXPECT_LE(layout.boxes[i].x + layout.boxes[i].width, layout.width) << layout.boxes[i].text;
        EXPECT_LE(layout.boxes[i].y + layout.boxes[i].height, layout.height) << layout.boxes[i].text;
        for (size_t j = i + 1; j < layout.boxes.size(); ++j)
            EXPECT_FALSE(BoxesOverlap(layout.boxes[i], layout.boxes[j]))
                << layout.boxes[i].text << " and " << layout.boxes[j].text;
    }
}

using SiteChartTest = WebsiteTest;

// Boxes come in order: the Sim, its mother, its father, then the mother's mother. The grandmother
// exists only as a typed name, so her box has simId -1 and keeps the raw text. The three lines
// join Cid to each parent and Ann to her mother.
TEST_F(SiteChartTest, AncestorsStandAboveWithTypedParentsAsLeaves) {
    mom->mom.SetName("Old <Mary>");
    const SiteMap map(reg);
    const ChartLayout chart = LayOutSiteChart(reg, map, *kid, ChartKind::Ancestors, 3, 100);
    ASSERT_EQ(chart.boxes.size(), 4u);
    EXPECT_EQ(chart.boxes[0].text, "Cid");
    EXPECT_EQ(chart.boxes[1].text, "Ann");
    EXPECT_EQ(chart.boxes[2].text, "Bob");
    EXPECT_EQ(chart.boxes[3].text, "Old <Mary> (d)");
    EXPECT_EQ(chart.boxes[3].simId, -1);
    // Mother left of father, both above the child; the grandmother above the mother.
    EXPECT_LT(chart.boxes[1].x, chart.boxes[2].x);
    EXPECT_LT(chart.boxes[1].y, chart.boxes[0].y);
    EXPECT_LT(chart.boxes[3].y, chart.boxes[1].y);
    EXPECT_EQ(chart.lines.size(), 3u);
    ExpectNoOverlap(chart);
}

// G0's mother is G1 and so on up to G5, whose mother is G0 again. Depth 3 gives G0 to G3, four
// boxes; depth 100 gives all six plus G0 once more marked as a repeat, so the walk stops at the
// first Sim seen twice. With a box limit of 6 those seven boxes do not fit and the chart comes
// back empty rather than cut short.
TEST_F(SiteChartTest, GenerationsNamesAndCyclesAreBounded) {
    Family* line = MakeFamily("Line");
    std::vector<Sim*> sims;
    for (int i = 0; i < 6; ++i) sims.push_back(MakeSim(line, "G" + std::to_string(i)));
    for (int i = 0; i + 1 < 6; ++i) sims[static_cast<size_t>(i)]->mom.SetSim(sims[static_cast<size_t>(i) + 1]->id);
    sims.back()->mom.SetSim(sims.front()->id);  // a damaged file: the line comes back
    const SiteMap map(reg);
    EXPECT_EQ(LayOutSiteChart(reg, map, *sims[0], ChartKind::Ancestors, 3, 100).boxes.size(), 4u);
    const ChartLayout all = LayOutSiteChart(reg, map, *sims[0], ChartKind::Ancestors, 100, 100);
    ASSERT_EQ(all.boxes.size(), 7u);
    EXPECT_EQ(all.boxes.back().text, "G0 (repeat)");
    EXPECT_TRUE(LayOutSiteChart(reg, map, *sims[0], ChartKind::Ancestors, 100, 6).Empty());
    // A Sim without parents has no chart.
    EXPECT_TRUE(LayOutSiteChart(reg, map, *dad, ChartKind::Ancestors, 3, 100).Empty());
}

TEST_F(SiteChartTest, DescendantsWithPartnersDoNotOverlap) {
    Family* big = MakeFamily("Big");
    for (int i = 0; i < 5; ++i) {
        Sim* child = MakeSim(big, "Child" + std::to_string(i), 64, i % 2 == 0);
        child->mom.SetSim(mom->id);
        Sim* partner = MakeSim(big, "Partner" + std::to_string(i), 64, i % 2 != 0);
        child->SetPartner(reg, kStatusMarried, partner->id);
        // Child i gets i grandchildren, so 0+1+2+3+4 makes ten, all within the depth of 2 asked
        // for below.
        for (int g = 0; g < i; ++g) MakeSim(big, "Grand" + std::to_string(i) + std::to_string(g))->mom.SetSim(child->id);
    }
    const SiteMap map(reg);
    const ChartLayout chart = LayOutSiteChart(reg, map, *mom, ChartKind::Descendants, 2, 100);
    // Ann with Bob beside her, Cid and five children each with a partner, ten grandchildren.
    EXPECT_EQ(chart.boxes.size(), 2u + 1u + 10u + 10u);
    EXPECT_EQ(chart.boxes[1].text, "Bob");
    // Equal y means the partner stands on the same row as Ann.
    EXPECT_EQ(chart.boxes[0].y, chart.boxes[1].y);
    ExpectNoOverlap(chart);
}

}  // namespace
