// The statistics window: opened from the Show menu, counting again when the
// neighborhood changes, saving a chart as SVG (no two texts on top of each other) and
// PNG, and closing on Escape.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/image.h>
#include <wx/notebook.h>

#include "common/FileNameAsker.h"
#include "lists_support.h"
#include "reports/StatisticsWindow.h"
#include "support/FrameFixture.h"

namespace {

using namespace lists_test;

class StatisticsWindowTest : public FrameTest {
protected:
    StatisticsWindow* Open(NestrelFrame& frame) {
        frame.ProcessCommand(ID_STATISTICS);
        StatisticsWindow* found = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* stats = dynamic_cast<StatisticsWindow*>(window); stats && !stats->IsBeingDeleted()) found = stats;
        EXPECT_NE(found, nullptr);
        return found;
    }
    static void Press(wxWindow* window, int id) {
        auto* button = dynamic_cast<wxButton*>(window->FindWindow(id));
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

struct SvgText {
    int x, y, width;
    std::string text;
};

// Every text of a chart's SVG with its position and the width it is held to.
std::vector<SvgText> TextsOf(const std::string& svg) {
    std::vector<SvgText> texts;
    const std::regex pattern("<text x=\"(-?\\d+)\" y=\"(-?\\d+)\" textLength=\"(\\d+)\"[^>]*>([^<]*)</text>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it)
        texts.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]), (*it)[4]});
    return texts;
}

TEST_F(StatisticsWindowTest, ShowsEveryChartAndCountsAgainAfterAChange) {
    NestrelFrame& frame = BuildEmptyFrame();
    SimRegistry& registry = frame.Registry();
    Family* lee = AddFamily(registry, "Lee");
    AddMember(registry, lee, "Ann", kLeo, false);
    AddMember(registry, lee, "Bob", kLeo, true);
    frame.RefreshFamilies();
    StatisticsWindow* window = Open(frame);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTitle(), "Statistics");
    EXPECT_EQ(window->Book()->GetPageCount(), window->Stats().charts.size());
    EXPECT_EQ(window->Book()->GetPageText(0), "Life Stage");
    EXPECT_EQ(window->Stats().sims, 2u);
    EXPECT_TRUE(window->OverviewText().Contains("Sims in families: 2"));

    // Asked again, the same window comes forward.
    EXPECT_EQ(Open(frame), window);

    // A family moves in: the open window counts it.
    Family* park = AddFamily(registry, "Park");
    AddMember(registry, park, "Cid", kLeo, true);
    frame.RefreshFamilies();
    EXPECT_EQ(window->Stats().sims, 3u);
    EXPECT_EQ(window->Stats().families, 2u);
    EXPECT_TRUE(window->OverviewText().Contains("Sims in families: 3"));

    // Escape closes it.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(window);
    window->ProcessWindowEvent(escape);
    PumpEvents();
    for (wxWindow* left : wxTopLevelWindows) EXPECT_EQ(dynamic_cast<StatisticsWindow*>(left), nullptr);
}

TEST_F(StatisticsWindowTest, SavesTheChartShownAsSvgWithNoTextsOverlappingAndAsPng) {
    NestrelFrame& frame = BuildEmptyFrame();
    SimRegistry& registry = frame.Registry();
    // Many families of different sizes: the family size chart has a bar for each.
    for (int f = 0; f < 12; ++f) {
        Family* family = AddFamily(registry, "Family" + std::to_string(f));
        for (int m = 0; m <= f; ++m) AddMember(registry, family, "M" + std::to_string(m), kLeo, m % 2 == 0);
    }
    frame.RefreshFamilies();
    StatisticsWindow* window = Open(frame);
    ASSERT_NE(window, nullptr);
    int sizePage = -1;
    for (size_t i = 0; i < window->Stats().charts.size(); ++i)
        if (window->Stats().charts[i].key == "family-size") sizePage = static_cast<int>(i);
    ASSERT_GE(sizePage, 0);
    window->Book()->SetSelection(static_cast<size_t>(sizePage));

    std::string asked = root_ / "sizes.svg";
    FileNameAsker old = SetFileNameAsker([&](const FileNameRequest&) { return wxString::FromUTF8(asked); });
    Press(window, StatisticsWindow::ID_SAVE_PICTURE);
    const std::string svg = Read(root_ / "sizes.svg");
    const std::string check = "xmllint --noout '" + (root_ / "sizes.svg") + "'";
    EXPECT_EQ(std::system(check.c_str()), 0) << check;
    const std::vector<SvgText> texts = TextsOf(svg);
    // The title, then a label and a value for the sizes 1 to 10 and the larger ones.
    ASSERT_EQ(texts.size(), 1u + 2u * 11u);
    EXPECT_EQ(texts[0].text, "Family Size");
    const int lineHeight = 19;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const SvgText& a = texts[i];
            const SvgText& b = texts[j];
            const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + lineHeight &&
                                 b.y < a.y + lineHeight;
            EXPECT_FALSE(overlap) << a.text << " and " << b.text;
        }

    // Without an extension the picture is a PNG.
    asked = root_ / "sizes";
    Press(window, StatisticsWindow::ID_SAVE_PICTURE);
    wxImage png;
    ASSERT_TRUE(png.LoadFile(wxString::FromUTF8(root_ / "sizes.png"), wxBITMAP_TYPE_PNG));
    EXPECT_GT(png.GetWidth(), 300);
    EXPECT_GT(png.GetHeight(), 200);

    // A folder that does not exist: the failure is told and nothing is written.
    asked = root_ / "missing/sizes.svg";
    wxTEST_DIALOG(Press(window, StatisticsWindow::ID_SAVE_PICTURE), ExpectMessageBox(wxID_OK, "", "Error"));
    SetFileNameAsker(old);
    window->Close(true);
    PumpEvents();
}

}  // namespace
