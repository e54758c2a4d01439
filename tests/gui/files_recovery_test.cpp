// Recovery of unsaved changes: the timer writes a copy of the neighborhood and touches
// nothing else; Save, New, Load and exit remove the copy once the changes are saved or
// declined; start-up and Load offer a copy newer than its file, and a copy that cannot
// be read is kept aside.
#include <chrono>
#include <filesystem>
#include <thread>

#include <wx/choicdlg.h>
#include <wx/config.h>
#include <wx/dialog.h>
#include <wx/listbox.h>

#include "app/CommandIds.h"
#include "app/RecoveryKeeper.h"
#include "files_fixture.h"
#include "recovery/RecoveryFiles.h"
#include "storage/NeighborhoodFile.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The question asked by New, Load, Recover and closing the window when there are unsaved changes.
const char* const kPrompt = "Do you want to save your Sim data?";

/// Answers one recovery question and keeps its text.
class RecoveryQuestion : public wxExpectModalBase<wxMessageDialog, RecoveryQuestion> {
public:
    // With text null, the message is answered but not kept.
    RecoveryQuestion(int answer, std::string* text = nullptr) : answer_(answer), text_(text) {}

protected:
    int OnInvoked(wxMessageDialog* dlg) const override {
        // Every recovery question must carry kRecoverCaption as its title; answer_ is returned
        // even when the check fails.
        EXPECT_EQ(std::string(dlg->GetTitle().utf8_str()), kRecoverCaption);
        if (text_) *text_ = std::string(dlg->GetMessage().utf8_str());
        return answer_;
    }
    wxString GetDefaultDescription() const override { return "the recovery question"; }

private:
    int answer_;
    std::string* text_;
};

class RecoveryTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        // Each test starts with DefaultSims.NBD holding Lee with Ann, and with the configuration
        // pointing at it, so BuildFrame opens that neighborhood.
        WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
        SetConfigValue("SimFile", "DefaultSims");
    }
    // The recovery folder sits under root_'s home, so copies never leave the test's own tree.
    std::string StateDir() const { return root_ / "home/.local/state/Nestrel/recovery"; }
    // Where the copy of the neighborhood in `file` is kept ("Unsaved" for one without).
    std::string CopyOf(const std::string& file) const {
        // NeighborhoodFile is used here only to turn a name such as "DefaultSims" into a full path
        // under the install folder. RecoveryFiles then maps that path to its copy.
        NeighborhoodFile names;
        names.SetInstallDir(installDir_);
        return RecoveryFiles(StateDir()).CopyPath(NeighborhoodFilePath(names, file));
    }
    // DiscardedPath maps the same path, through the same steps as CopyOf, to the place where a
    // declined copy is kept aside.
    std::string DiscardedOf(const std::string& file) const {
        NeighborhoodFile names;
        names.SetInstallDir(installDir_);
        return RecoveryFiles(StateDir()).DiscardedPath(NeighborhoodFilePath(names, file));
    }
    // A change made as a command makes it: a family added, the star set.
    static void AddGoths(NestrelFrame& frame) {
        // The registry is changed directly; SetModified and RefreshFamilies then bring the star
        // and the lists up to date, as a command would.
        SimRegistry& registry = frame.Registry();
        Family* family = registry.AddFamily(registry.NewFamily("Goth"));
        registry.AddSim(registry.NewSim("Bella", "Goth", 64, false), true, family);
        frame.SetModified(true);
        frame.RefreshFamilies();
    }
    // A copy left by an earlier run that ended without saving, newer than the file.
    void LeaveCopy(const std::string& file, const std::string& contents) {
        WriteTextFile(CopyOf(file), contents);
        // Only the neighborhood file is set back one hour, so any copy written now or already
        // present is the newer of the two.
        fs::last_write_time(Saved("DefaultSims.NBD"), fs::file_time_type::clock::now() - 1h);
    }
    static bool Has(const std::string& path, const std::string& text) {
        // A missing file reads as "<missing>", so Has is false for it.
        return FileText(path).find(text) != std::string::npos;
    }
};

