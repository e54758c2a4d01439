#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "app/CommandIds.h"
#include "app/ConfigStore.h"
#include "app/FileStatus.h"
#include "app/NestrelFrame.h"
#include "app/RecoveryKeeper.h"
#include "base/NoticeGatherer.h"
#include "common/FileNameAsker.h"
#include "common/NoticeReportDialog.h"
#include "common/ProgressWindow.h"
#include "common/WxString.h"
#include "recovery/RecoveryFiles.h"

// The file commands: New, Save, Save As, Backup, Load and Import, with the save routine
// and the save prompt they share. The close request is in FrameClose.cpp.

namespace {

enum class NbdDialog { Load, Import, Save };

/// Asks for a neighborhood file; the empty text when the user cancelled. A suggested
/// name with a folder opens the dialog in that folder; otherwise it opens in the
/// "Saved" folder, where the program keeps neighborhoods given by a bare name.
std::string AskNbdFileName(NbdDialog kind, const std::string& suggested, const std::string& installDir) {
    FileNameRequest request;
    switch (kind) {
        case NbdDialog::Load: request.message = _("Choose NBD file to load Sim Data"); break;
        case NbdDialog::Import: request.message = _("Choose NBD file to IMPORT Sim Data (append to list)"); break;
        case NbdDialog::Save: request.message = _("Choose a file name to save Sim Data"); break;
    }
    request.forSaving = kind == NbdDialog::Save;
    request.extension = "NBD";
    request.wildcard = "*.NBD";
    const size_t cut = suggested.find_last_of("\\/");
    if (cut == std::string::npos) {
        request.defaultDir = ToWx(installDir + "/Saved");
        request.defaultFile = ToWx(suggested);
    } else {
        request.defaultDir = ToWx(suggested.substr(0, cut));
        request.defaultFile = ToWx(suggested.substr(cut + 1));
    }
    return ToStd(AskFileName(request));
}

/// A reason from the file layer as a sentence of its own.
wxString AsSentence(const std::string& reason) {
    wxString text = ToWx(reason);
    if (!text.empty()) text[0] = wxToupper(text[0]);
    return text;
}

}  // namespace

void NestrelFrame::BindFileCommands() {
    Bind(wxEVT_MENU, &NestrelFrame::OnNew, this, ID_NEW);
    Bind(wxEVT_MENU, &NestrelFrame::OnSave, this, ID_SAVE);
    Bind(wxEVT_MENU, &NestrelFrame::OnSaveAs, this, ID_SAVE_AS);
    Bind(wxEVT_MENU, &NestrelFrame::OnBackup, this, ID_BACKUP);
    Bind(wxEVT_MENU, &NestrelFrame::OnLoad, this, ID_LOAD);
    Bind(wxEVT_MENU, &NestrelFrame::OnImport, this, ID_IMPORT);
    Bind(wxEVT_MENU, &NestrelFrame::OnRecover, this, ID_RECOVER);
}

std::string NestrelFrame::NamesFilePath() const { return installDir_ + "/Data/defaultNamesList.snf"; }

void NestrelFrame::ShowStatusNow(const wxString& message) {
    ShowStatus(message);
    // The read or write that follows keeps the event loop busy: paint the message now.
    if (wxStatusBar* bar = GetStatusBar()) bar->Update();
}

void NestrelFrame::ResetNeighborhood() {
    CloseFamilyTrees();
    ++dataRevision_;
    // Steps belong to the neighborhood they were made in.
    history_.Clear();
    RefreshUndoItems();
    registry_.Clear();
    ClearDisplayList();
    context_.counters.Reset();
    readLosses_.clear();
    readLossCount_ = 0;
    currentFile_ = kUnsavedFileName;
    // The neighborhood's name is the file it will be saved to, never the one it replaced.
    registry_.name = currentFile_;
    // An empty new neighborhood has nothing unsaved, whatever the one it replaced had.
    SetModified(false);
}

