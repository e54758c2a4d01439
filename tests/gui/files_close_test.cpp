// The close request of the main window: settings and names files, the save prompt,
// the file names remembered for the next start, and closes that cannot be refused.
#include <filesystem>

#include <wx/config.h>

#include "app/CommandIds.h"
#include "app/ConfigStore.h"
#include "base/FileIO.h"
#include "files_fixture.h"

namespace {

namespace fs = std::filesystem;

using CloseTest = FilesTest;

// Reads one entry of the application's stored configuration as text.
std::string Config(const char* key) { return ReadConfigText(key); }

// The exact text of the question the close must ask when the neighborhood holds unsaved changes.
const char* const kPrompt = "Do you want to save your Sim data?";

// Adds a saved neighborhood with a single sim, so that the frame starts with a known file in use.
class CloseTestWithFile : public CloseTest {
protected:
    void SetUp() override {
        CloseTest::SetUp();
        // The base setup runs first; the file holds only Lee and Ann, so it lacks any "[Goth]"
        // section until a save writes one.
        WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    }
    // A change that only a save would put into the file.
    void ChangeNeighborhood(NestrelFrame& frame) {
        SimRegistry& registry = frame.Registry();
        Family* family = registry.AddFamily(registry.NewFamily("Goth"));
        registry.AddSim(registry.NewSim("Bella", "Goth", 64, false), true, family);
        // Setting a backup name lets the tests check that the "BackupFile" entry is remembered
        // along with "SimFile".
        frame.File().SetBackupFileName("Spare");
        frame.SetModified(true);  // as every command that changes the neighborhood does
    }
    // Only the Goth family from ChangeNeighborhood puts "[Goth]" into the file, so its presence
    // proves that a save happened.
    bool FileHasTheChange() { return FileText(Saved("DefaultSims.NBD")).find("[Goth]") != std::string::npos; }
};

TEST_F(CloseTestWithFile, CancelKeepsTheWindowOpenButTheSettingsAreWritten) {
    NestrelFrame& frame = BuildFrame();
    ChangeNeighborhood(frame);
    // wxTEST_DIALOG answers the scripted message boxes in order; Cancel on the save prompt makes
    // Close return false, which vetoes the close.
    wxTEST_DIALOG(EXPECT_FALSE(frame.Close()), ExpectMessageBox(wxID_CANCEL, kPrompt, "Save?"));
    // Events are pumped so a closed window is really destroyed; frame_ is empty only once the
    // window is gone.
    PumpEvents();
    ASSERT_TRUE(frame_);
    EXPECT_FALSE(FileHasTheChange());
    // The file names are remembered only when the close goes ahead, so after Cancel "SimFile"
    // stays empty.
    EXPECT_EQ(Config("SimFile"), "");
    // The settings and names files are still written although the close was refused.
    const std::string settings = FileText(installDir_ + "/Data/SimProgSettings.ini");
    EXPECT_NE(settings.find("[Settings]"), std::string::npos);
    EXPECT_NE(settings.find("AskToSave=1"), std::string::npos);
    EXPECT_NE(settings.find("[Matchmaker]"), std::string::npos);
    EXPECT_NE(FileText(installDir_ + "/Data/defaultNamesList.snf").find("[female]"), std::string::npos);
}

TEST_F(CloseTestWithFile, YesSavesAndRemembersTheFileNames) {
    NestrelFrame& frame = BuildFrame();
    ChangeNeighborhood(frame);
    // Yes saves before closing; Close's result is not checked, only the outcome after the events
    // run.
    wxTEST_DIALOG(frame.Close(), ExpectMessageBox(wxID_YES, kPrompt, "Save?"));
    PumpEvents();
    EXPECT_FALSE(frame_);
    EXPECT_TRUE(FileHasTheChange());
    EXPECT_EQ(Config("SimFile"), "DefaultSims");
    EXPECT_EQ(Config("BackupFile"), "Spare");
}

TEST_F(CloseTestWithFile, NoClosesWithoutSavingAndStillRemembersTheFileNames) {
    NestrelFrame& frame = BuildFrame();
    ChangeNeighborhood(frame);
    // The exit command takes the same path as a window close and asks the same question.
    wxTEST_DIALOG(frame.ProcessCommand(ID_EXIT), ExpectMessageBox(wxID_NO, kPrompt, "Save?"));
    PumpEvents();
    EXPECT_FALSE(frame_);
    EXPECT_FALSE(FileHasTheChange());
    EXPECT_EQ(Config("SimFile"), "DefaultSims");
    EXPECT_EQ(Config("BackupFile"), "Spare");
}

TEST_F(CloseTestWithFile, WithoutAskToSaveTheNeighborhoodIsSavedWithoutAQuestion) {
    WriteTextFile(installDir_ + "/Data/SimProgSettings.ini", "[Settings]\r\nAskToSave=0\r\n");
    NestrelFrame& frame = BuildFrame();
    ChangeNeighborhood(frame);
    frame.Settings().askToSave = false;  // until the lists half reads the settings file
    frame.Close();
    PumpEvents();
    EXPECT_FALSE(frame_);
    EXPECT_TRUE(FileHasTheChange());
    EXPECT_EQ(Config("SimFile"), "DefaultSims");
    // The settings file written at close keeps the AskToSave=0 value instead of resetting it.
    EXPECT_NE(FileText(installDir_ + "/Data/SimProgSettings.ini").find("AskToSave=0"), std::string::npos);
}

TEST_F(CloseTestWithFile, FailedSaveWithoutAskingLetsTheUserDecide) {
    NestrelFrame& frame = BuildFrame();
    ChangeNeighborhood(frame);
    frame.Settings().askToSave = false;
    {
        // The hook makes the rename step of the write fail, so the old file is left in place and
        // the error reads as a full disk.
        SetWriteFaultHook([](WriteStep step) { return step == WriteStep::Rename; });
        // With asking turned off, the failed save first raises the save-failed question; No leads
        // on to the ordinary save prompt, and Cancel there refuses the close.
        wxTEST_DIALOG(EXPECT_FALSE(frame.Close()),
                      ExpectMessageBox(wxID_NO,
                                       SaveFailedQuestion("cannot replace " + Saved("DefaultSims.NBD") +
                                                          ": the disk is full"),
                                       "Message"),
                      ExpectMessageBox(wxID_CANCEL, kPrompt, "Save?"));
        // The hook is cleared before the events run so that the second close below can write.
        SetWriteFaultHook(nullptr);
    }
    PumpEvents();
    ASSERT_TRUE(frame_) << "the unsaved neighborhood must not be thrown away";
    // The failed rename left the old content of the file untouched.
    EXPECT_EQ(FileText(Saved("DefaultSims.NBD")), OneSimNbd("Lee", "Ann"));
    EXPECT_EQ(Config("SimFile"), "");

    frame.Close();  // saves without a question now
    PumpEvents();
    EXPECT_FALSE(frame_);
    EXPECT_TRUE(FileHasTheChange()) << "the write works again";
}

TEST_F(CloseTestWithFile, YesWhoseSaveFailsKeepsTheWindowOpen) {
    NestrelFrame& frame = BuildFrame();
    ChangeNeighborhood(frame);
    // Failing the open step gives the "cannot create" wording instead of "cannot replace".
    SetWriteFaultHook([](WriteStep step) { return step == WriteStep::Open; });
    // Here the prompt is answered Yes; the save then fails, and No to the save-failed question
    // leaves the close refused.
    wxTEST_DIALOG(EXPECT_FALSE(frame.Close()), ExpectMessageBox(wxID_YES, kPrompt),
                  ExpectMessageBox(wxID_NO,
                                   SaveFailedQuestion("cannot create " + Saved("DefaultSims.NBD") + ": the disk is full"),
                                   "Message"));
    SetWriteFaultHook(nullptr);
    PumpEvents();
    ASSERT_TRUE(frame_);
    EXPECT_EQ(FileText(Saved("DefaultSims.NBD")), OneSimNbd("Lee", "Ann"));
}

// With nothing loaded and nothing changed, the close asks nothing and stores no file names, even
// though a backup name was set.
TEST_F(CloseTest, EmptyNeighborhoodClosesAtOnceAndStoresNoNames) {
    NestrelFrame& frame = BuildFrame();
    frame.File().SetBackupFileName("Spare");
    frame.Close();
    PumpEvents();
    EXPECT_FALSE(frame_);
    // HasEntry tells an absent entry apart from an entry that holds an empty text.
    EXPECT_FALSE(wxConfigBase::Get()->HasEntry("SimFile"));
    EXPECT_FALSE(wxConfigBase::Get()->HasEntry("BackupFile"));
    // The settings file is written even on this shortest close.
    EXPECT_TRUE(fs::exists(installDir_ + "/Data/SimProgSettings.ini"));
}

TEST_F(CloseTestWithFile, AnUnchangedNeighborhoodClosesWithoutAQuestionAndIsOpenedAgain) {
    NestrelFrame& frame = BuildFrame();
    ASSERT_FALSE(frame.IsModified());
    // Kept so the test can prove that the close did not rewrite the file.
    const std::string before = FileText(Saved("DefaultSims.NBD"));
    frame.Close();  // a question here would fail the test
    PumpEvents();
    EXPECT_FALSE(frame_);
    EXPECT_EQ(FileText(Saved("DefaultSims.NBD")), before);
    EXPECT_EQ(Config("SimFile"), "DefaultSims");  // still the file to open at the next start
}

TEST_F(CloseTest, NeverSavedNeighborhoodWithoutAskToSaveGetsTheFileSelector) {
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    registry.AddSim(registry.NewSim("Bella", "Goth", 64, false), true, registry.AddFamily(registry.NewFamily("Goth")));
    frame.SetModified(true);
    frame.Settings().askToSave = false;
    const std::string path = root_ / "Picked.NBD";
    // The file dialog will return this path, so the save goes to a new file instead of asking a
    // question.
    AnswerFileDialogs({path});
    frame.Close();
    PumpEvents();
    EXPECT_FALSE(frame_);
    EXPECT_NE(FileText(path).find("[Goth]"), std::string::npos);
    // The file chosen for the save becomes the file in use, opened at the next start.
    EXPECT_EQ(Config("SimFile"), path);
}

TEST_F(CloseTestWithFile, FamiliesAddedAfterAFailedLoadAreOfferedForSaving) {
    NestrelFrame& frame = BuildFrame();
    // The load is pointed at a file that does not exist, so it fails and leaves no file in use.
    AnswerFileDialogs({root_ / "missing.NBD"});
    // Nothing was changed: the load asks no question first.
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD),
                  ExpectMessageBox(wxID_OK,
                                   "There was an error loading the file.\n\nCannot read " + (root_ / "missing.NBD") +
                                       ": No such file or directory.",
                                   "Error"));
    // After the failed load no file is in use, so a later save has to ask for one.
    ASSERT_EQ(frame.CurrentFile(), "");
    ChangeNeighborhood(frame);

    // Cancelling the file selector keeps the window open rather than losing the family.
    AnswerFileDialogs({""});
    // The empty answer from the file selector gives two errors in a row, and the close is refused.
    wxTEST_DIALOG(EXPECT_FALSE(frame.Close()), ExpectMessageBox(wxID_YES, kPrompt),
                  ExpectMessageBox(wxID_OK, "Error: Can't save to an empty file"),
                  ExpectMessageBox(wxID_OK, "Error saving file!"));
    PumpEvents();
    ASSERT_TRUE(frame_);

    const std::string path = root_ / "Rescued.NBD";
    AnswerFileDialogs({path});
    // This time the selector returns a path, so the save succeeds and the window closes.
    wxTEST_DIALOG(frame.Close(), ExpectMessageBox(wxID_YES, kPrompt));
    PumpEvents();
    EXPECT_FALSE(frame_);
    EXPECT_NE(FileText(path).find("[Goth]"), std::string::npos);
    EXPECT_EQ(Config("SimFile"), path);  // the file the families were saved to
}