TEST_F(RecoveryTest, TheTimerWritesTheCopyAndTouchesNothingElse) {
    // A one-second interval lets the timer fire within the wait below.
    SetConfigValue("AutoSaveSeconds", "1");
    NestrelFrame& frame = BuildFrame();
    EXPECT_EQ(frame.Recovery().IntervalSeconds(), 1);
    // A backup name is set so the test can show the timer's copy leaves it unchanged.
    frame.File().SetBackupFileName("Spare");
    AddGoths(frame);
    // The status is taken after the change, so the star is part of what must stay the same.
    const std::string status = StatusField(1);

    // The loop polls for up to 10 s, pumping events so the timer can fire and sleeping 20 ms
    // between checks.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!fs::exists(CopyOf("DefaultSims")) && std::chrono::steady_clock::now() < deadline) {
        PumpEvents();
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(fs::exists(CopyOf("DefaultSims"))) << "no copy within 10 s";
    // The copy's file can appear before the writer is done; WaitForCopy is called before the
    // contents are read.
    frame.Recovery().WaitForCopy();
    EXPECT_TRUE(Has(CopyOf("DefaultSims"), "[Goth]"));
    // The copy must be readable and writable only by its owner, and the folder open only to its
    // owner.
    EXPECT_EQ(fs::status(CopyOf("DefaultSims")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(StateDir()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(Has(CopyOf("DefaultSims"), "[Lee]"));
    // The neighborhood's own file must still be byte for byte what SetUp wrote.
    EXPECT_EQ(FileText(Saved("DefaultSims.NBD")), OneSimNbd("Lee", "Ann"));
    EXPECT_EQ(frame.CurrentFile(), "DefaultSims");
    EXPECT_EQ(frame.File().CurrentFileName(), "DefaultSims");
    EXPECT_EQ(frame.File().BackupFileName(), "Spare");
    EXPECT_TRUE(frame.IsModified());
    EXPECT_EQ(StatusField(1), status);
    EXPECT_EQ(StatusField(1), "Current File: DefaultSims*");
}

TEST_F(RecoveryTest, NoCopyWithoutUnsavedChanges) {
    NestrelFrame& frame = BuildFrame();
    // Due is called directly instead of waiting for the timer. Without changes, not even the
    // folder is made.
    frame.Recovery().Due();
    EXPECT_FALSE(fs::exists(StateDir()));
    // Every family is removed but the modified flag is set: an empty neighborhood leaves no copy.
    frame.Registry().Clear();
    frame.SetModified(true);  // everything deleted: nothing to keep
    frame.Recovery().Due();
    EXPECT_FALSE(fs::exists(StateDir()));
}

TEST_F(RecoveryTest, TheIntervalComesFromTheConfigurationStore) {
    // nullptr leaves the key unset, which gives 60 seconds; "0" gives 0 and "5" gives 5.
    const std::vector<std::pair<const char*, int>> cases = {{nullptr, 60}, {"0", 0}, {"5", 5}};
    for (const auto& [stored, seconds] : cases) {
        if (stored) SetConfigValue("AutoSaveSeconds", stored);
        NestrelFrame& frame = BuildFrame();
        EXPECT_EQ(frame.Recovery().IntervalSeconds(), seconds) << (stored ? stored : "(none)");
        // Each frame is destroyed before the next case builds another.
        frame.Destroy();
        PumpEvents();
    }
}

TEST_F(RecoveryTest, ACopyDueDuringADialogWaitsUntilTheWindowIsIdle) {
    NestrelFrame& frame = BuildFrame();
    AddGoths(frame);
    RealModalDialogs shown;
    wxDialog dialog(&frame, wxID_ANY, "Edit");
    bool pendingInside = true, writtenInside = true;
    // CallAfter runs this inside the dialog's modal loop, while the frame is not idle.
    dialog.CallAfter([&] {
        // Half of an edit applied: the copy must not catch it.
        frame.Registry().SetHomeless(frame.Registry().families.Front(), true);
        // Due while the dialog is up only marks a copy as pending; nothing is written.
        frame.Recovery().Due();
        writtenInside = fs::exists(CopyOf("DefaultSims"));
        pendingInside = frame.Recovery().Pending();
        // The half edit is undone before the dialog ends, so the copy written later must not hold
        // "Homeless".
        frame.Registry().SetHomeless(frame.Registry().families.Front(), false);
        dialog.EndModal(wxID_OK);
    });
    dialog.ShowModal();
    EXPECT_FALSE(writtenInside);
    EXPECT_TRUE(pendingInside);
    // Once the dialog has closed, pumping events gives the frame idle time, and the pending copy
    // is started.
    PumpEvents();
    EXPECT_FALSE(frame.Recovery().Pending());
    frame.Recovery().WaitForCopy();  // written on the writer's thread
    ASSERT_TRUE(fs::exists(CopyOf("DefaultSims")));
    EXPECT_TRUE(Has(CopyOf("DefaultSims"), "[Lee]"));
    EXPECT_FALSE(Has(CopyOf("DefaultSims"), "Homeless"));
}

TEST_F(RecoveryTest, SaveRemovesTheCopyBackupKeepsItAndTheStar) {
    NestrelFrame& frame = BuildFrame();
    AddGoths(frame);
    // The copy is written at once, without waiting for the timer.
    ASSERT_TRUE(frame.WriteRecoveryCopy());
    AnswerFileDialogs({Saved("Spare.NBD")});
    // Backup writes Spare.NBD only. DefaultSims.NBD still lacks the change, so both the copy and
    // the star stay.
    frame.ProcessCommand(ID_BACKUP);
    EXPECT_TRUE(Has(Saved("Spare.NBD"), "[Goth]"));
    EXPECT_TRUE(fs::exists(CopyOf("DefaultSims"))) << "the neighborhood's own file still lacks the change";
    EXPECT_TRUE(frame.IsModified());
    EXPECT_EQ(StatusField(1), "Current File: DefaultSims*");

    // Save writes the neighborhood's own file, and only then is the copy removed.
    frame.ProcessCommand(ID_SAVE);
    EXPECT_TRUE(Has(Saved("DefaultSims.NBD"), "[Goth]"));
    EXPECT_FALSE(fs::exists(CopyOf("DefaultSims")));
}

TEST_F(RecoveryTest, SaveAsRemovesTheCopyOfTheFileLeftBehind) {
    NestrelFrame& frame = BuildFrame();
    AddGoths(frame);
    ASSERT_TRUE(frame.WriteRecoveryCopy());
    AnswerFileDialogs({Saved("Other.NBD")});
    frame.ProcessCommand(ID_SAVE_AS);
    // After Save As the current file is the full path to Other.NBD, and the copy kept under
    // DefaultSims goes away.
    EXPECT_EQ(frame.CurrentFile(), Saved("Other.NBD"));
    EXPECT_FALSE(fs::exists(CopyOf("DefaultSims")));
}

TEST_F(RecoveryTest, ANeighborhoodWithoutAFileKeepsItsCopyUntilItGetsOne) {
    // With its file gone, the start-up neighborhood has no file and is shown as "Unsaved".
    fs::remove(Saved("DefaultSims.NBD"));
    NestrelFrame& frame = BuildFrame();
    ASSERT_EQ(frame.CurrentFile(), "Unsaved");
    AddGoths(frame);
    OpenMenu(0);  // Save is offered once there are families
    ASSERT_TRUE(frame.WriteRecoveryCopy());
    // A neighborhood without a file keeps its copy as Unsaved.NBD in the recovery folder.
    EXPECT_EQ(CopyOf("Unsaved"), StateDir() + "/Unsaved.NBD");
    EXPECT_TRUE(Has(CopyOf("Unsaved"), "[Goth]"));

    AnswerFileDialogs({""});  // the file name is not given: still unsaved
    // An empty name fails the save with two messages, so the copy must stay.
    wxTEST_DIALOG(frame.ProcessCommand(ID_SAVE), ExpectMessageBox(wxID_OK, "Error: Can't save to an empty file"),
                  ExpectMessageBox(wxID_OK, "Error saving file!"));
    EXPECT_TRUE(fs::exists(CopyOf("Unsaved")));
    AnswerFileDialogs({Saved("Mine.NBD")});
    frame.ProcessCommand(ID_SAVE);
    EXPECT_EQ(frame.CurrentFile(), Saved("Mine.NBD"));
    EXPECT_FALSE(fs::exists(CopyOf("Unsaved")));
}

TEST_F(RecoveryTest, NewAndLoadRemoveTheCopyOnlyOnceTheSaveQuestionIsAnswered) {
    NestrelFrame& frame = BuildFrame();
    AddGoths(frame);
    ASSERT_TRUE(frame.WriteRecoveryCopy());
    // Cancel leaves the changes open, so the copy stays.
    wxTEST_DIALOG(frame.ProcessCommand(ID_NEW), ExpectMessageBox(wxID_CANCEL, kPrompt));
    EXPECT_TRUE(fs::exists(CopyOf("DefaultSims"))) << "cancelled: the changes are still open";
    // An empty answer to Load's file question picks no file, so even after No the changes are
    // still open.
    AnswerFileDialogs({""});
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD), ExpectMessageBox(wxID_NO, kPrompt));
    EXPECT_TRUE(fs::exists(CopyOf("DefaultSims"))) << "no file chosen: the changes are still open";

    WriteTextFile(Saved("Other.NBD"), OneSimNbd("Cho", "Ming"));
    AnswerFileDialogs({Saved("Other.NBD")});
    // Here No declines the changes and the load goes ahead, so the copy is removed.
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD), ExpectMessageBox(wxID_NO, kPrompt));
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Cho"});
    EXPECT_FALSE(fs::exists(CopyOf("DefaultSims")));

    AddGoths(frame);
    ASSERT_TRUE(frame.WriteRecoveryCopy());
    wxTEST_DIALOG(frame.ProcessCommand(ID_NEW), ExpectMessageBox(wxID_NO, kPrompt));
    // The current file is now the full path to Other.NBD, so its copy is looked up by that path.
    // New with No removes the copy and leaves the file as written.
    EXPECT_FALSE(fs::exists(CopyOf(Saved("Other.NBD"))));
    EXPECT_EQ(FileText(Saved("Other.NBD")), OneSimNbd("Cho", "Ming"));
}

