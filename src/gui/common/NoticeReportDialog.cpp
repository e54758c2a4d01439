/*
 * Shows the notices gathered during a read or write. ShowGatheredNotices picks nothing, a plain
 * message box or this dialog by their count. The dialog stacks the summary, a heading, a read-only
 * unwrapped text holding every notice, and an OK button.
 */
#include "common/NoticeReportDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/NoticeGatherer.h"
#include "common/FontScale.h"
#include "common/MessageBox.h"
#include "common/WxString.h"

NoticeReportDialog::NoticeReportDialog(wxWindow* parent, const NoticeGatherer& notices)
    : wxDialog(parent, wxID_ANY, ToWx(notices.Caption()), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, ToWx(notices.Summary())), 0, wxALL | wxEXPAND, 10);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("All of them:")), 0, wxLEFT | wxRIGHT, 10);
    list_ = new wxTextCtrl(this, wxID_ANY, ToWx(notices.FullList()), wxDefaultPosition,
                           wxSize(FontScaledWidth(this, 520), FontScaledHeight(this, 200)),
                           wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    sizer->Add(list_, 1, wxALL | wxEXPAND, 10);
    auto* ok = new wxButton(this, wxID_OK);
    ok->SetDefault();
    sizer->Add(ok, 0, wxALL | wxALIGN_RIGHT, 10);
    // Without a Cancel button, Escape ends the dialog with wxID_OK as well.
    SetEscapeId(wxID_OK);
    SetSizerAndFit(sizer);
    ok->SetFocus();
    CentreOnScreen();
}

void ShowGatheredNotices(const NoticeGatherer& notices, wxWindow* parent) {
    if (notices.Count() == 0) return;
    if (notices.Count() == 1) {
        // A single notice needs no list: a count of 1 shows its text with the gatherer's caption,
        // and a count of 0 returned above.
        ShowNotice(ToWx(notices.Texts().front()), ToWx(notices.Caption()), parent);
        return;
    }
    NoticeReportDialog dialog(parent, notices);
    dialog.ShowModal();
}