// Close(true) is a close that cannot be vetoed; the changes still go to the file already in use.
TEST_F(CloseTestWithFile, ACloseThatCannotBeRefusedAsksNothingAndSavesToTheKnownFile) {
    NestrelFrame& frame = BuildFrame();
    ChangeNeighborhood(frame);
    frame.Close(true);  // the safety net fails the test on any question
    PumpEvents();
    EXPECT_FALSE(frame_);
    EXPECT_TRUE(FileHasTheChange());
    EXPECT_EQ(Config("SimFile"), "DefaultSims");
}

// The neighborhood has never been saved, so there is no file to write to, and a forced close must
// not ask for one.
TEST_F(CloseTest, ACloseThatCannotBeRefusedNeverOpensTheFileSelector) {
    NestrelFrame& frame = BuildFrame();
    SimRegistry& registry = frame.Registry();
    registry.AddSim(registry.NewSim("Bella", "Goth", 64, false), true, registry.AddFamily(registry.NewFamily("Goth")));
    frame.Close(true);  // an unexpected file question fails the test
    PumpEvents();
    EXPECT_FALSE(frame_);
    // No question of any kind was recorded.
    EXPECT_TRUE(asked_.empty());
}

// Names are capitalised as they are read, and section headers match in any case; they are written
// back with lowercase headers and a blank line between sections.
TEST_F(CloseTest, NamesListIsReadAtStartAndWrittenBackAtClose) {
    WriteTextFile(installDir_ + "/Data/defaultNamesList.snf", "[female]\nanna\n\n[MALE]\nbob\n[last]\nsmith\n");
    NestrelFrame& frame = BuildFrame();
    EXPECT_EQ(frame.Names().femaleNames, std::vector<std::string>{"Anna"});
    // The new last name is appended after the loaded ones ("Smith", then "Jones").
    EXPECT_TRUE(frame.Names().AddLast("Jones"));
    frame.Close();
    PumpEvents();
    EXPECT_EQ(FileText(installDir_ + "/Data/defaultNamesList.snf"),
              "[female]\nAnna\n\n[male]\nBob\n\n[last]\nSmith\nJones\n");
}

