/*
 * Lets the user pick a set of friend Sims for one Sim from three columns: families, the chosen
 * family's members, and the current selection. selection_ holds the chosen Sim ids. Each list row
 * carries a Sim id as client data, which is looked up in registry_ only when the row is used.
 * Populate runs at the end of the constructor to set the texts, fill the family column and show
 * the first family. Search finds a Sim elsewhere through SimSearchDialog and brings it into view
 * with ShowSim.
 */
#include "editing/FriendPickerDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/NestrelFrame.h"
#include "app/RowListCtrl.h"
#include "common/FamilyLabel.h"
#include "common/DialogKeys.h"
#include "common/FamilyLabel.h"
#include "common/FontScale.h"
#include "common/FamilyLabel.h"
#include "common/MessageBox.h"
#include "common/FamilyLabel.h"
#include "common/WxString.h"
#include "common/TypeAhead.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"
#include "reports/SimSearchDialog.h"

namespace {
// Window ids that tie the three lists and the Search button to their Bind calls.
enum { ID_FAMILIES = 0, ID_MEMBERS = 1, ID_SELECTED = 2, ID_SEARCH = 3 };

// Entries carry ids, never pointers: an id is resolved when the entry is used.
void* IdData(int32_t id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
// The reverse of IdData: the id goes through intptr_t both ways, so any int32_t comes back
// unchanged.
int32_t DataId(void* data) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(data)); }

// The main window this picker was opened from, through its chain of dialogs.
NestrelFrame* OwningFrame(wxWindow* window) {
    // Walks up the parent chain and stops at the first NestrelFrame; returns nullptr when there is
    // none.
    for (; window; window = window->GetParent())
        if (auto* frame = dynamic_cast<NestrelFrame*>(window)) return frame;
    return nullptr;
}
}  // namespace

// selection_ starts from the start ids; OK and Cancel leave it to the caller to read or ignore.
FriendPickerDialog::FriendPickerDialog(wxWindow* parent, SimRegistry& registry, const std::vector<int32_t>& start, Sim* sim)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      registry_(registry), sim_(sim), selection_(registry, start) {
    // The wxLB_SORT lists reorder rows as they are appended, so a row index is not the append
    // order; hence each row carries its id.
    const long style = wxLB_SINGLE | wxLB_SORT | wxLB_HSCROLL;
    families_ = new RowListCtrl(this, ID_FAMILIES, FontScaled(this, wxSize(120, 250)));
    members_ = new wxListBox(this, ID_MEMBERS, wxDefaultPosition, FontScaled(this, wxSize(130, 250)), 0, nullptr, style);
    AcceptTypeAhead(members_);
    selected_ = new wxListBox(this, ID_SELECTED, wxDefaultPosition, FontScaled(this, wxSize(130, 250)), 0, nullptr, style);
    AcceptTypeAhead(selected_);

    // Stacks a heading above a list that stretches to fill the column.
    auto column = [this](wxStaticText* heading, wxWindow* list) {
        auto* box = new wxBoxSizer(wxVERTICAL);
        box->Add(heading);
        box->Add(list, 1, wxEXPAND);
        return box;
    };
    // The headings and help are set by Populate, in the words of the final class.
    selectedHeading_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
    help_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(column(new wxStaticText(this, wxID_ANY, " "), families_), 1, wxEXPAND | wxRIGHT, 6);
    columns->Add(column(new wxStaticText(this, wxID_ANY, wxEmptyString), members_), 1, wxEXPAND | wxRIGHT, 6);
    columns->Add(column(selectedHeading_, selected_), 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, _("&Ok")), 0, wxRIGHT, 10);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")), 0, wxRIGHT, 10);
    buttons->Add(new wxButton(this, ID_SEARCH, _("&Search")));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(help_, 0, wxALL, 8);
    sizer->Add(columns, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    sizer->Add(buttons, 0, wxALIGN_CENTER | wxALL, 8);
    SetSizerAndFit(sizer);
    UseStandardKeys(this);

    // Each new family selection refills the middle column.
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ChooseFamily(families_->GetSelection()); }, ID_FAMILIES);
    Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& e) { AddMemberAt(e.GetSelection()); }, ID_MEMBERS);
    Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { RemoveSelectedAt(selected_->GetSelection()); }, ID_SELECTED);
    Bind(wxEVT_BUTTON, &FriendPickerDialog::OnSearch, this, ID_SEARCH);
    // Populate runs only after the sizer is set, because it resizes through GetSizer.
    Populate();
}

void FriendPickerDialog::Populate() {
    SetTitle(TitleText());
    selectedHeading_->SetLabel(SelectedHeading());
    help_->SetLabel(HelpText());
    // The size hints are redone because the new texts may need more room than the empty labels
    // had.
    GetSizer()->SetSizeHints(this);
    // A null Sim gives a null own family, which no listed family matches, so every family is
    // shown.
    const Family* own = sim_ ? sim_->family : nullptr;
    std::vector<wxString> names;
    std::vector<int32_t> ids;
    for (const Family* family : registry_.families) {
        if (family == own && !KeepOwnFamily()) continue;
        names.push_back(FamilyLabel(*family));
        ids.push_back(family->id);
    }
    // The rows are sorted together with their ids, so families_->IdAt(i) always names row i's
    // family.
    families_->SetSortedRows(std::move(names), std::move(ids));
    families_->SetSelection(wxNOT_FOUND);
    // The first family is shown at once, so the middle column is never empty while families exist.
    if (families_->GetCount() > 0) {
        families_->SetSelection(0);
        ChooseFamily(0);
    }
    FillSelected();
}

