// Progress of the long file commands: a large neighborhood read at start-up after the
// window shows, Load and Import that the user cancels, Save and the GEDCOM export, each
// with the progress dialog over the window once the work takes a while.
#include <filesystem>
#include <string>
#include <vector>

#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/progdlg.h>

#include "app/CommandIds.h"
#include "base/FileIO.h"
#include "base/IdCounters.h"
#include "common/ProgressWindow.h"
#include "files_fixture.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "storage/NeighborhoodFile.h"

namespace {

namespace fs = std::filesystem;

// Writes a neighborhood of `families` families of five, with friends across them, in
// the program's own format; large enough from a few thousand families on to be read
// after the window shows.
void WriteLargeNeighborhood(const std::string& path, int families) {
    // The registry gets its own counters before any family or Sim is made, apart from any frame's.
    IdCounters counters;
    SimRegistry registry;
    registry.SetIdCounters(&counters);
    std::vector<Sim*> sims;
    for (int f = 0; f < families; ++f) {
        // Families are named Family0, Family1 and so on, so every family name is distinct.
        Family* family = registry.AddFamily(registry.NewFamily("Family" + std::to_string(f)));
        // There are five members per family, with the last NewSim argument alternating 0, 1, 0, 1,
        // 0 over m.
        for (int m = 0; m < 5; ++m)
            sims.push_back(registry.AddSim(registry.NewSim("Member" + std::to_string(m), family->name, 64, m % 2),
                                           false, family));
    }
    // Each Sim gets five friends at fixed offsets, wrapping modulo the Sim count. With 3000
    // families there are 15000 Sims, so Sim 14000 plus 4001 wraps round to Sim 3001. With very few
    // Sims, offsets can land on the same friend or on the Sim itself.
    for (size_t k = 0; k < sims.size(); ++k)
        for (size_t step : {size_t{1}, size_t{7}, size_t{101}, size_t{977}, size_t{4001}})
            sims[k]->friendIds.push_back(sims[(k + step) % sims.size()]->id);
    // Families are recounted only after all members have been added, so the counts written match
    // the members.
    registry.RecountAllFamilies();
    NeighborhoodFile file;
    file.SetRegistry(&registry);
    file.SetCareerVersion("1.0");
    // The target folder is created first, since paths such as "elsewhere/Big.NBD" do not exist
    // yet.
    fs::create_directories(fs::path(path).parent_path());
    // In a void helper, a failing ASSERT_TRUE ends only the helper; the failure is still recorded
    // against the calling test.
    ASSERT_TRUE(file.WriteFile(path));
}

long ItemCount(NestrelFrame& frame, int id) {
    // The list is looked up among the frame's windows by id. The cast gives null if the window
    // found is not a list control.
    auto* list = dynamic_cast<wxListCtrl*>(wxWindow::FindWindowById(id, &frame));
    EXPECT_NE(list, nullptr) << "no list with id " << id;
    // -1 when the list is missing, so the caller's count comparison fails as well.
    return list != nullptr ? list->GetItemCount() : -1;
}

// Every report the progress window got, and whether its dialog was up.
struct Reports {
    // One Report is kept for each call to the watcher, in order.
    struct Report {
        uint64_t done, total;
        bool dialogShown;
        // Whether the main window took input at that moment, so tests can check that the dialog
        // blocks it.
        bool frameEnabled;
    };
    std::vector<Report> seen;
    size_t cancelAt = 0;  // answer Cancel at this report (counted from 1); 0: never
    // While this is null, frameEnabled is recorded as false.
    wxWindow* frame = nullptr;