TEST_F(RecoveryTest, ANormalExitRemovesTheCopy) {
    struct Case {
        int answer;
        bool closes;
        bool saved;
    };
    // Cancel keeps the window and the copy; No closes the window and removes the copy without
    // saving; Yes closes the window and saves.
    for (const Case c : {Case{wxID_CANCEL, false, false}, Case{wxID_NO, true, false}, Case{wxID_YES, true, true}}) {
        WriteTextFile(Saved("DefaultSims.NBD"), OneSimNbd("Lee", "Ann"));
        NestrelFrame& frame = BuildFrame();
        AddGoths(frame);
        ASSERT_TRUE(frame.WriteRecoveryCopy());
        wxTEST_DIALOG(frame.Close(), ExpectMessageBox(c.answer, kPrompt));
        PumpEvents();
        // The test reads a null frame_ as the window having closed.
        EXPECT_EQ(!frame_, c.closes) << c.answer;
        EXPECT_EQ(fs::exists(CopyOf("DefaultSims")), !c.closes) << c.answer;
        EXPECT_EQ(Has(Saved("DefaultSims.NBD"), "[Goth]"), c.saved) << c.answer;
        if (frame_) frame_->Destroy();
        PumpEvents();
        // The recovery folder is cleared so the next case starts without a copy.
        fs::remove_all(StateDir());
    }
}

