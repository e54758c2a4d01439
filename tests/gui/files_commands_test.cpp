// The file commands of the main window: New, Load, Save, Save As, Backup and Import,
// with the save prompt and the messages of their failures.
#include <algorithm>
#include <filesystem>
#include <utility>

#include <unistd.h>

#include <wx/menu.h>

#include "app/CommandIds.h"
#include "app/ConfigStore.h"
#include "base/FileIO.h"
#include "editing_support.h"
#include "files_fixture.h"
#include "model/Sim.h"

namespace {

namespace fs = std::filesystem;

using LoadTest = FilesTest;
using SaveTest = FilesTest;
using BackupTest = FilesTest;
using ImportTest = FilesTest;
using NewTest = FilesTest;

// True only when Save, Save As and Backup are all enabled, so a test expecting false passes if any
// one of them is off. The tests open the first menu before each check so that the state read is
// the one the menu shows once opened.
bool SaveItemsEnabled(NestrelFrame& frame) {
    wxMenuBar* bar = frame.GetMenuBar();
    return bar->IsEnabled(ID_SAVE) && bar->IsEnabled(ID_SAVE_AS) && bar->IsEnabled(ID_BACKUP);
}

// A neighborhood that was never given a file: one family added in memory.
void AddFamilyInMemory(NestrelFrame& frame, const std::string& family, const std::string& first) {
    // The family goes into the registry first, and the sim is then added to that family. A failed
    // ASSERT_NE returns only from this helper, so the calling test carries on after it.
    SimRegistry& registry = frame.Registry();
    Family* added = registry.AddFamily(registry.NewFamily(family));
    ASSERT_NE(registry.AddSim(registry.NewSim(first, family, 64, false), true, added), nullptr);
    frame.SetModified(true);  // as every command that changes the neighborhood does
}

// Makes the write of the neighborhood fail at one chosen step for as long as the object lives. The
// destructor clears the hook rather than restoring an earlier one, so a hook set by hand before it
// is gone afterwards too.
class WriteFault {
public:
    explicit WriteFault(WriteStep failing) {
        // The step is captured by value, so the hook still holds it after the constructor has
        // returned.
        SetWriteFaultHook([failing](WriteStep step) { return step == failing; });
    }
    ~WriteFault() { SetWriteFaultHook(nullptr); }
};

TEST_F(LoadTest, LoadsTheChosenFileAndShowsIt) {
    const std::string path = root_ / "elsewhere/Theirs.NBD";
    WriteTextFile(path, OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    // Each queued answer is used by one file selector, in order, and asked_ records how each
    // selector was opened.
    AnswerFileDialogs({path});
    frame.ProcessCommand(ID_LOAD);  // empty neighborhood: nothing to ask first

    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].message, "Choose NBD file to load Sim Data");
    EXPECT_FALSE(asked_[0].forSaving);
    EXPECT_EQ(asked_[0].wildcard, "*.NBD");
    EXPECT_EQ(asked_[0].extension, "NBD");
    EXPECT_EQ(asked_[0].defaultFile, "");
    // The folder suggested is the install's Saved folder, even though the file chosen lies
    // elsewhere.
    EXPECT_EQ(asked_[0].defaultDir, wxString::FromUTF8(installDir_ + "/Saved"));

    // The full chosen path becomes the name in three places (the frame, its file handler and the
    // registry), while the status line shows only the base name.
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    EXPECT_EQ(frame.CurrentFile(), path);
    EXPECT_EQ(frame.File().CurrentFileName(), path);
    EXPECT_EQ(frame.Registry().name, path);
    EXPECT_EQ(StatusField(0), "Ready");
    EXPECT_EQ(StatusField(1), "Current File: Theirs.NBD");
    OpenMenu(0);
    EXPECT_TRUE(SaveItemsEnabled(frame));
}

