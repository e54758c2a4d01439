#include "common/FolderAsker.h"

#include <utility>

#include <wx/dirdlg.h>

namespace {

FolderAsker& Replacement() {
    static FolderAsker asker;
    return asker;
}

}  // namespace

wxString AskFolder(const FolderRequest& request) {
    if (Replacement()) return Replacement()(request);
    // A new folder may be made in the selector: a website usually goes into one.
    wxDirDialog dialog(request.parent, request.message, request.defaultPath, wxDD_DEFAULT_STYLE);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

FolderAsker SetFolderAsker(FolderAsker asker) { return std::exchange(Replacement(), std::move(asker)); }
