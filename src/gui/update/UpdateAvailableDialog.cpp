/*
 * Builds the modal notice that a newer version exists: a fixed message, the running and the latest
 * version, the product link when it is allowed, and a Close button. Nothing is fetched here; the
 * caller passes in both versions and the link.
 */
#include "update/UpdateAvailableDialog.h"

#include "common/DialogKeys.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <wx/hyperlink.h>

#include "common/WxString.h"
#include "update/ProductLink.h"
#include "update/UpdateCheck.h"

UpdateAvailableDialog::UpdateAvailableDialog(wxWindow* parent, const wxString& latestVersion, const wxString& runningVersion,
                               const wxString& linkLabel, const wxString& linkUrl)
    : wxDialog(parent, wxID_ANY, wxEmptyString) {
    SetTitle(_("Update!"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                _("There is an update available! Please click on the link below to download the latest update.")),
               0, wxLEFT | wxRIGHT | wxTOP, 16);
    // The window names given to the two version labels let them be looked up by name, for instance
    // with FindWindowByName.
    sizer->Add(new wxStaticText(this, wxID_ANY, wxString::Format(_("Your version: %s"), runningVersion), wxDefaultPosition,
                                wxDefaultSize, 0, "runningVersion"),
               0, wxLEFT | wxRIGHT | wxTOP, 16);
    sizer->Add(new wxStaticText(this, wxID_ANY, wxString::Format(_("Current version: %s"), latestVersion),
                                wxDefaultPosition, wxDefaultSize, 0, "latestVersion"),
               0, wxLEFT | wxRIGHT | wxTOP, 16);
    // Only a secure link to the program's own site is offered for a download.
    if (!linkLabel.empty() && IsOwnSecureLink(ToStd(linkUrl)))
        sizer->Add(MakeProductLink(this, linkLabel, linkUrl), 0, wxLEFT | wxRIGHT | wxTOP, 16);
    // Close carries wxID_OK, so ShowModal returns wxID_OK whether the button is clicked or Enter
    // is pressed, since it is the default button.
    auto* close = new wxButton(this, wxID_OK, _("Close"));
    close->SetDefault();
    sizer->Add(close, 0, wxALIGN_CENTER | wxALL, 12);
    SetSizerAndFit(sizer);
    UseStandardKeys(this);
}