TEST_F(LoadTest, FailedLoadLeavesAnEmptyNeighborhoodWithoutAFileName) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    WriteTextFile(root_ / "empty.NBD", "");
    NestrelFrame& frame = BuildFrame();
    frame.Settings().askToSave = false;  // Load asks all the same
    frame.SetModified(true);
    AnswerFileDialogs({root_ / "empty.NBD"});
    // The dialogs must come in this order: the save question, where No writes nothing, and then
    // the load error.
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD),
                  ExpectMessageBox(wxID_NO, "Do you want to save your Sim data?", "Save?"),
                  ExpectMessageBox(wxID_OK, "There was an error loading the file.", "Error"));

    // After a failed load both the neighborhood and its name are empty, so the save items are
    // disabled until something is added.
    EXPECT_TRUE(frame.NeighborhoodIsEmpty());
    EXPECT_EQ(frame.CurrentFile(), "");
    EXPECT_EQ(frame.File().CurrentFileName(), "");
    EXPECT_EQ(StatusField(0), "Ready");
    EXPECT_EQ(StatusField(1), "Current File: ");
    OpenMenu(0);
    EXPECT_FALSE(SaveItemsEnabled(frame));

    // A family added now cannot be saved to the empty name; Save As can.
    AddFamilyInMemory(frame, "Goth", "Bella");
    OpenMenu(0);
    ASSERT_TRUE(SaveItemsEnabled(frame));
    // Saving to the empty name shows two boxes in turn, the specific one first and then the
    // general one, and writes nothing.
    wxTEST_DIALOG(frame.ProcessCommand(ID_SAVE),
                  ExpectMessageBox(wxID_OK, "Error: Can't save to an empty file", "Message"),
                  ExpectMessageBox(wxID_OK, "Error saving file!", "Message"));
    const std::string path = root_ / "Goth.NBD";
    AnswerFileDialogs({path});
    frame.ProcessCommand(ID_SAVE_AS);
    EXPECT_NE(FileText(path).find("[Goth]"), std::string::npos);
    EXPECT_EQ(frame.CurrentFile(), path);
    // The file that failed to load is untouched.
    EXPECT_EQ(FileText(Saved("DefaultSims.NBD")), OneSimNbd("Lee", "Ann"));
}

TEST_F(LoadTest, CancelledPromptOrSelectorKeepsTheNeighborhood) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    // Nothing changed: no question, straight to the file selector.
    AnswerFileDialogs({""});
    frame.ProcessCommand(ID_LOAD);
    // The neighborhood is unchanged, so the selector is the only dialog and Cancel leaves Lee
    // loaded.
    EXPECT_EQ(asked_.size(), 1u);
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});

    frame.SetModified(true);
    // The record is cleared so that the empty() check below sees only this command.
    asked_.clear();
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD), ExpectMessageBox(wxID_CANCEL, "Do you want to save your Sim data?"));
    EXPECT_TRUE(asked_.empty()) << "Cancel stops before the file selector";

    // No skips the save, and the empty answer then cancels the selector, so the loaded families
    // remain.
    AnswerFileDialogs({""});
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD), ExpectMessageBox(wxID_NO, "Do you want to save your Sim data?"));
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    // The start-up file is known by its bare name; Save resolves it to Saved/DefaultSims.NBD, as
    // the failure messages in the save tests show.
    EXPECT_EQ(frame.CurrentFile(), "DefaultSims");
    EXPECT_EQ(StatusField(0), "Ready");
}

TEST_F(LoadTest, YesSavesTheOldNeighborhoodBeforeLoading) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    WriteTextFile(root_ / "Other.NBD", OneSimNbd("Goth", "Bella"));
    NestrelFrame& frame = BuildFrame();
    AddFamilyInMemory(frame, "Pleasant", "Mary");
    AnswerFileDialogs({root_ / "Other.NBD"});
    // The helper above marked the neighborhood modified, so Load asks first; Yes writes Pleasant
    // into the old file before Other.NBD replaces the families shown.
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD), ExpectMessageBox(wxID_YES, "Do you want to save your Sim data?"));
    EXPECT_NE(FileText(Saved("DefaultSims.NBD")).find("[Pleasant]"), std::string::npos);
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Goth"});
}

