/*
 * Shows a two-column count of Sims per aspiration and, when a row is selected, lists that
 * aspiration's Sims in a second list. FillSummary rebuilds the rows from the registry and stores
 * each row's aspiration as item data, and ListSims reads that data back, so the two lists are
 * linked only through it. The rows are filled when the dialog is built and again in ShowModal, so
 * a dialog that is kept and shown again sees current counts.
 */
#include "reports/AspirationSummaryDialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/DialogKeys.h"
#include "common/FontScale.h"
#include "common/WxString.h"
#include "common/TypeAhead.h"
#include "reports/AspirationSummary.h"

namespace {
enum { ID_SUMMARY = 0 };
}  // namespace

AspirationSummaryDialog::AspirationSummaryDialog(wxWindow* parent, SimRegistry& registry)
    : wxDialog(parent, wxID_ANY, _("Neighborhood Aspirations"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      registry_(registry) {
    // Its id is what the selection and activation bindings below filter on.
    summary_ = new wxListCtrl(this, ID_SUMMARY, wxDefaultPosition, wxDefaultSize,
                              wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    AcceptTypeAheadAndExport(summary_);
    summary_->InsertColumn(0, _("Aspiration"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 100));
    summary_->InsertColumn(1, _("#Sims"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 60));
    // Wide enough for both columns and the scroll bar, tall enough for all seven rows.
    summary_->SetMinSize(wxSize(FontScaledWidth(this, 180), FontScaledHeight(this, 175)));
    sims_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, FontScaled(this, wxSize(130, 140)), 0, nullptr,
                          wxLB_SINGLE | wxLB_HSCROLL);
    AcceptTypeAhead(sims_);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, _("Aspiration Summary:")));
    left->AddSpacer(10);
    left->Add(summary_, 1, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, wxID_ANY, _("Sims with selected Aspiration:")));
    right->AddSpacer(10);
    right->Add(sims_, 1, wxEXPAND);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 1, wxEXPAND);
    columns->AddSpacer(10);
    columns->Add(right, 1, wxEXPAND);
    // The counts leave Children and Townies out, as the lists do; the window says so.
    note_ = new wxStaticText(this, wxID_ANY, ToWx(AspirationLeftOutNote(0)));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(10);
    sizer->Add(columns, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    sizer->AddSpacer(10);
    sizer->Add(note_, 0, wxLEFT | wxRIGHT, 10);
    sizer->AddSpacer(10);
    sizer->Add(new wxButton(this, wxID_OK, _("&Ok")), 0, wxALIGN_CENTER);
    sizer->AddSpacer(10);
    SetSizerAndFit(sizer);
    UseStandardKeys(this);

    Bind(wxEVT_LIST_ITEM_SELECTED, &AspirationSummaryDialog::OnRowChosen, this, ID_SUMMARY);
    // Activation (double-click or Enter) lists the Sims just as selection does, so a row that is
    // already selected can be listed again.
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &AspirationSummaryDialog::OnRowChosen, this, ID_SUMMARY);
    FillSummary();
}

void AspirationSummaryDialog::FillSummary() {
    // The Sims list is cleared too, since its contents belonged to a row that is now gone.
    summary_->DeleteAllItems();
    sims_->Clear();
    for (const AspirationRow& row : AspirationSummaryRows(registry_)) {
        const long item = summary_->InsertItem(summary_->GetItemCount(), ToWx(row.text));
        summary_->SetItem(item, 1, wxString::Format("%d", static_cast<int>(row.count)));
        // The aspiration value travels with the row, so ListSims finds it by row index whatever
        // order the rows come in.
        summary_->SetItemData(item, row.aspiration);
    }
    note_->SetLabel(ToWx(AspirationLeftOutNote(AspirationLeftOutCount(registry_))));
}

int AspirationSummaryDialog::ShowModal() {
    FillSummary();
    return wxDialog::ShowModal();
}

void AspirationSummaryDialog::ListSims(long row) {
    sims_->Clear();
    // A negative or too large index, such as from an event with no row, just leaves the list
    // empty.
    if (row < 0 || row >= summary_->GetItemCount()) return;
    const auto aspiration = static_cast<int32_t>(summary_->GetItemData(row));
    wxArrayString names;
    for (const std::string& name : AspirationSimNames(registry_, aspiration)) names.Add(ToWx(name));
    // Append is skipped for an empty array; with no names the list stays cleared.
    if (!names.empty()) sims_->Append(names);
}

void AspirationSummaryDialog::OnRowChosen(wxListEvent& event) { ListSims(event.GetIndex()); }