TEST_F(RecoveryTest, AnEndingSessionLeavesUnsavedChangesInTheCopy) {
    fs::remove(Saved("DefaultSims.NBD"));
    NestrelFrame& frame = BuildFrame();
    AddGoths(frame);  // no file to save to, and nobody to ask for one
    // Close(true) forces the close. No message box is expected, and an unscripted file question
    // would fail the test, so the changes end up only in the Unsaved copy.
    frame.Close(true);
    PumpEvents();
    EXPECT_FALSE(frame_);
    EXPECT_TRUE(Has(CopyOf("Unsaved"), "[Goth]"));
}

TEST_F(RecoveryTest, YesAtStartUpOpensTheRecoveredNeighborhoodUnsaved) {
    LeaveCopy("DefaultSims", OneSimNbd("Goth", "Bella"));
    std::string question;
    NestrelFrame* frame = nullptr;
    // BuildFrame is called inside wxTEST_DIALOG, so the question it asks while starting is
    // answered.
    wxTEST_DIALOG(frame = &BuildFrame(), RecoveryQuestion(wxID_YES, &question));
    EXPECT_NE(question.find(Saved("DefaultSims.NBD")), std::string::npos) << question;
    // The copy's write time is converted to seconds since the epoch through file_clock::to_sys;
    // the question must hold the same time as LocalTimeText gives for it.
    const auto written = fs::last_write_time(CopyOf("DefaultSims"));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(written).time_since_epoch()).count();
    EXPECT_NE(question.find(LocalTimeText(seconds)), std::string::npos) << question;

    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Goth"});
    EXPECT_TRUE(frame->IsModified());
    EXPECT_EQ(frame->CurrentFile(), "DefaultSims");
    EXPECT_EQ(frame->File().CurrentFileName(), "DefaultSims");
    EXPECT_EQ(StatusField(1), "Current File: DefaultSims*");
    // Taking the copy only loads it; the file on disk stays as it was until a save.
    EXPECT_EQ(FileText(Saved("DefaultSims.NBD")), OneSimNbd("Lee", "Ann")) << "nothing written until the user saves";

    frame->ProcessCommand(ID_SAVE);
    EXPECT_TRUE(Has(Saved("DefaultSims.NBD"), "[Goth]"));
    EXPECT_FALSE(fs::exists(CopyOf("DefaultSims")));
}