TEST_F(LoadTest, TheLoadingMessageIsUpWhileTheFileIsRead) {
    // The career version question comes up in the middle of the read.
    WriteTextFile(root_ / "Old.NBD", OneSimNbd("Lee", "Ann", "", "0.9"));
    NestrelFrame& frame = BuildFrame();
    AnswerFileDialogs({root_ / "Old.NBD"});
    std::string seen;
    // Records the first status field at the moment the version box appears, then answers No; the
    // file still loads, and afterwards the status is back to Ready.
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD), StatusAtMessageBox(wxID_NO, "Update Required", &frame, &seen));
    EXPECT_EQ(seen, "Loading, Please wait...");
    EXPECT_EQ(StatusField(0), "Ready");
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
}

TEST_F(SaveTest, NeverSavedNeighborhoodAsksForANameAndCancelWritesNothing) {
    NestrelFrame& frame = BuildFrame();
    AddFamilyInMemory(frame, "Goth", "Bella");
    OpenMenu(0);
    // The empty answer cancels the name selector, and the two error boxes follow as for the empty
    // name.
    AnswerFileDialogs({""});
    wxTEST_DIALOG(frame.ProcessCommand(ID_SAVE),
                  ExpectMessageBox(wxID_OK, "Error: Can't save to an empty file", "Message"),
                  ExpectMessageBox(wxID_OK, "Error saving file!", "Message"));
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].message, "Choose a file name to save Sim Data");
    EXPECT_TRUE(asked_[0].forSaving);
    EXPECT_EQ(asked_[0].defaultFile, "Unsaved");
    EXPECT_EQ(asked_[0].wildcard, "*.NBD");
    // Nothing may be written: the Saved folder stays empty and the name stays Unsaved.
    EXPECT_TRUE(fs::is_empty(installDir_ + "/Saved"));
    EXPECT_EQ(frame.CurrentFile(), "Unsaved");
}

TEST_F(SaveTest, NeverSavedNeighborhoodIsWrittenToTheChosenNameWhichBecomesCurrent) {
    NestrelFrame& frame = BuildFrame();
    AddFamilyInMemory(frame, "Goth", "Bella");
    frame.SetModified(true);
    OpenMenu(0);
    const std::string path = root_ / "Chosen.NBD";
    AnswerFileDialogs({path});
    frame.ProcessCommand(ID_SAVE);
    EXPECT_NE(FileText(path).find("Name0=Bella"), std::string::npos);
    EXPECT_FALSE(frame.IsModified());
    EXPECT_EQ(frame.CurrentFile(), path);
    EXPECT_EQ(frame.File().CurrentFileName(), path);
    // After a save the first field is blank, whereas a load leaves Ready there.
    EXPECT_EQ(StatusField(0), "");
    EXPECT_EQ(StatusField(1), "Current File: Chosen.NBD");

    // The next Save writes there without asking, and the close remembers the file.
    AddFamilyInMemory(frame, "Lee", "Ann");
    frame.SetModified(true);
    frame.ProcessCommand(ID_SAVE);
    // Still a single selector: the chosen name is now current, so Save goes straight to it.
    EXPECT_EQ(asked_.size(), 1u);
    EXPECT_NE(FileText(path).find("[Lee]"), std::string::npos);
    frame.Close();  // everything is saved: no question
    PumpEvents();
    // The fixture's handle is expected to be empty once the close has been processed, so the
    // window is gone.
    EXPECT_FALSE(frame_);
    // The config remembers the full path under SimFile.
    EXPECT_EQ(ReadConfigText("SimFile"), path);
}

