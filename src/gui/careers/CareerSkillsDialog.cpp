/*
 * Builds the "Career Skills" dialog: a two-column report with one row per career and its skills
 * from CareerSkillRows. Everything is filled and sized in the constructor so that neither column
 * cuts off its widest cell.
 */
#include "careers/CareerSkillsDialog.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "careers/CareerTables.h"
#include "common/DialogKeys.h"
#include "common/FontScale.h"
#include "common/WxString.h"
#include "common/TypeAhead.h"

CareerSkillsDialog::CareerSkillsDialog(wxWindow* parent, const CareerList& careers)
    : wxDialog(parent, wxID_ANY, _("Career Skills"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    AcceptTypeAheadAndExport(list_);
    // The widths start at the scaled design widths and only grow while the rows are added.
    int widths[2] = {FontScaledWidth(this, 90), FontScaledWidth(this, 180)};
    list_->InsertColumn(0, _("Career"), wxLIST_FORMAT_LEFT, widths[0]);
    list_->InsertColumn(1, _("Skills"), wxLIST_FORMAT_LEFT, widths[1]);
    const int pad = FontScaledWidth(this, 14);
    for (const auto& [name, skills] : CareerSkillRows(careers)) {
        const wxString nameText = ToWx(name), skillsText = ToWx(skills);
        const long item = list_->InsertItem(list_->GetItemCount(), nameText);
        list_->SetItem(item, 1, skillsText);
        // Columns widen for their widest cell rather than cut it off.
        widths[0] = std::max(widths[0], list_->GetTextExtent(nameText).x + pad);
        widths[1] = std::max(widths[1], list_->GetTextExtent(skillsText).x + pad);
    }
    list_->SetColumnWidth(0, widths[0]);
    list_->SetColumnWidth(1, widths[1]);
    // The list's minimum width is both columns plus 24 scaled pixels for a scroll bar, and never
    // below 300 scaled pixels.
    list_->SetMinSize(wxSize(std::max(FontScaledWidth(this, 300), widths[0] + widths[1] + FontScaledWidth(this, 24)),
                             FontScaledHeight(this, 170)));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list_, 1, wxEXPAND | wxALL, 10);
    sizer->Add(new wxButton(this, wxID_OK, _("&Ok")), 0, wxALIGN_CENTER | wxBOTTOM, 10);
    SetSizer(sizer);
    UseStandardKeys(this);
    // The size hints come first; the dialog is then enlarged to at least the scaled 320 by 250
    // design size, and never shrunk.
    sizer->SetSizeHints(this);
    const wxSize design = FontScaled(this, wxSize(320, 250));
    SetSize(wxSize(std::max(GetSize().x, design.x), std::max(GetSize().y, design.y)));
}
