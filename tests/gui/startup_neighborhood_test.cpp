// Start-up of the main window: the career file, the last neighborhood from the
// configuration store, and the registry's name.
#include <algorithm>
#include <filesystem>

#include <wx/menu.h>
#include <wx/textctrl.h>

#include "app/CommandIds.h"
#include "common/NoticeReportDialog.h"
#include "files_fixture.h"
#include "model/Sim.h"

namespace {

using StartupTest = FilesTest;

/// Closes the report of several notices and keeps its list's text.
class NoticeReport : public wxExpectModalBase<NoticeReportDialog, NoticeReport> {
public:
    // Keeps the two caller-owned strings that the dialog's title and list text are copied into, so
    // both must outlive the expectation.
    NoticeReport(std::string* title, std::string* list) : title_(title), list_(list) {}

protected:
    // Copies the title and the list's whole text out while the modal dialog is still alive, then
    // answers wxID_OK so the dialog ends as if confirmed.
    int OnInvoked(NoticeReportDialog* dlg) const override {
        *title_ = std::string(dlg->GetTitle().utf8_str());
        *list_ = std::string(dlg->List()->GetValue().utf8_str());
        return wxID_OK;
    }
    // Text the expectation framework uses when it reports this dialog as missing or unexpected.
    wxString GetDefaultDescription() const override { return "the report of several notices"; }

private:
    std::string* title_;
    std::string* list_;
};

// Looks the hour choice up by ID beneath the frame; a missing control records a test failure but
// gives false instead of crashing.
bool HourChoiceEnabled(NestrelFrame& frame) {
    wxWindow* hours = wxWindow::FindWindowById(ID_HOUR_CHOICE, &frame);
    EXPECT_NE(hours, nullptr);
    return hours != nullptr && hours->IsEnabled();
}

// True only when Save, Save As and Backup are all enabled; the tests open the first menu before
// asking.
bool SaveItemsEnabled(NestrelFrame& frame) {
    wxMenuBar* bar = frame.GetMenuBar();
    return bar->IsEnabled(ID_SAVE) && bar->IsEnabled(ID_SAVE_AS) && bar->IsEnabled(ID_BACKUP);
}

// Both files exist, so this shows that the configured "Mine" wins over DefaultSims and that its
// name reaches the current file, the registry and the status bar.
TEST_F(StartupTest, LoadsTheConfiguredFile) {
    WriteTextFile(Saved("Mine.NBD"), OneSimNbd("Lee", "Ann"));
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Other", "Bob"));
    SetConfigValue("SimFile", "Mine");
    NestrelFrame& frame = BuildFrame();

    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    EXPECT_EQ(frame.CurrentFile(), "Mine");
    EXPECT_EQ(frame.File().CurrentFileName(), "Mine");
    EXPECT_EQ(frame.Registry().name, "Mine");
    EXPECT_EQ(StatusField(0), "Ready");
    EXPECT_EQ(StatusField(1), "Current File: Mine");
    EXPECT_FALSE(frame.IsModified());
    EXPECT_TRUE(HourChoiceEnabled(frame));
    OpenMenu(0);
    EXPECT_TRUE(SaveItemsEnabled(frame));
}

// With no "SimFile" value set, the start-up falls back to DefaultSims in the saved folder.
TEST_F(StartupTest, WithoutConfigurationLoadsDefaultSimsFromTheSavedFolder) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    EXPECT_EQ(frame.CurrentFile(), "DefaultSims");
    EXPECT_EQ(frame.Registry().name, "DefaultSims");
    EXPECT_EQ(StatusField(1), "Current File: DefaultSims");
}

// The configured file is missing while DefaultSims exists, yet nothing is loaded: the frame stays
// empty and "Unsaved", the registry keeps the configured name, and the save items are disabled.
TEST_F(StartupTest, ConfiguredFileThatIsGoneGivesAnEmptyUnsavedNeighborhoodQuietly) {
    // Also stands for an unreadable file: no message either way (the safety net fails
    // the test on any box).
    SetConfigValue("SimFile", "Gone");
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();

    EXPECT_TRUE(frame.NeighborhoodIsEmpty());
    EXPECT_EQ(frame.CurrentFile(), "Unsaved");
    EXPECT_EQ(frame.File().CurrentFileName(), "Unsaved");
    EXPECT_EQ(frame.Registry().name, "Gone");  // the configured name all the same
    EXPECT_EQ(StatusField(0), "Ready");
    EXPECT_EQ(StatusField(1), "Current File: Unsaved");
    OpenMenu(0);
    EXPECT_FALSE(SaveItemsEnabled(frame));
}