TEST_F(SaveTest, SaveAsMakesTheNewNameCurrentThenSaveWritesThere) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    const std::string path = root_ / "out/Mine.NBD";
    // The folder is made first, since a save into a folder that does not exist fails (see the
    // backup failure test below).
    fs::create_directories(root_ / "out");
    AnswerFileDialogs({path});
    frame.ProcessCommand(ID_SAVE_AS);
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].message, "Choose a file name to save Sim Data");
    // The current file is suggested, in the folder where it lies.
    EXPECT_EQ(asked_[0].defaultFile, "DefaultSims");
    EXPECT_EQ(asked_[0].defaultDir, wxString::FromUTF8(installDir_ + "/Saved"));
    EXPECT_EQ(frame.CurrentFile(), path);
    EXPECT_EQ(frame.File().CurrentFileName(), path);
    EXPECT_EQ(StatusField(1), "Current File: Mine.NBD");
    EXPECT_NE(FileText(path).find("[Lee]"), std::string::npos);

    AddFamilyInMemory(frame, "Goth", "Bella");
    frame.SetModified(true);
    // The second save rewrites Mine.NBD and leaves the start-up file as it was.
    frame.ProcessCommand(ID_SAVE);  // no question: the file is known
    EXPECT_EQ(asked_.size(), 1u);
    EXPECT_NE(FileText(path).find("[Goth]"), std::string::npos);
    EXPECT_EQ(FileText(Saved("DefaultSims.NBD")), OneSimNbd("Lee", "Ann"));
    EXPECT_FALSE(frame.IsModified());
    EXPECT_EQ(StatusField(1), "Current File: Mine.NBD");
}

TEST_F(SaveTest, CancelledSaveAsChangesNothing) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    // An empty answer cancels Save As: the name stays and the status still reads Ready.
    AnswerFileDialogs({""});
    frame.ProcessCommand(ID_SAVE_AS);
    EXPECT_EQ(frame.CurrentFile(), "DefaultSims");
    EXPECT_EQ(StatusField(0), "Ready");
}

TEST_F(SaveTest, FailedWriteKeepsTheOldFileAndTheUnsavedMark) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    AddFamilyInMemory(frame, "Goth", "Bella");
    frame.SetModified(true);
    const std::string path = Saved("DefaultSims.NBD");
    // One case for each failing step; each must leave the old file byte for byte, keep the unsaved
    // mark and show the same question with its own reason.
    const std::pair<WriteStep, std::string> cases[] = {
        {WriteStep::Open, "cannot create " + path + ": the disk is full"},
        {WriteStep::Write, "cannot write " + path + ": the disk is full"},
        {WriteStep::Rename, "cannot replace " + path + ": the disk is full"}};
    for (const auto& [step, reason] : cases) {
        // Tags any failure with the step's number so that the case that failed can be told apart.
        SCOPED_TRACE(static_cast<int>(step));
        // Scoped to this iteration, so each case fails only its own step.
        WriteFault fault(step);
        // No declines the offer the question makes, so nothing more happens after the box.
        wxTEST_DIALOG(frame.ProcessCommand(ID_SAVE), ExpectMessageBox(wxID_NO, SaveFailedQuestion(reason), "Message"));
        EXPECT_EQ(FileText(Saved("DefaultSims.NBD")), OneSimNbd("Lee", "Ann"));
        EXPECT_TRUE(frame.IsModified());
        // The asterisk after the name marks unsaved changes.
        EXPECT_EQ(StatusField(1), "Current File: DefaultSims*");
    }
    // Beside the file only the lock of the window that has it open.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(installDir_ + "/Saved")) left.push_back(entry.path().filename());
    // Sorted because directory_iterator gives no fixed order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".~lock.DefaultSims.NBD#", "DefaultSims.NBD"}))
        << "no temporary file is left behind";
}