bool NestrelFrame::LoadFile(const std::string& name) {
    loadCancelled_ = false;
    // The file is read beside the neighborhood in use, which is replaced only once
    // the read is over: a load the user cancels leaves everything as it was (its
    // undo steps and open trees included). A fresh neighborhood counts its ids from 1.
    IdCounters counters;
    NoticeGatherer notices(prompter_);
    SimRegistry fresh(counters, notices);
    neighborhoodFile_.SetRegistry(&fresh);
    neighborhoodFile_.SetPrompter(&notices);
    bool read;
    {
        ProgressWindow progress(this, _("Nestrel"), wxString::Format(_("Loading %s"), ToWx(name)), true);
        neighborhoodFile_.SetProgress(progress.Fn());
        read = neighborhoodFile_.Read(name);
        neighborhoodFile_.SetProgress({});
    }
    neighborhoodFile_.SetPrompter(&prompter_);
    fresh.SetPrompter(&prompter_);
    neighborhoodFile_.SetRegistry(&registry_);
    // What the read found wrong, in one report once the progress window is gone.
    if (read) ShowGatheredNotices(notices, IsShown() ? this : nullptr);
    if (neighborhoodFile_.ReadCancelled()) {
        loadCancelled_ = true;
        return false;
    }
    ResetNeighborhood();
    modified_ = registry_.modified = false;
    if (read) {
        registry_.SwapContents(fresh);
        context_.counters = counters;
        readLosses_ = neighborhoodFile_.ReadLosses();
        readLossCount_ = neighborhoodFile_.ReadLossCount();
    }
    return read;
}

void NestrelFrame::TellReadLosses(const std::string& name) {
    if (readLosses_.empty()) return;
    ShowNotice(wxString::Format(_("Not everything in %s could be read:\n\n%s\nSaving over the file "
                                  "would drop it; Save As keeps the file as it is."),
                                ToWx(name), ReadLossesText()));
}

wxString NestrelFrame::ReadLossesText() const {
    constexpr size_t kShown = 10;
    wxString text;
    for (size_t i = 0; i < readLosses_.size() && i < kShown; ++i) text += "- " + AsSentence(readLosses_[i]) + "\n";
    if (readLossCount_ > kShown)
        text += wxString::Format(_("and %lu more (nestrel-cli check lists them all)"),
                                 static_cast<unsigned long>(readLossCount_ - kShown)) +
                "\n";
    return text;
}

bool NestrelFrame::ConfirmSaveOverPartlyReadFile(bool& savedElsewhere) {
    savedElsewhere = false;
    const wxString question = wxString::Format(
        _("%s was not read whole. Saving over it drops what could not be read:\n\n%s\nSave over it anyway? "
          "Yes saves over it, No saves under another name."),
        ToWx(currentFile_), ReadLossesText());
    const int answer = ShowMessageBox(question, _(Caption::Save), wxYES_NO | wxCANCEL | wxNO_DEFAULT | wxICON_WARNING);
    if (answer == wxYES) return true;
    if (answer == wxNO) {
        const std::string name = AskNbdFileName(NbdDialog::Save, currentFile_, installDir_);
        savedElsewhere = !name.empty() && SaveAsChosen(name);
    }
    return false;
}

bool NestrelFrame::WriteWithProgress(const std::string& name, const wxString& message) {
    NoticeGatherer notices(prompter_);
    bool written;
    {
        ProgressWindow progress(this, _("Nestrel"), wxString::Format(message, ToWx(name)), false);
        neighborhoodFile_.SetProgress(progress.Fn());
        neighborhoodFile_.SetPrompter(&notices);
        written = neighborhoodFile_.Write(name);
        neighborhoodFile_.SetPrompter(&prompter_);
        neighborhoodFile_.SetProgress({});
    }
    ShowGatheredNotices(notices, this);
    return written;
}

bool NestrelFrame::SaveTo(const std::string& name, SaveKind kind) {
    std::string target = name;
    bool result = false;
    saveError_.clear();
    saveDeclined_ = false;
    saveCancelled_ = false;
    const std::string copyOf = RecoveryKey();
    const SaveNameCheck check = CheckSaveName(name);
    if (check == SaveNameCheck::AskForName) target = AskNbdFileName(NbdDialog::Save, kUnsavedFileName, installDir_);
    bool savedElsewhere = false;
    if (check == SaveNameCheck::Empty || target.empty()) {
        ShowNotice(_("Error: Can't save to an empty file"));
    } else if (!MaySaveOver(target)) {
        saveCancelled_ = true;
    } else if (target == currentFile_ && !readLosses_.empty() && !ConfirmSaveOverPartlyReadFile(savedElsewhere)) {
        // Saved elsewhere, or not at all: the file that was not read whole stays.
        result = savedElsewhere;
        saveDeclined_ = !savedElsewhere && saveError_.empty();
    } else {
        ShowStatusNow(_("Saving, Please wait..."));
        wxBusyCursor busy;
        result = WriteWithProgress(target, _("Saving %s"));
        if (!result) saveError_ = neighborhoodFile_.LastError();
        // The file now holds the whole neighborhood.
        if (result && (target == currentFile_ || check == SaveNameCheck::AskForName)) readLosses_.clear();
        if (result && !neighborhoodFile_.LastNotice().empty())
            ShowNotice(wxString::Format(_("The file was saved, but %s."), ToWx(neighborhoodFile_.LastNotice())));
        // A failed write keeps the star: the changes are still only in memory. So
        // does a backup: the neighborhood's own file still lacks them, and their
        // recovery copy is still needed.
        if (result && kind == SaveKind::OwnFile) {
            modified_ = registry_.modified = false;
            history_.MarkSaved();
        }
        // What this window wrote is what the next save compares the file with.
        if (result && NeighborhoodFilePath(neighborhoodFile_, target) == fileInUse_) fileStamp_ = FileStampOf(fileInUse_);
        // A neighborhood that had no file has one now: later saves go there without
        // asking, and it is the one opened at the next start.
        if (result && kind == SaveKind::OwnFile && check == SaveNameCheck::AskForName) {
            currentFile_ = registry_.name = target;
            neighborhoodFile_.SetCurrentFileName(target);
            StoreFileNames(neighborhoodFile_);
            NoteFileInUse(target, false);
        }
        if (result && kind == SaveKind::OwnFile)
            RemoveRecoveryCopyAfterSave(copyOf, target, check == SaveNameCheck::AskForName);
    }
    ShowStatus(_("Ready"));
    return result;
}