TEST_F(RecoveryTest, NoAtStartUpKeepsTheCopyAsTheDiscardedOne) {
    // A discarded copy from before is put in place, to show that the newly declined copy replaces
    // it.
    WriteTextFile(DiscardedOf("DefaultSims"), OneSimNbd("Old", "Copy"));
    LeaveCopy("DefaultSims", OneSimNbd("Goth", "Bella"));
    wxTEST_DIALOG(BuildFrame(), RecoveryQuestion(wxID_NO));
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    EXPECT_FALSE(frame_->IsModified());
    EXPECT_FALSE(fs::exists(CopyOf("DefaultSims")));
    // No moves the copy to the discarded place, overwriting what was there.
    EXPECT_EQ(FileText(DiscardedOf("DefaultSims")), OneSimNbd("Goth", "Bella"));
}

TEST_F(RecoveryTest, ACopyOlderThanItsFileIsOfferedSayingTheFileChangedSince) {
    // This time the copy is set one hour older than the file, and it is still offered.
    WriteTextFile(CopyOf("DefaultSims"), OneSimNbd("Goth", "Bella"));
    fs::last_write_time(CopyOf("DefaultSims"), fs::file_time_type::clock::now() - 1h);
    std::string question;
    wxTEST_DIALOG(BuildFrame(), RecoveryQuestion(wxID_NO, &question));
    EXPECT_NE(question.find("after the copy was written"), std::string::npos) << question;
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"});
    EXPECT_EQ(FileText(DiscardedOf("DefaultSims")), OneSimNbd("Goth", "Bella")) << "kept aside, not lost";
}

TEST_F(RecoveryTest, AnUnreadableCopyIsReportedAndKeptAside) {
    // Empty, and read as no neighborhood at all: copies are only written of neighborhoods
    // with families, so these are damaged.
    for (const char* contents : {"", "[settings]\r\nCareerVers=1.0\r\n",
                                 "[settings]\r\nCareerVers=1.0\r\n[Lee]\r\nNumMembers=0\r\nName0=Ann\r\n"}) {
        LeaveCopy("DefaultSims", contents);
        // Yes takes the copy; the error box may have any message but must be captioned "Error".
        wxTEST_DIALOG(BuildFrame(), RecoveryQuestion(wxID_YES),
                      ExpectMessageBox(wxID_OK, wxString(), "Error"));
        EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Lee"}) << "the neighborhood's own file again";
        EXPECT_FALSE(frame_->IsModified());
        EXPECT_EQ(frame_->CurrentFile(), "DefaultSims");
        EXPECT_FALSE(fs::exists(CopyOf("DefaultSims")));
        const std::string keptAs =
            StateDir() + "/" + fs::path(CopyOf("DefaultSims")).stem().string() + ".unreadable.NBD";
        EXPECT_EQ(FileText(keptAs), contents) << "never deleted";
        frame_->Destroy();
        PumpEvents();
        // The folder is cleared so each kind of content starts fresh.
        fs::remove_all(StateDir());
    }
}

