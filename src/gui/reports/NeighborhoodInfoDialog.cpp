/*
 * Builds a two-column grid of label and value texts from NeighborhoodInfoRows once, in the
 * constructor, so the figures are not refreshed while the dialog is open. The value texts are kept
 * in values_ in row order, and the Aspiration Summary button opens a fresh AspirationSummaryDialog
 * on the same registry.
 */
#include "reports/NeighborhoodInfoDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/DialogKeys.h"
#include "common/FontScale.h"
#include "common/WxString.h"
#include "reports/AspirationSummaryDialog.h"
#include "reports/NeighborhoodFigures.h"

namespace {
enum { ID_ASPIRATIONS = 8 };
}  // namespace

NeighborhoodInfoDialog::NeighborhoodInfoDialog(wxWindow* parent, SimRegistry& registry)
    : wxDialog(parent, wxID_ANY, _("Neighborhood Information"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      registry_(registry) {
    wxFont valueFont = GetFont();
    valueFont.SetPointSize(13);
    const int labelWidth = FontScaledWidth(this, 100);
    // Two columns, with 6 between rows and 10 between columns.
    auto* rows = new wxFlexGridSizer(2, 6, 10);
    bool first = true;
    for (const auto& [label, value] : NeighborhoodInfoRows(ComputeNeighborhoodFigures(registry))) {
        auto* labelText = new wxStaticText(this, wxID_ANY, ToWx(label));
        // Each label is at least the scaled width of 100, or wider if its text needs it, so the
        // value column starts at one place.
        labelText->SetMinSize(wxSize(std::max(labelWidth, labelText->GetBestSize().x), -1));
        rows->Add(labelText, 0, wxALIGN_CENTER_VERTICAL);
        // The counts sit centred in a column of their own; the file name reads from the left.
        auto* valueText = new wxStaticText(this, wxID_ANY, ToWx(value), wxDefaultPosition, wxDefaultSize,
                                           first ? 0 : wxALIGN_CENTRE_HORIZONTAL);
        valueText->SetForegroundColour(wxColour(0, 0, 255));
        valueText->SetFont(valueFont);
        // Only the centred values get the minimum width, so short counts still sit centred in a
        // wide column.
        if (!first) valueText->SetMinSize(wxSize(std::max(FontScaledWidth(this, 100), valueText->GetBestSize().x), -1));
        rows->Add(valueText, 0, wxALIGN_CENTER_VERTICAL | (first ? 0 : wxEXPAND));
        values_.push_back(valueText);
        first = false;
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(10);
    sizer->Add(rows, 0, wxLEFT | wxRIGHT, 10);
    sizer->AddSpacer(10);
    sizer->Add(new wxButton(this, ID_ASPIRATIONS, _("Aspiration Summary")), 0, wxALIGN_CENTER);
    sizer->AddSpacer(10);
    sizer->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALIGN_CENTER);
    sizer->AddSpacer(10);
    SetSizer(sizer);
    UseStandardKeys(this);
    sizer->SetSizeHints(this);
    const wxSize design = FontScaled(this, wxSize(400, 200));
    // SetSizeHints has fitted the window to its content; it is then grown to the scaled 400 x 200
    // on each axis where it fell short.
    SetSize(wxSize(std::max(GetSize().x, design.x), std::max(GetSize().y, design.y)));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowAspirations(); }, ID_ASPIRATIONS);
}

void NeighborhoodInfoDialog::ShowAspirations() {
    // A new dialog on the stack each time; its ShowModal fills the counts from the registry before
    // showing.
    AspirationSummaryDialog dlg(this, registry_);
    dlg.ShowModal();
}
