// "Export Website...": the pages are written into the folder chosen, a folder that holds
// files is only written into after Yes, and a cancelled export leaves nothing.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/FolderAsker.h"
#include "common/ProgressWindow.h"
#include "lists_support.h"
#include "support/FrameFixture.h"

namespace {

using namespace lists_test;

class WebsiteExportTest : public FrameTest {
protected:
    void TearDown() override {
        SetFolderAsker(nullptr);
        ProgressWindow::SetDelayForTests(-1);
        ProgressWindow::SetWatcherForTests(nullptr);
        FrameTest::TearDown();
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(WebsiteExportTest, WritesThePagesAndAsksBeforeWritingIntoAFolderInUse) {
    NestrelFrame& frame = BuildEmptyFrame();
    SimRegistry& registry = frame.Registry();
    // Nothing to export: told, nothing asked.
    wxTEST_DIALOG(frame.ProcessCommand(ID_EXPORT_WEBSITE), ExpectMessageBox(wxID_OK, "There are no Sims to export."));

    Family* lee = AddFamily(registry, "Lee");
    AddMember(registry, lee, "Ann", kLeo, false);
    AddMember(registry, lee, "<script>", kLeo, true);
    frame.RefreshFamilies();
    const std::string site = root_ / "site";
    int asked = 0;
    SetFolderAsker([&](const FolderRequest& request) {
        ++asked;
        EXPECT_TRUE(request.defaultPath.EndsWith("-website"));
        return wxString::FromUTF8(site);
    });
    frame.ProcessCommand(ID_EXPORT_WEBSITE);
    EXPECT_EQ(asked, 1);
    const std::string page = Read(site + "/family-1.html");
    EXPECT_NE(page.find("<h2>&lt;script&gt; Lee</h2>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(site + "/index.html"));
    EXPECT_TRUE(std::filesystem::exists(site + "/sims.html"));

    // The folder now holds the site: No keeps it as it was, Yes writes it again.
    AddMember(registry, lee, "Cid", kLeo, true);
    frame.RefreshFamilies();
    wxTEST_DIALOG(frame.ProcessCommand(ID_EXPORT_WEBSITE), ExpectMessageBox(wxID_NO, "", "Question"));
    EXPECT_EQ(Read(site + "/family-1.html"), page);
    wxTEST_DIALOG(frame.ProcessCommand(ID_EXPORT_WEBSITE), ExpectMessageBox(wxID_YES, "", "Question"));
    EXPECT_NE(Read(site + "/family-1.html").find("Cid Lee"), std::string::npos);
}

TEST_F(WebsiteExportTest, ACancelledExportLeavesNoFolder) {
    NestrelFrame& frame = BuildEmptyFrame();
    SimRegistry& registry = frame.Registry();
    for (int f = 0; f < 30; ++f) AddMember(registry, AddFamily(registry, "F" + std::to_string(f)), "Ann", kLeo, false);
    frame.RefreshFamilies();
    const std::string site = root_ / "cancelled";
    SetFolderAsker([&](const FolderRequest&) { return wxString::FromUTF8(site); });
    // The progress window shows at once and the player presses Cancel in it.
    ProgressWindow::SetDelayForTests(0);
    int reports = 0;
    ProgressWindow::SetWatcherForTests([&reports](uint64_t, uint64_t, wxGenericProgressDialog*) { return ++reports < 5; });
    frame.ProcessCommand(ID_EXPORT_WEBSITE);
    EXPECT_GE(reports, 5);
    EXPECT_FALSE(std::filesystem::exists(site));
    for (const auto& entry : std::filesystem::directory_iterator(root_.Path()))
        EXPECT_EQ(entry.path().filename().string().find("nestrel-tmp"), std::string::npos) << entry.path();
}

}  // namespace