TEST_F(CloseTest, UnreadableNamesFileIsNotReplacedByAnEmptyOne) {
    const std::string path = installDir_ + "/Data/defaultNamesList.snf";
    // The lines before the first header make the whole file unreadable, so no name loads.
    const std::string damaged = "Anna\nBob\n[female]\nCarla\n";  // no header first: nothing loads
    WriteTextFile(path, damaged);
    NestrelFrame& frame = BuildFrame();
    EXPECT_TRUE(frame.Names().femaleNames.empty());
    // Close returns true: nothing needs saving, so the close is not refused.
    EXPECT_TRUE(frame.Close());
    PumpEvents();
    // Nothing was added, so the damaged file is neither replaced nor copied to a ".bak" file.
    EXPECT_EQ(FileText(path), damaged);
    EXPECT_FALSE(fs::exists(path + ".bak"));
}

TEST_F(CloseTest, NamesAddedOverAnUnreadableFileAreSavedAndTheOldFileKept) {
    const std::string path = installDir_ + "/Data/defaultNamesList.snf";
    const std::string damaged = "Anna\n";
    WriteTextFile(path, damaged);
    NestrelFrame& frame = BuildFrame();
    frame.Names().AddFemale("Zoe");
    frame.Close();
    PumpEvents();
    // Once a name is added the file is rewritten with all three sections, empty ones included.
    EXPECT_EQ(FileText(path), "[female]\nZoe\n\n[male]\n\n[last]\n");
    // The unreadable content is kept in ".bak" instead of being lost.
    EXPECT_EQ(FileText(path + ".bak"), damaged);
}

}  // namespace