TEST_F(RecoveryTest, TheTimerSkipsTheCopyWhenNothingChangedSinceTheLast) {
    NestrelFrame& frame = BuildFrame();
    AddGoths(frame);
    // true means a copy was started. The second call below returns false because nothing has
    // changed since the last copy.
    EXPECT_TRUE(frame.StartRecoveryCopy());
    frame.Recovery().WaitForCopy();
    ASSERT_TRUE(Has(CopyOf("DefaultSims"), "[Goth]"));
    EXPECT_FALSE(frame.StartRecoveryCopy()) << "the copy already holds it all";
    // A new change, with the modified flag set again, makes the next call start a copy.
    frame.Registry().SetHomeless(frame.Registry().families.Front(), true);
    frame.SetModified(true);
    EXPECT_TRUE(frame.StartRecoveryCopy());
    frame.Recovery().WaitForCopy();
    EXPECT_TRUE(Has(CopyOf("DefaultSims"), "Homeless"));
}

TEST_F(RecoveryTest, ACopyThatCannotBeWrittenIsToldOnceInTheStatusBarAndAMessage) {
    NestrelFrame& frame = BuildFrame();
    // The folder's place is taken by a file, as good as a full disk for the copies.
    fs::create_directories(root_ / "home/.local/state");
    // A plain file where the Nestrel folder should be means no recovery folder can be made under
    // it.
    WriteTextFile(root_ / "home/.local/state/Nestrel", "in the way");
    AddGoths(frame);
    std::string shown;
    wxTEST_DIALOG(
        {
            frame.Recovery().Due();
            frame.Recovery().WaitForCopy();
        },
        StatusAtMessageBox(wxID_OK, "Warning!", &frame, &shown));
    // The status bar shows this text while the warning box is up.
    EXPECT_EQ(shown, "Recovery copies cannot be written: unsaved changes are not protected");
    // Tried again at every change, but not told again.
    for (int i = 0; i < 3; ++i) {
        frame.SetModified(true);
        frame.Recovery().Due();
        frame.Recovery().WaitForCopy();
    }
    EXPECT_TRUE(frame.IsModified());
    // Once copies can be written again, a later failure is worth telling again.
    fs::remove(root_ / "home/.local/state/Nestrel");
    frame.SetModified(true);
    frame.Recovery().Due();
    frame.Recovery().WaitForCopy();
    ASSERT_TRUE(Has(CopyOf("DefaultSims"), "[Goth]"));
    fs::remove_all(root_ / "home/.local/state/Nestrel");
    // The obstacle is put back, so the next copy fails and must bring the warning again.
    WriteTextFile(root_ / "home/.local/state/Nestrel", "in the way");
    frame.SetModified(true);
    wxTEST_DIALOG(
        {
            frame.Recovery().Due();
            frame.Recovery().WaitForCopy();
        },
        ExpectMessageBox(wxID_OK, wxString(), "Warning!"));
}

TEST_F(RecoveryTest, SaveAsAndLoadRememberTheFileForTheNextStart) {
    NestrelFrame& frame = BuildFrame();
    AddGoths(frame);
    AnswerFileDialogs({Saved("Other.NBD")});
    frame.ProcessCommand(ID_SAVE_AS);
    // After Save As, SimFile holds the full path of the new file.
    EXPECT_EQ(wxConfigBase::Get()->Read("SimFile"), wxString::FromUTF8(Saved("Other.NBD")));
    WriteTextFile(Saved("Third.NBD"), OneSimNbd("Cho", "Ming"));
    AnswerFileDialogs({Saved("Third.NBD")});
    // Save As left nothing unsaved, so Load asks no save question.
    frame.ProcessCommand(ID_LOAD);  // saved: nothing to ask
    EXPECT_EQ(wxConfigBase::Get()->Read("SimFile"), wxString::FromUTF8(Saved("Third.NBD")));
}

/// Picks a row of File > Recover and keeps the rows it offered.
class PickRecoveryCopy : public wxExpectModalBase<wxSingleChoiceDialog, PickRecoveryCopy> {
public:
    PickRecoveryCopy(int row, std::vector<std::string>* rows) : row_(row), rows_(rows) {}

protected:
    int OnInvoked(wxSingleChoiceDialog* dlg) const override {
        wxListBox* list = nullptr;
        // The rows come from the first list box among the dialog's children; if there is none, no
        // rows are recorded.
        for (wxWindow* child : dlg->GetChildren())
            if ((list = dynamic_cast<wxListBox*>(child)) != nullptr) break;
        if (list)
            for (unsigned i = 0; i < list->GetCount(); ++i) rows_->push_back(std::string(list->GetString(i).utf8_str()));
        // The row is selected before returning OK, so the dialog reports that choice.
        dlg->SetSelection(row_);
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "the list of recovery copies"; }

private:
    int row_;
    std::vector<std::string>* rows_;
};

