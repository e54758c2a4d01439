/*
 * Shows a message on the left of the status bar and, on the right, the current file's name with a
 * star when modified and a read-only note; SetModified redraws it, and the save items stay off
 * while the neighborhood is empty.
 */
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "app/CommandIds.h"
#include "app/NestrelFrame.h"
#include "app/StatusText.h"
#include "common/WxString.h"

void NestrelFrame::CreateStatusLine() {
    CreateStatusBar(2, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");
    // -1 gives the message field whatever width the fixed 250-pixel file field leaves.
    const int widths[2] = {-1, 250};
    SetStatusWidths(2, widths);
    ShowStatus(_("Ready"));
}

void NestrelFrame::ShowStatus(const wxString& message) {
    if (GetStatusBar() == nullptr) return;  // not built yet during start-up
    wxString file = wxString::Format(_("Current File: %s"), ToWx(FileNamePart(currentFile_)));
    if (modified_) file += "*";
    if (readOnly_) file += " " + _("(read-only)");
    SetStatusText(message, 0);
    SetStatusText(file, 1);
}

void NestrelFrame::SetModified(bool modified) {
    modified_ = modified;
    // Counted on every call, even unchanged, so the recovery copy sees the data as newer than its
    // last copy.
    ++dataRevision_;
    ShowStatus(wxEmptyString);
}

void NestrelFrame::EnableSaveItems(bool enable) {
    wxMenuBar* menuBar = GetMenuBar();
    if (menuBar == nullptr) return;
    const bool on = enable && !NeighborhoodIsEmpty();
    for (int id : {ID_SAVE, ID_SAVE_AS, ID_BACKUP}) menuBar->Enable(id, on);
}