bool NestrelFrame::PromptToSave() {
    const int answer = ShowMessageBox(_("Do you want to save your Sim data?"), _(Caption::Save),
                                      wxYES_NO | wxCANCEL | wxCENTRE);
    if (answer == wxCANCEL) return false;
    // A neighborhood left without a file by a failed load is saved like one never
    // saved: the user picks a name.
    const std::string name = currentFile_.empty() ? std::string(kUnsavedFileName) : currentFile_;
    // The user wanted the data kept: going on would throw it away unsaved, unless it
    // went to another file.
    if (answer == wxYES && !SaveTo(name)) return ReportSaveFailure();
    return true;
}

bool NestrelFrame::ReportSaveFailure() {
    if (saveDeclined_) return false;  // the user chose not to save: nothing failed
    // Called off by the user (a read-only window, a file changed elsewhere): said already.
    if (saveCancelled_) return false;
    if (saveError_.empty()) {
        ShowNotice(_("Error saving file!"));
        return false;
    }
    const wxString text = wxString::Format(_("Error saving file!\n\n%s.\n\nSave the neighborhood under another name?"),
                                           AsSentence(saveError_));
    if (ShowMessageBox(text, _(Caption::Message), wxYES_NO | wxICON_ERROR | wxCENTRE) != wxYES) return false;
    const std::string name = AskNbdFileName(NbdDialog::Save, currentFile_, installDir_);
    return !name.empty() && SaveAsChosen(name);
}

void NestrelFrame::OnNew(wxCommandEvent&) {
    // Asked whenever there are unsaved changes, whatever the settings say.
    if (!NeighborhoodIsEmpty() && IsModified()) {
        if (!PromptToSave()) return;
        RemoveRecoveryCopy();  // saved, or the user chose to drop the changes
    }
    LetGoOfFile();
    ResetNeighborhood();
    RefreshFamilies();
    ShowStatus(wxEmptyString);
}

void NestrelFrame::OnSave(wxCommandEvent&) {
    if (!SaveTo(currentFile_)) ReportSaveFailure();
    ShowStatus(wxEmptyString);
}

bool NestrelFrame::SaveAsChosen(const std::string& name) {
    const std::string copyOf = RecoveryKey();
    if (!SaveTo(name)) return false;
    readLosses_.clear();  // the neighborhood's file is the new one, written whole
    RemoveRecoveryCopyAfterSave(copyOf, name, true);
    currentFile_ = registry_.name = name;
    neighborhoodFile_.SetCurrentFileName(name);
    // Remembered now, not only at exit: after a crash the next start opens the file
    // the neighborhood now lives in, and finds its recovery copy.
    StoreFileNames(neighborhoodFile_);
    NoteFileInUse(name, false);
    RefreshFamilies();
    return true;
}

void NestrelFrame::OnSaveAs(wxCommandEvent&) {
    const std::string name = AskNbdFileName(NbdDialog::Save, currentFile_, installDir_);
    if (name.empty()) return;
    if (!SaveAsChosen(name) && !saveCancelled_) {
        ShowNotice(saveError_.empty() ? _("Error saving file!")
                                      : wxString::Format(_("Error saving file!\n\n%s."), AsSentence(saveError_)));
    }
    ShowStatus(wxEmptyString);
}