    size_t WithDialog() const {
        size_t n = 0;
        // Each bool adds 0 or 1.
        for (const Report& r : seen) n += r.dialogShown;
        return n;
    }
    size_t Ends() const {
        size_t n = 0;
        // A report counts as an end when done equals total. The tests expect exactly one end for a
        // finished command and none for a cancelled one.
        for (const Report& r : seen) n += r.done == r.total;
        return n;
    }
};

class ProgressTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        // Shown at the first report, however fast this machine reads.
        ProgressWindow::SetDelayForTests(0);
        // Returning false asks for a cancel. With cancelAt 2, the first report sees size 1 < 2 and
        // continues, and the second sees size 2 and cancels.
        ProgressWindow::SetWatcherForTests([this](uint64_t done, uint64_t total, wxGenericProgressDialog* dialog) {
            const bool frameEnabled = reports_.frame != nullptr && reports_.frame->IsEnabled();
            // The dialog pointer can be null, so a report only counts as shown when a dialog
            // exists and is visible.
            reports_.seen.push_back({done, total, dialog != nullptr && dialog->IsShown(), frameEnabled});
            return reports_.cancelAt == 0 || reports_.seen.size() < reports_.cancelAt;
        });
    }
    void TearDown() override {
        // Both hooks are undone before the base TearDown, so the watcher, which captures this, is
        // never called once this fixture is gone.
        ProgressWindow::SetWatcherForTests(nullptr);
        ProgressWindow::SetDelayForTests(-1);
        FilesTest::TearDown();
    }
    Reports reports_;
};

TEST_F(ProgressTest, LargeStartUpFileIsReadAfterTheWindowShowsWithProgress) {
    // 6000 families give 30000 Sims. The size assert makes sure the file really is over the
    // frame's threshold, so the test exercises the deferred read.
    WriteLargeNeighborhood(Saved("Big.NBD"), 6000);
    ASSERT_GE(fs::file_size(Saved("Big.NBD")), NestrelFrame::kLoadAfterShowBytes);
    // SimFile names a file in Saved without its ".NBD" ending: "Big" stands for Saved("Big.NBD").
    SetConfigValue("SimFile", "Big");

    // The frame is built directly rather than through BuildFrame, so the state before Show can be
    // checked. Setting frame_ leaves its cleanup to the fixture.
    auto* frame = new NestrelFrame(*context_, "Nestrel", wxPoint(50, 50), wxSize(700, 500));
    frame_ = frame;
    // Set before Show, so every report records whether the window was enabled.
    reports_.frame = frame;
    // Built, but the file is not read yet: the window can show at once.
    EXPECT_TRUE(frame->NeighborhoodIsEmpty());
    EXPECT_TRUE(reports_.seen.empty());
    frame->Show();
    // Pumping events lets the deferred read run, with its progress reports.
    PumpEvents();

    ASSERT_FALSE(reports_.seen.empty()) << "the read reported its progress";
    EXPECT_GE(reports_.WithDialog(), 1u) << "the progress dialog was up during the read";
    EXPECT_EQ(reports_.Ends(), 1u);
    for (const Reports::Report& r : reports_.seen)
        if (r.dialogShown) EXPECT_FALSE(r.frameEnabled) << "the dialog keeps the window from being used meanwhile";
    EXPECT_EQ(frame->Registry().families.Count(), 6000u);
    EXPECT_EQ(ItemCount(*frame, ID_FAMILY_LIST), 6000) << "the lists are filled once the file is in";
    EXPECT_EQ(frame->CurrentFile(), "Big");
    EXPECT_EQ(StatusField(0), "Ready");
    EXPECT_EQ(StatusField(1), "Current File: Big");
    EXPECT_TRUE(frame->IsEnabled()) << "the window is usable again";
}

TEST_F(ProgressTest, SmallStartUpFileIsStillReadBeforeTheWindowShows) {
    WriteTextFile(Saved("Mine.NBD"), OneSimNbd("Lee", "Ann"));
    SetConfigValue("SimFile", "Mine");
    auto* frame = new NestrelFrame(*context_, "Nestrel", wxPoint(50, 50), wxSize(700, 500));
    frame_ = frame;
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    frame->Show();
    PumpEvents();
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
}

