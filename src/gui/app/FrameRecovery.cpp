#include <cstdlib>
#include <optional>

#include <wx/choicdlg.h>
#include <wx/intl.h>

#include "app/ConfigStore.h"
#include "app/FileStatus.h"
#include "app/NestrelFrame.h"
#include "app/RecoveryKeeper.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "recovery/RecoveryFiles.h"

// Recovery of unsaved changes after a crash. While the neighborhood has unsaved
// changes, a copy of it is written every few seconds to the user's state folder; a
// save, a New or Load whose save question was answered, and a normal exit remove it.
// A copy newer than its neighborhood's file is offered at start-up and on Load. The
// rules (where, under which name, which copy is newer) are the core's RecoveryFiles.

void NestrelFrame::CreateRecoveryKeeper() {
    recovery_ = std::make_unique<RecoveryKeeper>(
        RecoveryDir(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")), [this] { StartRecoveryCopy(); },
        [this](bool written, const std::string& error) { RecoveryCopyOutcome(written, error); });
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        recovery_->Idle();
        event.Skip();
    });
}

void NestrelFrame::StartAutoSave() {
    recovery_->Start(AutoSaveSecondsFromText(ReadConfigText(ConfigKey::AutoSaveSeconds)));
}

std::string NestrelFrame::RecoveryKey() const { return NeighborhoodFilePath(neighborhoodFile_, currentFile_); }

bool NestrelFrame::WriteRecoveryCopy() {
    if (!IsModified() || NeighborhoodIsEmpty()) return false;
    std::string error;
    const bool written = recovery_->Files().WriteCopy(neighborhoodFile_, RecoveryKey(), &error);
    RecoveryCopyOutcome(written, error);
    if (written) copiedRevision_ = dataRevision_;
    return written;
}

bool NestrelFrame::StartRecoveryCopy() {
    if (!IsModified() || NeighborhoodIsEmpty()) return false;
    // Nothing changed since the last copy: it holds all there is to keep.
    if (copiedRevision_ == dataRevision_) return false;
    // The copy before is still being written (a slow disk): this one waits for the
    // next time the timer falls due.
    if (recovery_->Writing()) return false;
    std::string error;
    std::optional<RecoveryCopyJob> job = recovery_->Files().PrepareCopy(RecoveryKey(), &error);
    if (!job) {
        RecoveryCopyOutcome(false, error);
        return false;
    }
    // The window only takes a snapshot, while nothing can change the neighborhood;
    // the text is made in it and written from it. Nobody is told anything about the
    // text: a real save does that.
    NeighborhoodFile quiet = neighborhoodFile_;
    quiet.SetPrompter(nullptr);
    quiet.SetProgress({});
    recovery_->SubmitSnapshot(std::move(*job), [&quiet] { return quiet.WriteToText(); });
    // A copy that fails is taken again when the timer next falls due.
    copiedRevision_ = dataRevision_;
    return true;
}

void NestrelFrame::RecoveryCopyOutcome(bool written, const std::string& error) {
    if (written) {
        copyFailureTold_ = false;
        return;
    }
    copiedRevision_ = -1;
    // Said once, not at every attempt: the copies go on being tried, and the next
    // success makes a later failure worth telling again.
    if (copyFailureTold_) return;
    copyFailureTold_ = true;
    ShowStatus(_("Recovery copies cannot be written: unsaved changes are not protected"));
    ShowNotice(wxString::Format(_("The recovery copy of your unsaved changes could not be written:\n%s\n\n"
                                  "Until this is solved, a crash would lose every change made since the last "
                                  "save. Save your neighborhood, or free some space on the disk."),
                                ToWx(error)),
               _(Caption::Warning), IsShown() ? this : nullptr);
}

void NestrelFrame::RemoveRecoveryCopy() { recovery_->Files().RemoveCopy(RecoveryKey()); }

void NestrelFrame::RemoveRecoveryCopyAfterSave(const std::string& copyOf, const std::string& savedTo, bool newFile) {
    // A neighborhood that has just been saved to its own file, or that has a new file
    // now, keeps nothing unsaved. A backup leaves the neighborhood's own file as it was.
    if (newFile || (!copyOf.empty() && NeighborhoodFilePath(neighborhoodFile_, savedTo) == copyOf))
        recovery_->Files().RemoveCopy(copyOf);
}

void NestrelFrame::OfferRecoveryAtStart() {
    if (OfferRecovery(configuredFileName_)) return;
    // Families typed into a neighborhood that never had a file are offered as well.
    // The neighborhood just loaded has no changes yet, so it can give way to them.
    if (OfferRecovery(kUnsavedFileName)) configuredFileName_ = kUnsavedFileName;
}

