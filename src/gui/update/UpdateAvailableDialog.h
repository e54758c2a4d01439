#pragma once
#include <wx/dialog.h>

/// "Update!": a newer version exists; both versions and the product page link.
class UpdateAvailableDialog : public wxDialog {
public:
    UpdateAvailableDialog(wxWindow* parent, const wxString& latestVersion, const wxString& runningVersion,
                   const wxString& linkLabel, const wxString& linkUrl);
};