TEST_F(SaveTest, AFolderThatAllowsNoNewFileKeepsTheFileAndOffersAnotherName) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    AddFamilyInMemory(frame, "Goth", "Bella");
    frame.SetModified(true);
    // Only the folder of the neighborhood's file refuses new files.
    const std::string savedFolder = installDir_ + "/Saved";
    int refusals = 0;
    // With && the counter only moves on FolderTemp steps. The first one sees 0 and fails, leaving
    // refusals at 1; any later one sees 1 or more and passes, so the save under the other name can
    // make its own file beside it.
    SetWriteFaultHook([&](WriteStep step) { return step == WriteStep::FolderTemp && refusals++ == 0; });
    const std::string reason = "cannot save " + Saved("DefaultSims.NBD") + ": its folder " + savedFolder +
                               " allows no new file (permission denied), and a safe save needs one beside it; the "
                               "file was left as it was";
    const std::string elsewhere = root_ / "Elsewhere.NBD";
    AnswerFileDialogs({elsewhere});
    // Yes on the question opens the selector, which answers with Elsewhere.NBD; that name becomes
    // current and the neighborhood counts as saved.
    wxTEST_DIALOG(frame.ProcessCommand(ID_SAVE), ExpectMessageBox(wxID_YES, SaveFailedQuestion(reason), "Message"));
    // Cleared by hand because the hook holds a reference to the local counter.
    SetWriteFaultHook(nullptr);
    EXPECT_EQ(FileText(Saved("DefaultSims.NBD")), OneSimNbd("Lee", "Ann"));
    EXPECT_NE(FileText(elsewhere).find("[Goth]"), std::string::npos);
    EXPECT_EQ(frame.CurrentFile(), elsewhere);
    EXPECT_FALSE(frame.IsModified());
    // Exactly one entry remains in Saved: the original file, with nothing left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(savedFolder), fs::directory_iterator()), 1);
}

TEST_F(SaveTest, AnOwnerTheSystemDoesNotLetTheSaveKeepIsSaid) {
    // Only root can give a file to another user, so the test is skipped otherwise.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another user";
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    // The file is handed to another user so that a rewrite by root would change its owner; the
    // Owner fault then makes keeping that owner fail.
    ASSERT_EQ(::chown(Saved("DefaultSims.NBD").c_str(), 65534, 0), 0);
    NestrelFrame& frame = BuildFrame();
    frame.SetModified(true);
    WriteFault fault(WriteStep::Owner);
    wxTEST_DIALOG(frame.ProcessCommand(ID_SAVE),
                  ExpectMessageBox(wxID_OK,
                                   "The file was saved, but " + Saved("DefaultSims.NBD") +
                                       " now belongs to user root and group root instead of user nobody and group "
                                       "root: the system does not allow this program to keep them.",
                                   "Message"));
    // The data was written, so the save counts: the mark is cleared although a message came up.
    EXPECT_FALSE(frame.IsModified());
}

TEST_F(SaveTest, FailedSaveAsKeepsTheNamesAndTheFileInUse) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    AnswerFileDialogs({root_ / "New.NBD"});
    {
        WriteFault fault(WriteStep::Sync);
        wxTEST_DIALOG(frame.ProcessCommand(ID_SAVE_AS),
                      ExpectMessageBox(wxID_OK,
                                       "Error saving file!\n\nCannot flush " + (root_ / "New.NBD") +
                                           ": the disk is full.",
                                       "Message"));
    }
    // A Save As that fails at Sync leaves no file under the new name, and both stored names stay
    // as they were.
    EXPECT_FALSE(fs::exists(root_ / "New.NBD"));
    EXPECT_EQ(frame.CurrentFile(), "DefaultSims");
    EXPECT_EQ(frame.File().CurrentFileName(), "DefaultSims");
    EXPECT_EQ(StatusField(0), "");
}

TEST_F(SaveTest, SavingShowsItsMessageWhileWriting) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    std::string seen;
    // The hook never fails a step; it only samples the status. Each step overwrites the sample, so
    // the check below sees the status at the last step reached.
    SetWriteFaultHook([&](WriteStep) {
        seen = StatusField(0);
        return false;
    });
    frame.ProcessCommand(ID_SAVE);
    // Cleared because the hook captures locals by reference.
    SetWriteFaultHook(nullptr);
    EXPECT_EQ(seen, "Saving, Please wait...");
    EXPECT_EQ(StatusField(0), "");
}

