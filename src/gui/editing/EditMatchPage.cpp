/*
 * Shows a Sim's love match and chemistry list as one page of the Edit Sim dialog, and keeps every
 * change pending until the dialog saves. LoadFromSim copies the Sim's partner id, status, life
 * stage and chemistry into working fields, and also into a loaded snapshot. The Change and Modify
 * buttons open MakeMatchDialog and ChemistryPickerDialog, which replace the working fields only
 * when the user presses OK. ShowMatch and FillChemistry redraw the labels and list from the
 * working fields. SaveToSim compares the working fields with the snapshot and puts only the
 * differences into the SimEdit.
 */
#include "editing/EditMatchPage.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "common/ArtProvider.h"
#include "common/FontScale.h"
#include "common/WxString.h"
#include "common/TypeAhead.h"
#include "editing/ChemistryPickerDialog.h"
#include "editing/FriendPickerDialog.h"
#include "editing/LoveRules.h"
#include "editing/MakeMatchDialog.h"
#include "editing/SimEdit.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"

namespace {
// Window ids that tie the two buttons to their Bind calls below; no handler is bound to the list's
// id here.
enum { ID_MODIFY_CHEMISTRY = 13, ID_CHEMISTRY = 14, ID_CHANGE = 15 };

// The label is owned by its parent window, as wx child windows are, so the caller keeps no pointer
// unless it needs to relabel it.
wxStaticText* BlueText(wxWindow* parent, const wxString& text) {
    auto* label = new wxStaticText(parent, wxID_ANY, text);
    label->SetForegroundColour(*wxBLUE);
    return label;
}
}  // namespace

EditMatchPage::EditMatchPage(wxWindow* parent, SimRegistry& registry) : EditSimPage(parent), registry_(registry) {
    match_ = BlueText(this, _("None"));
    statusLabel_ = new wxStaticText(this, wxID_ANY, _("Single"));
    // A report view with single selection: one row per chemistry entry, with the name in column 0
    // and the type in column 1.
    list_ = new wxListView(this, ID_CHEMISTRY, wxDefaultPosition, FontScaled(this, wxSize(260, 100)),
                           wxLC_REPORT | wxLC_SINGLE_SEL);
    AcceptTypeAheadAndExport(list_);
    list_->AppendColumn(_("Name"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 120));
    list_->AppendColumn(_("Type"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 120));

    auto* heading = new wxBoxSizer(wxHORIZONTAL);
    heading->Add(BlueText(this, _("Love Match")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    heading->Add(new wxStaticBitmap(this, wxID_ANY, IconResource("HEARTREDSMALL", wxSize(16, 16))));
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Current Match:")));
    grid->Add(match_);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Current Status:")));
    grid->Add(statusLabel_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(heading, 0, wxALL, 8);
    sizer->Add(grid, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(new wxButton(this, ID_CHANGE, _("Change...")), 0, wxALL, 8);
    sizer->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(FontScaledWidth(this, 250), 2)), 0,
               wxLEFT | wxRIGHT, 8);
    sizer->Add(BlueText(this, _("Chemistry")), 0, wxALL, 8);
    sizer->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    sizer->Add(new wxButton(this, ID_MODIFY_CHEMISTRY, _("Modify Chemistry Matches...")), 0, wxALL, 8);
    SetSizer(sizer);
    // The buttons are routed by the ids above; each handler works only on the page's pending
    // fields.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeMatch(); }, ID_CHANGE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ModifyChemistry(); }, ID_MODIFY_CHEMISTRY);
}

// A null Sim leaves the earlier working fields in place but clears sim_, so SaveToSim then returns
// false.
void EditMatchPage::LoadFromSim(Sim* sim) {
    sim_ = sim;
    if (!sim) return;
    partnerId_ = sim->partnerId;
    status_ = sim->status;
    lifeStage_ = sim->LifeStage();
    chemistry_ = ChemistryOf(*sim);
    // The snapshot is what SaveToSim compares against to decide which parts of the edit to fill.
    loadedStatus_ = status_;
    loadedPartnerId_ = partnerId_;
    loadedChemistry_ = chemistry_;
    ShowMatch();
    FillChemistry();
}

void EditMatchPage::ShowMatch() {
    // When no Sim has partnerId_, the label falls back to "None".
    const Sim* partner = registry_.FindSim(partnerId_);
    match_->SetLabel(partner ? ToWx(partner->ShownFullName()) : _("None"));
    statusLabel_->SetLabel(ToWx(ShownStatusName(status_)));
    // Relayout is needed because the new labels may be wider than the old ones.
    Layout();
}

void EditMatchPage::FillChemistry() {
    // Rebuilt from scratch on each call, so rows always follow chemistry_ order.
    list_->DeleteAllItems();
    for (const ChemistryEntry& e : chemistry_) {
        const long at = list_->InsertItem(list_->GetItemCount(), ToWx(e.OtherFullName(registry_)));
        list_->SetItem(at, 1, ToWx(e.TypeName()));
    }
}

// The dialog starts from the pending status and partner, not the saved ones, so a second Change
// builds on the first; Cancel keeps both as they were.
void EditMatchPage::ChangeMatch() {
    MakeMatchDialog dlg(this, registry_, status_, partnerId_, sim_, lifeStage_);
    if (dlg.ShowModal() != wxID_OK) return;
    status_ = dlg.Status();
    partnerId_ = dlg.PartnerId();
    ShowMatch();
}

void EditMatchPage::ModifyChemistry() {
    // The picker edits a copy; only its OK changes the pending list.
    ChemistryPickerDialog picker(this, registry_, chemistry_, sim_);
    if (picker.ShowModal() != wxID_OK) return;
    chemistry_ = picker.Entries();
    FillChemistry();
}

// Returns false only when no Sim was loaded. For example, if only the status changed, match still
// gets both status and partner. If the chemistry is unchanged, edit.chemistry is not touched.
bool EditMatchPage::SaveToSim(SimEdit& edit) {
    if (!sim_) return false;
    if (status_ != loadedStatus_ || partnerId_ != loadedPartnerId_) edit.match = MatchChoice{status_, partnerId_};
    if (!SameChemistryList(chemistry_, loadedChemistry_)) edit.chemistry = chemistry_;
    return true;
}