TEST_F(RecoveryTest, RecoverListsTheCopiesOfFilesNoNeighborhoodClaims) {
    // A copy left for a file that has since been moved: no start-up or Load finds it.
    fs::create_directories(StateDir());
    // A copy together with a .source file naming where it came from, a file that does not exist.
    WriteTextFile(StateDir() + "/Moved-00000000000000aa.NBD", OneSimNbd("Goth", "Bella"));
    WriteTextFile(StateDir() + "/Moved-00000000000000aa.source", (root_ / "gone/Moved.NBD"));
    NestrelFrame& frame = BuildFrame();
    AddGoths(frame);
    // The copy of the neighborhood this window has open must not be offered in the list.
    ASSERT_TRUE(frame.WriteRecoveryCopy());  // this window's own copy is not listed
    std::vector<std::string> rows;
    // Row 0 is picked, and No then declines this window's own changes before the copy opens.
    wxTEST_DIALOG(frame.ProcessCommand(ID_RECOVER), PickRecoveryCopy(0, &rows), ExpectMessageBox(wxID_NO, kPrompt));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].find((root_ / "gone/Moved.NBD")), std::string::npos) << rows[0];
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Goth"});
    EXPECT_EQ(frame.CurrentFile(), (root_ / "gone/Moved.NBD"));
    EXPECT_TRUE(frame.IsModified());
    // Declining the changes removed this window's copy of DefaultSims.
    EXPECT_FALSE(fs::exists(CopyOf("DefaultSims"))) << "its changes were declined";
    EXPECT_TRUE(fs::exists(StateDir() + "/Moved-00000000000000aa.NBD")) << "kept until saved";

    // Nothing else to offer now but the copy just opened.
    rows.clear();
    // The copy that was just opened is the only row offered.
    wxTEST_DIALOG(frame.ProcessCommand(ID_RECOVER), PickRecoveryCopy(0, &rows), ExpectMessageBox(wxID_NO, kPrompt));
    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(RecoveryTest, TheCopyOfANeighborhoodWithoutAFileIsOfferedAtStartUp) {
    // A copy under "Unsaved", meaning a neighborhood without a file, is offered even though
    // DefaultSims.NBD exists.
    LeaveCopy("Unsaved", OneSimNbd("Goth", "Bella"));
    std::string question;
    wxTEST_DIALOG(BuildFrame(), RecoveryQuestion(wxID_YES, &question));
    EXPECT_NE(question.find("never saved"), std::string::npos) << question;
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Goth"});
    EXPECT_EQ(frame_->CurrentFile(), "Unsaved");
    EXPECT_TRUE(frame_->IsModified());
}

TEST_F(RecoveryTest, LoadOffersTheCopyOfTheLoadedFile) {
    WriteTextFile(Saved("Other.NBD"), OneSimNbd("Cho", "Ming"));
    WriteTextFile(CopyOf(Saved("Other.NBD")), OneSimNbd("Goth", "Bella"));
    // The loaded file is set one hour older than its copy, so Load offers the copy.
    fs::last_write_time(Saved("Other.NBD"), fs::file_time_type::clock::now() - 1h);
    NestrelFrame& frame = BuildFrame();
    AnswerFileDialogs({Saved("Other.NBD")});
    // Load asks the recovery question for the chosen file before reading it. Yes loads the copy
    // and leaves Other.NBD untouched.
    wxTEST_DIALOG(frame.ProcessCommand(ID_LOAD), RecoveryQuestion(wxID_YES));
    EXPECT_EQ(FamilyNames(), std::vector<std::string>{"Goth"});
    EXPECT_EQ(frame.CurrentFile(), Saved("Other.NBD"));
    EXPECT_TRUE(frame.IsModified());
    EXPECT_EQ(StatusField(1), "Current File: Other.NBD*");
    EXPECT_EQ(FileText(Saved("Other.NBD")), OneSimNbd("Cho", "Ming"));
}

}  // namespace