TEST_F(ProgressTest, CancelledLoadKeepsTheNeighborhoodItsFileAndItsChanges) {
    const std::string big = root_ / "elsewhere/Big.NBD";
    WriteLargeNeighborhood(big, 3000);
    WriteTextFile(Saved("Mine.NBD"), OneSimNbd("Lee", "Ann"));
    SetConfigValue("SimFile", "Mine");
    NestrelFrame& frame = BuildFrame();
    reports_.frame = &frame;
    frame.SetModified(true);
    reports_.seen.clear();

    // The cancel comes at the second report, so one report goes through first.
    reports_.cancelAt = 2;
    AnswerFileDialogs({big});
    // Not saved: the changes stay only in memory, as the user chose.
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD), ExpectMessageBox(wxID_NO, "Do you want to save your Sim data?"));

    // The watcher is not called again after it asked to cancel.
    EXPECT_EQ(reports_.seen.size(), 2u) << "nothing is reported after the cancel";
    EXPECT_EQ(reports_.Ends(), 0u);
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    EXPECT_EQ(ItemCount(frame, ID_FAMILY_LIST), 1);
    EXPECT_EQ(frame.CurrentFile(), "Mine");
    EXPECT_EQ(frame.File().CurrentFileName(), "Mine");
    EXPECT_TRUE(frame.IsModified());
    EXPECT_EQ(StatusField(0), "Loading cancelled");
    EXPECT_TRUE(frame.IsEnabled());

    // The same load not cancelled replaces the neighborhood.
    reports_.cancelAt = 0;
    reports_.seen.clear();
    AnswerFileDialogs({big});
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD), ExpectMessageBox(wxID_NO, "Do you want to save your Sim data?"));
    EXPECT_EQ(reports_.Ends(), 1u);
    EXPECT_EQ(frame.Registry().families.Count(), 3000u);
    EXPECT_EQ(frame.CurrentFile(), big);
    // Ids restart at 1 in the loaded neighborhood, even though the earlier one already used ids.
    EXPECT_EQ(frame.Registry().FindSimByName("Member0 Family0")->id, 1) << "a loaded neighborhood counts ids from 1";
}

TEST_F(ProgressTest, CancelledImportAddsNothing) {
    const std::string big = root_ / "elsewhere/Big.NBD";
    WriteLargeNeighborhood(big, 3000);
    WriteTextFile(Saved("Mine.NBD"), OneSimNbd("Lee", "Ann"));
    SetConfigValue("SimFile", "Mine");
    NestrelFrame& frame = BuildFrame();
    reports_.seen.clear();
    // Cancelling at the third report must leave the neighborhood and the modified flag as they
    // were.
    reports_.cancelAt = 3;
    AnswerFileDialogs({big});
    frame.ProcessCommand(ID_IMPORT);
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    EXPECT_FALSE(frame.IsModified());
    EXPECT_EQ(StatusField(0), "Importing cancelled");
}

TEST_F(ProgressTest, SaveAndGedcomExportShowProgressAndCannotBeCancelled) {
    WriteLargeNeighborhood(Saved("Big.NBD"), 3000);
    SetConfigValue("SimFile", "Big");
    NestrelFrame& frame = BuildFrame();
    ASSERT_EQ(frame.Registry().families.Count(), 3000u);
    // The first menu is opened so its items' enabled state is current before Save is checked.
    OpenMenu(0);
    ASSERT_TRUE(frame.GetMenuBar()->IsEnabled(ID_SAVE)) << "a large file read after the window showed can be saved";
    frame.SetModified(true);

    // A "cancel" while writing is not offered, and asking for it changes nothing.
    reports_.seen.clear();
    // A cancel is asked for at the very first report, yet the save still reaches done == total.
    reports_.cancelAt = 1;
    frame.ProcessCommand(ID_SAVE);
    EXPECT_GE(reports_.WithDialog(), 1u);
    EXPECT_EQ(reports_.Ends(), 1u);
    // 3000 families of five make 15000 Sims, and that is the total the save reports.
    EXPECT_EQ(reports_.seen.back().total, 15000u) << "the Sims written";
    EXPECT_FALSE(frame.IsModified());
    std::string written;
    ASSERT_TRUE(ReadWholeFile(Saved("Big.NBD"), written));
    // The file on disk must match the text the file layer produces for the same neighborhood.
    EXPECT_EQ(written, frame.File().WriteToText());

    reports_.seen.clear();
    const std::string ged = root_ / "out.ged";
    AnswerFileDialogs({ged});
    frame.ProcessCommand(ID_EXPORT_GEDCOM);
    EXPECT_GE(reports_.WithDialog(), 1u);
    EXPECT_EQ(reports_.Ends(), 1u);
    EXPECT_TRUE(fs::exists(ged));
    EXPECT_TRUE(frame.IsEnabled());
}

}  // namespace