TEST_F(BackupTest, BackupWritesACopyAndKeepsTheCurrentFile) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    const std::string backup = root_ / "backups/Copy.NBD";
    fs::create_directories(root_ / "backups");
    AnswerFileDialogs({backup});
    frame.ProcessCommand(ID_BACKUP);
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].message, "Choose a file name to save Sim Data");
    EXPECT_TRUE(asked_[0].forSaving);
    EXPECT_EQ(asked_[0].defaultFile, "Backup");
    EXPECT_NE(FileText(backup).find("[Lee]"), std::string::npos);
    EXPECT_EQ(frame.CurrentFile(), "DefaultSims");
    // The backup path is kept apart from the current file, which does not change.
    EXPECT_EQ(frame.File().BackupFileName(), backup);
    EXPECT_EQ(StatusField(1), "Current File: DefaultSims");

    // The next Save still goes to the current file; the next backup suggests the last.
    AddFamilyInMemory(frame, "Goth", "Bella");
    // The helper above already set the modified mark, so this Save writes.
    frame.ProcessCommand(ID_SAVE);
    EXPECT_NE(FileText(Saved("DefaultSims.NBD")).find("[Goth]"), std::string::npos);
    // Only the current file gets Goth; the backup keeps what it had when it was made.
    EXPECT_EQ(FileText(backup).find("[Goth]"), std::string::npos);
    AnswerFileDialogs({""});
    frame.ProcessCommand(ID_BACKUP);
    // The record accumulates, so the second backup's selector is entry 1.
    ASSERT_EQ(asked_.size(), 2u);
    // Unlike Save As, the last backup is suggested with its extension and in its own folder.
    EXPECT_EQ(asked_[1].defaultFile, "Copy.NBD");
    EXPECT_EQ(asked_[1].defaultDir, wxString::FromUTF8(root_ / "backups"));
}

TEST_F(BackupTest, ConfiguredBackupNameIsSuggestedAndAFailureKeepsIt) {
    SetConfigValue("BackupFile", "Weekly");
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    // The folder does not exist, so the write fails.
    AnswerFileDialogs({root_ / "no/such/folder/B.NBD"});
    wxTEST_DIALOG(frame.ProcessCommand(ID_BACKUP), ExpectMessageBox(wxID_OK, "Error backing up file!", "Message"));
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].defaultFile, "Weekly");
    // A failed backup records no path, and the configured name Weekly is kept for the next
    // suggestion.
    EXPECT_EQ(frame.File().BackupFileName(), "");
    EXPECT_EQ(frame.File().StoredBackupFileName(), "Weekly");
}

TEST_F(ImportTest, ImportAppendsAndLinksToSimsAlreadyLoaded) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    // Another family Lee, whose Bob names Ann Lee as a friend.
    WriteTextFile(root_ / "More.NBD", OneSimNbd("Lee", "Bob", "FriendCount0=1\nF00=Ann Lee\n"));
    NestrelFrame& frame = BuildFrame();
    AnswerFileDialogs({root_ / "More.NBD"});
    frame.ProcessCommand(ID_IMPORT);
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].message, "Choose NBD file to IMPORT Sim Data (append to list)");
    EXPECT_FALSE(asked_[0].forSaving);

    // Both families are named Lee; import appends without merging them.
    EXPECT_EQ(FamilyNames(), (std::vector<std::string>{"Lee", "Lee"}));
    const Sim* ann = frame.Registry().FindSimByName("Ann Lee");
    const Sim* bob = frame.Registry().FindSimByName("Bob Lee");
    ASSERT_TRUE(ann && bob);
    EXPECT_GT(bob->id, ann->id);  // ids go on from the loaded neighborhood's
    // The friend's name is resolved against the sims already loaded, giving Ann's id.
    EXPECT_EQ(bob->friendIds, std::vector<int32_t>{ann->id});
    EXPECT_EQ(frame.CurrentFile(), "DefaultSims");
    // Import marks the neighborhood unsaved but keeps the current file name.
    EXPECT_TRUE(frame.IsModified());
    EXPECT_EQ(StatusField(0), "Ready");
    EXPECT_EQ(StatusField(1), "Current File: DefaultSims*");

    // Save writes both families to the current file.
    frame.ProcessCommand(ID_SAVE);
    const std::string saved = FileText(Saved("DefaultSims.NBD"));
    EXPECT_NE(saved.find("Name0=Ann"), std::string::npos);
    // On save the friend is written back by name.
    EXPECT_NE(saved.find("F00=Ann Lee"), std::string::npos);
}