TEST_F(StartupTest, MissingCareerFileIsReportedAndStartUpGoesOn) {
    // Removing the career file makes BuildFrame show an error box, which is why BuildFrame runs
    // inside wxTEST_DIALOG; frame_ is still set afterwards.
    std::filesystem::remove(installDir_ + "/Data/SimCareers.ini");
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann", "", "0.0"));
    wxTEST_DIALOG(BuildFrame(), ExpectMessageBox(wxID_OK, "The Career info could not be read. Functionality will be lost.",
                                                  "Error"));
    ASSERT_TRUE(frame_);
    EXPECT_TRUE(frame_->CareerInfo().careers.IsEmpty());
    // Without careers there are no working hours to mark free Sims by.
    EXPECT_FALSE(HourChoiceEnabled(*frame_));
    // The neighborhood still loads (its career version matches the missing file's "0.0").
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    EXPECT_EQ(StatusField(0), "Ready");
}

// Answering Yes to the update question renumbers the stored career code from 3 to 4 and moves the
// file's career version to "1.0".
TEST_F(StartupTest, CareerVersionQuestionOfTheLastNeighborhoodIsAskedAtStart) {
    // Written against an older career file; code 3 in the old numbering is career 4.
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann", "", "0.9"));
    std::string text = FileText(Saved("DefaultSims.NBD"));
    // Swaps exactly the 10 characters of "Career0=-2" for "Career0=3", so the rest of the
    // generated file is unchanged.
    text.replace(text.find("Career0=-2"), 10, "Career0=3");
    WriteTextFile(Saved("DefaultSims.NBD"), text);

    wxTEST_DIALOG(BuildFrame(), ExpectMessageBox(wxID_YES, wxString(), "Update Required"));
    ASSERT_TRUE(frame_);
    const Sim* ann = frame_->Registry().FindSimByName("Ann Lee");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->career.careerCode, 4);
    EXPECT_EQ(frame_->File().CareerVersion(), "1.0");
}

TEST_F(StartupTest, LostPartnerNameIsToldAtStart) {
    // Status0=1 with no partner line for member 0 is what makes the loader report a lost partner
    // name for family Lee.
    WriteTextFile(Saved("DefaultSims.NBD"), NbdText("[settings]\nCareerVers=1.0\n[Lee]\nNumMembers=1\nName0=Ann\n"
                                                    "Sign0=64\nStatus0=1\nGender0=0\nAge0=1\nCareer0=-2\n"));
    wxTEST_DIALOG(BuildFrame(),
                  ExpectMessageBox(wxID_OK,
                                   "A family member of family Lee was matched up with someone but their name was lost.",
                                   "Message"));
    ASSERT_TRUE(frame_);
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
}

TEST_F(StartupTest, ManyDamagedFamiliesAreToldInOneReport) {
    std::string body = "[settings]\nCareerVers=1.0\n";
    // Forty families damaged the same way: the notices are gathered into one report whose list has
    // one line each (40 newlines), ending with F39, and every family still loads.
    for (int i = 0; i < 40; ++i)
        body += "[F" + std::to_string(i) + "]\nNumMembers=1\nName0=Ann\nSign0=64\nStatus0=1\nGender0=0\nAge0=1\n";
    WriteTextFile(Saved("DefaultSims.NBD"), NbdText(body));
    std::string title, list;
    // One box only: a second would fail the test as unexpected.
    wxTEST_DIALOG(BuildFrame(), NoticeReport(&title, &list));
    ASSERT_TRUE(frame_);
    EXPECT_EQ(title, "Message");
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 40) << list;
    EXPECT_NE(list.find("family F39 was matched up"), std::string::npos);
    EXPECT_EQ(FamilyNames().size(), 40u);
}

}  // namespace
