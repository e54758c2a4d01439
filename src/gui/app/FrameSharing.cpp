#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "app/NestrelFrame.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "recovery/RecoveryFiles.h"

// One neighborhood file open in two windows (of this program, or on two machines
// sharing a folder): the window that has a file open keeps a lock file beside it
// naming who has it and since when. A second window is told and may open the file
// read-only or anyway; and before saving over its file a window checks that nobody
// wrote it since it was read, so the last save does not silently win.

bool NestrelFrame::AskAboutFileInUse(const std::string& name, bool& readOnly) {
    readOnly = false;
    const std::string path = NeighborhoodFilePath(neighborhoodFile_, name);
    if (path.empty()) return true;
    const std::optional<LockHolder> holder = LiveLockHolder(path);
    if (!holder) return true;
    wxMessageDialog ask(IsShown() ? this : nullptr,
                        wxString::Format(_("%s is open in another window: %s.\n\nIf both windows save, one "
                                           "overwrites the other's changes. Open it read-only?"),
                                         ToWx(path), ToWx(LockHolderText(*holder))),
                        _("File in Use"), wxYES_NO | wxCANCEL | wxICON_WARNING | wxCENTRE);
    ask.SetYesNoCancelLabels(_("Open &Read-Only"), _("Open &Anyway"), _("Cancel"));
    const int answer = ask.ShowModal();
    if (answer == wxID_CANCEL) return false;
    readOnly = answer == wxID_YES;
    return true;
}

void NestrelFrame::NoteFileInUse(const std::string& name, bool readOnly) {
    readOnly_ = readOnly;
    fileInUse_ = NeighborhoodFilePath(neighborhoodFile_, name);
    fileStamp_ = fileInUse_.empty() ? FileStamp{} : FileStampOf(fileInUse_);
    // A read-only window leaves the lock to the window that saves the file.
    if (fileInUse_.empty() || readOnly) {
        fileLock_.Release();
        return;
    }
    // Opened anyway after the question: the lock names this window now. A folder
    // where no lock can be made (read-only, say) just goes without one.
    if (fileLock_.Take(fileInUse_) == NeighborhoodLock::Result::HeldByOther) fileLock_.TakeAnyway(fileInUse_);
}

void NestrelFrame::LetGoOfFile() {
    fileLock_.Release();
    fileInUse_.clear();
    fileStamp_ = FileStamp{};
    readOnly_ = false;
}

bool NestrelFrame::MaySaveOver(const std::string& target) {
    const std::string path = NeighborhoodFilePath(neighborhoodFile_, target);
    if (path.empty() || path != fileInUse_) return true;
    if (readOnly_) {
        ShowNotice(_("This neighborhood was opened read-only because another window has its file open. "
                     "Use Save As to keep your changes under another name."));
        return false;
    }
    const FileStamp now = FileStampOf(path);
    if (!fileStamp_.exists || now == fileStamp_) return true;
    const wxString text =
        now.exists ? wxString::Format(_("%s was changed on disk since this window read or saved it, by another "
                                        "window or program.\n\nSaving now replaces those changes with this "
                                        "window's. Save anyway?"),
                                      ToWx(path))
                   : wxString::Format(_("%s was moved or deleted since this window read or saved it.\n\n"
                                        "Save it again there?"),
                                      ToWx(path));
    // Destructive: No is the default.
    return ShowMessageBox(text, _(Caption::Save), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING | wxCENTRE,
                          IsShown() ? this : nullptr) == wxYES;
}