void NestrelFrame::OnBackup(wxCommandEvent&) {
    const std::string name = AskNbdFileName(NbdDialog::Save, neighborhoodFile_.StoredBackupFileName(), installDir_);
    if (name.empty()) return;
    // The file in use stays the same: the next Save still goes there.
    if (SaveTo(name, SaveKind::Backup))
        neighborhoodFile_.SetBackupFileName(name);
    else if (!saveCancelled_)
        ShowNotice(_("Error backing up file!"));
    ShowStatus(wxEmptyString);
}

void NestrelFrame::OnLoad(wxCommandEvent&) {
    // Asked whenever there are unsaved changes, whatever the settings say.
    const bool asked = !NeighborhoodIsEmpty() && IsModified();
    if (asked && !PromptToSave()) return;
    const std::string name = AskNbdFileName(NbdDialog::Load, std::string(), installDir_);
    bool readOnly = false;
    if (!name.empty() && !AskAboutFileInUse(name, readOnly)) {
        ShowStatus(_("Ready"));
        return;
    }
    if (!name.empty()) {
        // The copy belongs to the neighborhood in use, whose file the load replaces.
        const std::string copyOf = RecoveryKey();
        ShowStatusNow(_("Loading, Please wait..."));
        bool loaded;
        {
            wxBusyCursor busy;
            loaded = LoadFile(name);
        }
        if (loadCancelled_) {
            // The neighborhood in use stays, with its file, its changes and their
            // recovery copy.
            ShowStatus(_("Loading cancelled"));
            return;
        }
        // The changes were saved, or the user chose to drop them.
        if (asked) recovery_->Files().RemoveCopy(copyOf);
        if (loaded) {
            registry_.name = name;
            currentFile_ = name;
            neighborhoodFile_.SetCurrentFileName(name);
            StoreFileNames(neighborhoodFile_);
            NoteFileInUse(name, readOnly);
            TellReadLosses(name);
        } else {
            LetGoOfFile();
            currentFile_.clear();
            neighborhoodFile_.SetCurrentFileName(std::string());
            const std::string& why = neighborhoodFile_.LastError();
            ShowNotice(why.empty() ? _("There was an error loading the file.")
                                   : wxString::Format(_("There was an error loading the file.\n\n%s."), AsSentence(why)),
                       _(Caption::Error));
        }
        OfferRecovery(name);
        RefreshFamilies();
        EnableSaveItems(true);
    }
    ShowStatus(_("Ready"));
}

void NestrelFrame::OnImport(wxCommandEvent&) {
    const std::string name = AskNbdFileName(NbdDialog::Import, std::string(), installDir_);
    if (name.empty()) {
        ShowStatus(_("Ready"));
        return;
    }
    ShowStatusNow(_("Importing, Please wait..."));
    bool imported;
    const size_t familiesBefore = registry_.families.Count();
    {
        wxBusyCursor busy;
        // No reset: the file's families join those in memory, and its names are
        // resolved against every Sim, so imported Sims can refer to loaded ones.
        HistoryStep step(&history_, ToStd(_("Import Sims")));
        NoticeGatherer notices(prompter_);
        {
            ProgressWindow progress(this, _("Nestrel"), wxString::Format(_("Importing %s"), ToWx(name)), true);
            neighborhoodFile_.SetProgress(progress.Fn());
            neighborhoodFile_.SetPrompter(&notices);
            registry_.SetPrompter(&notices);
            imported = neighborhoodFile_.Read(name);
            registry_.SetPrompter(&prompter_);
            neighborhoodFile_.SetPrompter(&prompter_);
            neighborhoodFile_.SetProgress({});
        }
        StepDone(step.Finish());
        if (imported) ShowGatheredNotices(notices, this);
    }
    if (neighborhoodFile_.ReadCancelled()) {
        // A cancelled import changes nothing either, but the user is told it stopped.
        ShowStatus(_("Importing cancelled"));
        return;
    }
    // A failed import changes nothing; the user is told why. A file read without a
    // family in it brought nothing either.
    if (imported && registry_.families.Count() == familiesBefore) {
        ShowNotice(wxString::Format(_("%s could not be imported: it holds no families."), ToWx(name)), _(Caption::Error));
    } else if (imported) {
        RefreshFamilies();
        EnableSaveItems(true);
        SetModified(true);
    } else {
        const std::string& why = neighborhoodFile_.LastError();
        ShowNotice(why.empty() ? wxString::Format(_("%s could not be imported: it holds no families."), ToWx(name))
                               : wxString::Format(_("%s could not be imported.\n\n%s."), ToWx(name), AsSentence(why)),
                   _(Caption::Error));
    }
    ShowStatus(_("Ready"));
}