TEST_F(ImportTest, FailedImportSaysWhyAndChangesNothing) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    WriteTextFile(root_ / "notes.NBD", NbdText("[settings]\nCareerVers=1.0\n"));  // no family in it
    NestrelFrame& frame = BuildFrame();
    const std::string missing = root_ / "missing.NBD";
    const std::string notes = root_ / "notes.NBD";
    // Two answers are queued, and each import command uses one.
    AnswerFileDialogs({missing, notes});
    wxTEST_DIALOG(frame.ProcessCommand(ID_IMPORT),
                  ExpectMessageBox(wxID_OK,
                                   missing + " could not be imported.\n\nCannot read " + missing +
                                       ": No such file or directory.",
                                   "Error"));
    wxTEST_DIALOG(frame.ProcessCommand(ID_IMPORT),
                  ExpectMessageBox(wxID_OK, notes + " could not be imported: it holds no families.", "Error"));
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    // Neither failure marks the neighborhood modified.
    EXPECT_FALSE(frame.IsModified());
    EXPECT_EQ(StatusField(0), "Ready");
}

TEST_F(LoadTest, AFileNotReadWholeIsSaidAndSavingOverItAsksFirst) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    // Bob's second member of the same name and a friend who is nobody cannot be kept.
    const std::string path = root_ / "Partly.NBD";
    // Kim has two members named Bob, and the first names a friend who is nobody; both are dropped
    // when the file is read.
    WriteTextFile(path, NbdText("[settings]\nCareerVers=1.0\n[Kim]\nNumMembers=2\nName0=Bob\nSign0=64\n"
                                "FriendCount0=1\nF00=Nobody Here\nName1=Bob\nSign1=64\n"));
    const std::string before = FileText(path);
    NestrelFrame& frame = BuildFrame();
    AnswerFileDialogs({path});
    // One line for each thing dropped, in the order the file was read.
    const std::string lost = "- Family \"Kim\": a second member named \"Bob\" was not read\n"
                             "- \"Bob Kim\": the friend \"Nobody Here\" names nobody and was not read\n";
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD),
                  ExpectMessageBox(wxID_OK, "Not everything in " + path + " could be read:\n\n" + lost +
                                                "\nSaving over the file would drop it; Save As keeps the file as it is."));
    ASSERT_EQ(FamilyNames(), std::vector<std::string>{"Kim"});

    // Cancel keeps the file; No saves elsewhere; once saved whole, no more questions.
    const std::string question = path + " was not read whole. Saving over it drops what could not be read:\n\n" +
                                 lost + "\nSave over it anyway? Yes saves over it, No saves under another name.";
    // Marks a change so that Save has something to write and reaches the question.
    frame.SetModified(true);
    // Cancel leaves the file byte for byte and keeps the unsaved mark.
    wxTEST_DIALOG(frame.ProcessCommand(ID_SAVE), ExpectMessageBox(wxID_CANCEL, question, "Save?"));
    EXPECT_EQ(FileText(path), before);
    EXPECT_TRUE(frame.IsModified());
    const std::string elsewhere = root_ / "Whole.NBD";
    AnswerFileDialogs({elsewhere});
    // No opens the selector; the whole neighborhood is written to Whole.NBD, which becomes
    // current.
    wxTEST_DIALOG(frame.ProcessCommand(ID_SAVE), ExpectMessageBox(wxID_NO, question, "Save?"));
    EXPECT_EQ(FileText(path), before);
    EXPECT_NE(FileText(elsewhere).find("[Kim]"), std::string::npos);
    EXPECT_EQ(frame.CurrentFile(), elsewhere);
    frame.SetModified(true);
    frame.ProcessCommand(ID_SAVE);  // no question: the new file holds everything
    EXPECT_FALSE(frame.IsModified());
}