bool NestrelFrame::OfferRecovery(const std::string& name) {
    RecoveryFiles& files = recovery_->Files();
    const std::string path = NeighborhoodFilePath(neighborhoodFile_, name);
    const std::optional<RecoveryOffer> offer = files.FindOffer(path);
    if (!offer) return false;
    const int answer = ShowMessageBox(ToWx(RecoveryQuestionText(*offer)), _(kRecoverCaption),
                                      wxYES_NO | wxICON_QUESTION | wxCENTRE, IsShown() ? this : nullptr);
    if (answer != wxYES) {
        // Kept aside, not deleted: a wrong answer loses nothing.
        files.Discard(path);
        return false;
    }

    if (!OpenRecoveryCopy(offer->copyPath, name)) {
        // Cancelled: the neighborhood is as it was and the copy stays to be offered again.
        if (LoadCancelled()) return false;
        const std::string keptAs = files.SetAsideUnreadable(path);
        ShowNotice(ToWx(UnreadableCopyText(*offer, keptAs)), _(Caption::Error), IsShown() ? this : nullptr);
        return false;
    }
    // The copy is now this run's to keep up to date.
    files.TakeOver(path);
    return true;
}

bool NestrelFrame::OpenRecoveryCopy(const std::string& copyPath, const std::string& name) {
    const std::string before = currentFile_;
    const bool hadFamilies = !NeighborhoodIsEmpty();
    // A copy that reads as no neighborhood at all is damaged: copies are only ever
    // written of neighborhoods with families.
    if (!LoadFile(copyPath) || NeighborhoodIsEmpty()) {
        if (LoadCancelled()) return false;
        // Back to the neighborhood that was open before.
        if (hadFamilies) LoadFile(before);
        currentFile_ = before;
        return false;
    }
    // The recovered neighborhood belongs to its own file, which stays as it is until
    // the user saves.
    currentFile_ = name;
    neighborhoodFile_.SetCurrentFileName(name);
    registry_.name = name;
    modified_ = registry_.modified = true;
    // Saving it goes over the file as it is now (the question said when it changed).
    NoteFileInUse(name, false);
    EnableSaveItems(true);
    return true;
}

void NestrelFrame::OnRecover(wxCommandEvent&) {
    RecoveryFiles& files = recovery_->Files();
    // This window's own copy is the neighborhood it shows.
    const std::string mine = files.CopyPath(RecoveryKey());
    std::vector<RecoveryCopyInfo> copies;
    for (RecoveryCopyInfo& copy : files.ListCopies())
        if (copy.path != mine || !files.IsOurs(mine)) copies.push_back(std::move(copy));
    if (copies.empty()) {
        ShowNotice(_("There are no recovery copies."));
        return;
    }
    wxArrayString labels;
    for (const RecoveryCopyInfo& copy : copies) labels.Add(ToWx(RecoveryCopyLabel(copy)));
    wxSingleChoiceDialog ask(this,
                             wxString::Format(_("Recovery copies are kept in %s.\nChoose one to open it as an "
                                                "unsaved neighborhood:"),
                                              ToWx(files.Dir())),
                             _("Recover"), labels);
    if (ask.ShowModal() != wxID_OK || ask.GetSelection() < 0) return;
    const RecoveryCopyInfo& chosen = copies[static_cast<size_t>(ask.GetSelection())];
    if (!NeighborhoodIsEmpty() && IsModified() && !PromptToSave()) return;
    // A copy of a file no longer known is opened as a neighborhood never saved.
    const std::string name = chosen.sourceKnown && !chosen.neighborhoodPath.empty() ? chosen.neighborhoodPath
                                                                                     : std::string(kUnsavedFileName);
    const std::string copyOf = RecoveryKey();
    if (!OpenRecoveryCopy(chosen.path, name)) {
        if (!LoadCancelled())
            ShowNotice(wxString::Format(_("The recovery copy %s could not be read."), ToWx(chosen.path)),
                       _(Caption::Error));
        RefreshFamilies();
        return;
    }
    // The changes of the neighborhood that was open were saved or declined.
    if (copyOf != RecoveryKey()) files.RemoveCopy(copyOf);
    // The chosen copy stays where it is, never deleted unseen; when it is the copy of
    // the neighborhood it now belongs to, this window keeps it up to date.
    if (chosen.path == files.CopyPath(RecoveryKey())) files.TakeOver(RecoveryKey());
    RefreshFamilies();
    ShowStatus(_("Ready"));
}

void NestrelFrame::FinishRecoveryOnClose(bool sessionEnding) {
    recovery_->Stop();
    // Closing is no time for messages: nobody may be there to read them.
    copyFailureTold_ = true;
    // When the session ends nobody could be asked, so changes that are still unsaved
    // live on in the copy until the next start offers them.
    if (sessionEnding && IsModified() && !NeighborhoodIsEmpty()) {
        WriteRecoveryCopy();
        return;
    }
    RemoveRecoveryCopy();
}
