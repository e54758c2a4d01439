// One neighborhood file and two windows: the lock beside the file tells the second
// window, which may open it read-only or anyway; a save notices a file written by
// someone else since it was read and asks first.
#include <filesystem>

#include <unistd.h>

#include "app/CommandIds.h"
#include "files_fixture.h"
#include "sharing/NeighborhoodLock.h"

namespace {

namespace fs = std::filesystem;

// Every test starts from a saved DefaultSims.NBD holding one Lee family with Ann. SimFile names
// it, so the frame built next opens that file at start. The file is written before the setting
// that points to it.
class SharingTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
        SetConfigValue("SimFile", "DefaultSims");
    }
    // The lock another window (process 1, always alive) keeps on `file`.
    void LockedByAnother(const std::string& file) {
        // Starts from this process's own holder, so only pid and user differ from what this window
        // would write itself. This lets the lock text stay in the format the window reads.
        LockHolder other = ThisProcessAsHolder();
        other.pid = 1;
        other.user = "bob";
        WriteTextFile(LockFilePath(file), LockFileText(other));
    }
    // Returns -1 when ParseLockFile yields nothing, so a check against getpid() or 1 also fails
    // when the lock is missing or unreadable.
    static long LockPid(const std::string& file) {
        const auto holder = ParseLockFile(FileText(LockFilePath(file)));
        return holder ? holder->pid : -1;
    }
    // Gives the window an unsaved change: a Goth family with Bella, the modified flag set, and the
    // lists refreshed. A later save then has "[Goth]" to look for, and IsModified starts out true.
    static void AddGoths(NestrelFrame& frame) {
        SimRegistry& registry = frame.Registry();
        Family* family = registry.AddFamily(registry.NewFamily("Goth"));
        registry.AddSim(registry.NewSim("Bella", "Goth", 64, false), true, family);
        frame.SetModified(true);
        frame.RefreshFamilies();
    }
};

TEST_F(SharingTest, TheOpenFileIsLockedWhileTheWindowHasIt) {
    NestrelFrame& frame = BuildFrame();
    // Building the frame opened DefaultSims, so its lock already names this process.
    EXPECT_EQ(LockPid(Saved("DefaultSims.NBD")), static_cast<long>(getpid()));
    // Load another file: the lock moves with it.
    WriteTextFile(Saved("Other.NBD"), OneSimNbd("Cho", "Ming"));
    AnswerFileDialogs({Saved("Other.NBD")});
    frame.ProcessCommand(ID_LOAD);
    EXPECT_FALSE(fs::exists(LockFilePath(Saved("DefaultSims.NBD"))));
    EXPECT_EQ(LockPid(Saved("Other.NBD")), static_cast<long>(getpid()));
    // Destroy only schedules the window's deletion. PumpEvents lets it happen before the lock file
    // is checked.
    frame.Destroy();
    PumpEvents();
    EXPECT_FALSE(fs::exists(LockFilePath(Saved("Other.NBD")))) << "let go of with the window";
}

TEST_F(SharingTest, ASecondWindowIsToldAndMayOpenReadOnly) {
    LockedByAnother(Saved("DefaultSims.NBD"));
    // The box appears while the frame is being built, so the test reads the frame through frame_
    // afterwards. ASSERT_TRUE stops the test if no frame came of it.
    wxTEST_DIALOG(BuildFrame(), ExpectMessageBox(wxID_YES, wxString(), "File in Use"));
    ASSERT_TRUE(frame_);
    NestrelFrame& frame = *frame_;
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    EXPECT_TRUE(frame.IsReadOnly());
    EXPECT_EQ(StatusField(1), "Current File: DefaultSims (read-only)");
    EXPECT_EQ(LockPid(Saved("DefaultSims.NBD")), 1) << "the other window keeps its lock";

    AddGoths(frame);
    // Save refuses (Save As is the way), and says only that.
    wxTEST_DIALOG(frame.ProcessCommand(ID_SAVE), ExpectMessageBox(wxID_OK, wxString(), "Message"));
    EXPECT_EQ(FileText(Saved("DefaultSims.NBD")), OneSimNbd("Lee", "Ann"));
    EXPECT_TRUE(frame.IsModified());

    AnswerFileDialogs({Saved("Mine.NBD")});
    // Save As to a file nobody holds ends read-only mode, writes the Goths and locks the new file
    // for this window.
    frame.ProcessCommand(ID_SAVE_AS);
    EXPECT_FALSE(frame.IsReadOnly());
    EXPECT_NE(FileText(Saved("Mine.NBD")).find("[Goth]"), std::string::npos);
    EXPECT_EQ(LockPid(Saved("Mine.NBD")), static_cast<long>(getpid()));
}

TEST_F(SharingTest, ASecondWindowMayOpenAnywayOrNotAtAll) {
    LockedByAnother(Saved("DefaultSims.NBD"));
    // No opens the file anyway and takes the lock over from process 1.
    wxTEST_DIALOG(BuildFrame(), ExpectMessageBox(wxID_NO, wxString(), "File in Use"));
    ASSERT_TRUE(frame_);
    EXPECT_FALSE(frame_->IsReadOnly());
    EXPECT_EQ(LockPid(Saved("DefaultSims.NBD")), static_cast<long>(getpid())) << "the lock names this window now";

    WriteTextFile(Saved("Other.NBD"), OneSimNbd("Cho", "Ming"));
    LockedByAnother(Saved("Other.NBD"));
    AnswerFileDialogs({Saved("Other.NBD")});
    // Cancel in the box shown during Load keeps the current file and its contents.
    wxTEST_DIALOG(frame_->ProcessCommand(ID_LOAD), ExpectMessageBox(wxID_CANCEL, wxString(), "File in Use"));
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"}) << "cancelled: nothing loaded";
    EXPECT_EQ(frame_->CurrentFile(), "DefaultSims");
}

TEST_F(SharingTest, ASaveOverAFileWrittenElsewhereSinceAsksFirst) {
    NestrelFrame& frame = BuildFrame();
    AddGoths(frame);
    // Another program saves the file meanwhile.
    WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann", "FriendCount0=0\n"));
    const std::string theirs = FileText(Saved("DefaultSims.NBD"));
    // No skips the write and leaves the change pending.
    wxTEST_DIALOG(frame.ProcessCommand(ID_SAVE), ExpectMessageBox(wxID_NO, wxString(), "Save?"));
    EXPECT_EQ(FileText(Saved("DefaultSims.NBD")), theirs) << "No keeps their save";
    EXPECT_TRUE(frame.IsModified());

    // Yes overwrites their text and clears the modified flag.
    wxTEST_DIALOG(frame.ProcessCommand(ID_SAVE), ExpectMessageBox(wxID_YES, wxString(), "Save?"));
    EXPECT_NE(FileText(Saved("DefaultSims.NBD")).find("[Goth]"), std::string::npos);
    EXPECT_FALSE(frame.IsModified());
    // Nobody wrote it since this window did: no question.
    AddGoths(frame);
    // No dialog is expected here: after its own save, the window treats the file as unchanged by
    // others.
    frame.ProcessCommand(ID_SAVE);
    EXPECT_FALSE(frame.IsModified());
}

}  // namespace