wxString FriendPickerDialog::SelectedHeading() const { return _("Selected Friends: "); }

wxString FriendPickerDialog::HelpText() const {
    return _("Double-click an item from the middle column to add to the Friends List.\n") +
           _("Double-click an item in the Friends List to remove.");
}

wxString FriendPickerDialog::TitleText() const {
    if (!sim_ || sim_->firstName.empty()) return _("Friends for New Sim");
    return wxString::Format(_("Friends for %s"), ToWx(sim_->ShownFullName()));
}

void FriendPickerDialog::ChooseFamily(int index) {
    members_->Clear();
    // An out-of-range index, including wxNOT_FOUND, leaves the middle column empty.
    if (index < 0 || index >= static_cast<int>(families_->GetCount())) return;
    const Family* family = registry_.families.FindById(families_->IdAt(static_cast<unsigned>(index)));
    if (!family) return;
    for (const Sim* member : family->members) {
        // The Sim being edited is left out, so it can never pick itself.
        if (sim_ && member->id == sim_->id) continue;
        members_->Append(ToWx(member->ShownFullName()), IdData(member->id));
    }
    // The first member is preselected when the column has any.
    if (members_->GetCount() > 0) members_->SetSelection(0);
}

void FriendPickerDialog::AddMemberAt(int index) {
    // An out-of-range index, or an id whose Sim no longer exists, counts as invalid.
    const Sim* member = (index >= 0 && index < static_cast<int>(members_->GetCount()))
                            ? registry_.FindSim(DataId(members_->GetClientData(index)))
                            : nullptr;
    if (!member) {
        ShowNotice(_("The Item is invalid. Please select another."));
        return;
    }
    AddSim(*member);
}

void FriendPickerDialog::AddSim(const Sim& member) {
    // A second Sim of the same full name is not taken: the file names friends by full name.
    if (selection_.Add(member.id)) FillSelected();
}

void FriendPickerDialog::RemoveSelectedAt(int index) {
    // Out-of-range indices, including wxNOT_FOUND when nothing is selected, are ignored.
    if (index < 0 || index >= static_cast<int>(selected_->GetCount())) return;
    RemoveEntry(DataId(selected_->GetClientData(index)));
    FillSelected();
}

void FriendPickerDialog::RemoveEntry(int32_t simId) { selection_.Remove(simId); }

// An id whose Sim cannot be found gets no row but stays in selection_.
void FriendPickerDialog::FillSelected() {
    selected_->Clear();
    for (int32_t id : selection_.Ids())
        if (const Sim* sim = registry_.FindSim(id)) selected_->Append(ToWx(sim->ShownFullName()), IdData(id));
    FitSelectedList();
}

// Returns false when the Sim is missing or has no family, when its family is not listed (such as a
// filtered-out own family), or when it is not in the member column, which is the case for the
// picker's own Sim.
bool FriendPickerDialog::ShowSim(int32_t simId) {
    const Sim* wanted = registry_.FindSim(simId);
    if (!wanted || !wanted->family) return false;
    for (unsigned f = 0; f < families_->GetCount(); ++f) {
        if (families_->IdAt(f) != wanted->family->id) continue;
        families_->SetSelection(static_cast<int>(f));
        ChooseFamily(static_cast<int>(f));
        for (unsigned m = 0; m < members_->GetCount(); ++m)
            if (DataId(members_->GetClientData(m)) == simId) {
                members_->SetSelection(static_cast<int>(m));
                return true;
            }
        return false;
    }
    return false;
}

void FriendPickerDialog::OnSearch(wxCommandEvent&) {
    // The neighborhood's search, without its card and family buttons: it only looks.
    // A Sim picked there is shown in the columns, ready to be added, and nothing
    // else changes.
    NestrelFrame* frame = OwningFrame(this);
    if (!frame) return;
    SimSearchDialog search(this, *frame, false);
    // Acts only on OK with a non-negative id; the selection itself is not changed.
    if (search.ShowModal() == wxID_OK && search.SelectedSimId() >= 0) ShowSim(search.SelectedSimId());
}

// Only ever widens the list. For example, if the texts need 180 pixels and the minimum width is
// already 200, nothing changes.
void FriendPickerDialog::FitSelectedList() {
    std::vector<wxString> texts;
    for (unsigned i = 0; i < selected_->GetCount(); ++i) texts.push_back(selected_->GetString(i));
    const int wanted = ListWidthForTexts(selected_, 130, texts);
    if (wanted <= selected_->GetMinSize().x) return;
    selected_->SetMinSize(wxSize(wanted, selected_->GetMinSize().y));
    // Without a sizer, only the list's minimum size is updated.
    if (GetSizer() == nullptr) return;
    wxSize size = GetSize();
    // The window grows to fit the wider list but is never shrunk.
    size.IncTo(GetSizer()->ComputeFittingWindowSize(this));
    SetSize(size);
    Layout();
}