TEST_F(LoadTest, AFileNotReadWholeAtStartUpIsSaidToo) {
    // The neighborhood of the last session, damaged since: the window says so as it opens.
    WriteTextFile(Saved("DefaultSims.NBD"), NbdText("[settings]\nCareerVers=1.0\n[Kim]\nNumMembers=2\nName0=Bob\n"
                                                    "Sign0=64\nName1=Bob\nSign1=64\n"));
    std::string said;
    // The frame is built inside the dialog check because the box comes up while the window is
    // being made; the handler keeps the text and answers OK.
    wxTEST_DIALOG(BuildFrame(), editing_test::Answer<wxMessageDialog>([&](wxMessageDialog* box) {
                      said = std::string(box->GetMessage().utf8_str());
                      return wxID_OK;
                  }));
    // rfind from position 0 checks the prefix; at start-up the bare name is given, not a full
    // path.
    EXPECT_EQ(said.rfind("Not everything in DefaultSims could be read:", 0), 0u) << said;
    EXPECT_NE(said.find("a second member named \"Bob\" was not read"), std::string::npos) << said;
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Kim"});
}

TEST_F(ImportTest, TheImportingMessageIsUpWhileTheFileIsRead) {
    WriteTextFile(root_ / "Old.NBD", OneSimNbd("Lee", "Ann", "", "0.9"));
    NestrelFrame& frame = BuildFrame();
    AnswerFileDialogs({root_ / "Old.NBD"});
    std::string seen;
    // As with Load, the status is sampled when the version box appears during the read.
    wxTEST_DIALOG(frame.ProcessCommand(ID_IMPORT), StatusAtMessageBox(wxID_NO, "Update Required", &frame, &seen));
    EXPECT_EQ(seen, "Importing, Please wait...");
}

TEST_F(NewTest, NewAsksWhenThereAreFamiliesAndStartsOver) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    frame.Settings().askToSave = false;  // asked all the same
    frame.SetModified(true);
    // Cancel on the question leaves the families in place.
    wxTEST_DIALOG(frame.ProcessCommand(ID_NEW), ExpectMessageBox(wxID_CANCEL, "Do you want to save your Sim data?", "Save?"));
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});

    wxTEST_DIALOG(frame.ProcessCommand(ID_NEW), ExpectMessageBox(wxID_NO, "Do you want to save your Sim data?", "Save?"));
    EXPECT_TRUE(frame.NeighborhoodIsEmpty());
    // After No, New empties the neighborhood and shows the name Unsaved.
    EXPECT_EQ(frame.CurrentFile(), "Unsaved");
    EXPECT_EQ(frame.File().CurrentFileName(), "DefaultSims");  // New leaves the stored name
    // Both counters the fixture watches go back to zero.
    EXPECT_EQ(counters_.simCounter, 0);
    EXPECT_EQ(counters_.familyCounter, 0);
    EXPECT_EQ(StatusField(0), "");
    EXPECT_EQ(StatusField(1), "Current File: Unsaved");

    frame.ProcessCommand(ID_NEW);  // nothing to lose: no question
}

TEST_F(NewTest, YesWhoseSaveFailsKeepsTheNeighborhood) {
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
    NestrelFrame& frame = BuildFrame();
    frame.SetModified(true);
    // Every save stops at Rename, so Yes on the question is followed by the save-failed question.
    WriteFault fault(WriteStep::Rename);
    wxTEST_DIALOG(frame.ProcessCommand(ID_NEW), ExpectMessageBox(wxID_YES, "Do you want to save your Sim data?"),
                  ExpectMessageBox(wxID_NO,
                                   SaveFailedQuestion("cannot replace " + Saved("DefaultSims.NBD") +
                                                      ": the disk is full"),
                                   "Message"));
    // The save failed and No declined another name, so New does not start over: the families and
    // the name stay.
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    EXPECT_EQ(frame.CurrentFile(), "DefaultSims");
}

}  // namespace
