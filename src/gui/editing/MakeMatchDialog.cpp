/*
 * Builds the dialog that picks a new status and, unless it is Single, one partner for the Sim,
 * from two sorted lists: families, then the chosen family's candidates. Data flows one way. The
 * filter boxes decide which families FillFamilies lists, and the chosen family decides which
 * candidates ChooseFamily lists. Each refill ends in KeepListedCandidate, which keeps partnerId_
 * only while it is still listed and updates the "New Match" line. Every row carries its family or
 * Sim id as client data, packed by IdData and read back by DataId. Accept turns the combo choice
 * into status_ and checks the pair before OK closes the dialog.
 */
#include "editing/MakeMatchDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/DialogKeys.h"
#include "common/FamilyLabel.h"
#include "common/FontScale.h"
#include "common/MessageBox.h"
#include "app/ConfigStore.h"
#include "common/WxString.h"
#include "kinship/Kinship.h"
#include "common/TypeAhead.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"

namespace {
// Window ids that let each Bind in the constructor tell the controls apart.
enum { ID_STATUS = 0, ID_FAMILY = 1, ID_GENDER = 2, ID_FRIENDS = 3, ID_FAMILIES = 4, ID_CANDIDATES = 5,
       ID_RELATIVES = 6 };
// Stores an id directly in a row's client-data pointer, widening through intptr_t, so nothing is
// allocated or owned; DataId reverses it, so 42 goes in and 42 comes back.
void* IdData(int32_t id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
int32_t DataId(void* data) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(data)); }
}  // namespace

// With no Sim, the status choices are those of the adult life stage, whatever lifeStage says. The
// combo's rows follow statusCodes_ index for index, and ApplyStatus, KeepListedCandidate and
// Accept rely on that.
MakeMatchDialog::MakeMatchDialog(wxWindow* parent, SimRegistry& registry, int32_t status, int32_t partnerId, Sim* sim,
                           int32_t lifeStage)
    : wxDialog(parent, wxID_ANY, _("Make Match"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      registry_(registry), sim_(sim), statusCodes_(StatusChoices(sim ? lifeStage : kLifeStageAdult)),
      status_(status), partnerId_(partnerId) {
    wxArrayString statuses;
    // Row i of the combo shows the text of statusCodes_[i], so a selection index maps straight
    // back to a code.
    for (int32_t code : statusCodes_) statuses.Add(ToWx(StatusText(code)));
    // Wide enough for the longest status beside the drop-down arrow.
    const int statusWidth = ColumnWidthForTexts(this, 90, std::vector<wxString>(statuses.begin(), statuses.end())) +
                            FontScaledWidth(this, 30);
    // Read-only, so only a listed status can be chosen; nothing is selected until status_ is
    // looked up after FillFamilies.
    statusCombo_ = new wxComboBox(this, ID_STATUS, wxEmptyString, wxDefaultPosition, wxSize(statusWidth, -1), statuses,
                                  wxCB_DROPDOWN | wxCB_READONLY);
    // filters_ is ordered family, gender, friends to match CurrentFilter's MatchFilter, though the
    // filter row lays them out as family, friends, gender.
    filters_[0] = new wxCheckBox(this, ID_FAMILY, _("Family"));
    filters_[1] = new wxCheckBox(this, ID_GENDER, _("Gender"));
    filters_[2] = new wxCheckBox(this, ID_FRIENDS, _("Friends"));
    leaveOutRelatives_ = new wxCheckBox(this, ID_RELATIVES, _("Leave out re&latives"));
    leaveOutRelatives_->SetToolTip(_("List no blood relatives up to first cousins"));
    // Starts from the saved flag; its handler writes the flag back on every change.
    leaveOutRelatives_->SetValue(ReadConfigFlag(ConfigKey::MakeMatchLeaveOutRelatives));
    // wxLB_SORT keeps both lists alphabetical, so a row's index is not its append order; ids are
    // always read back through client data, never by position.
    const long style = wxLB_SINGLE | wxLB_SORT | wxLB_HSCROLL;
    families_ = new wxListBox(this, ID_FAMILIES, wxDefaultPosition, FontScaled(this, wxSize(120, 190)), 0, nullptr, style);
    AcceptTypeAhead(families_);
    candidates_ = new wxListBox(this, ID_CANDIDATES, wxDefaultPosition, FontScaled(this, wxSize(120, 190)), 0, nullptr, style);
    AcceptTypeAhead(candidates_);
    // Any Sim of the neighborhood can be a candidate: the lists are as wide as the
    // longest name, so that none is cut off.
    std::vector<wxString> simNames, familyNames;
    // The minimum widths are measured over every Sim and family in the registry, not only the
    // filtered ones, so they do not depend on the filters.
    for (const Sim* other : registry.allSims) simNames.push_back(ToWx(other->ListLabel()));
    for (const Family* family : registry.families) familyNames.push_back(FamilyLabel(*family));
    candidates_->SetMinSize(wxSize(ListWidthForTexts(candidates_, 120, simNames), FontScaledHeight(this, 190)));
    families_->SetMinSize(wxSize(ListWidthForTexts(families_, 120, familyNames), FontScaledHeight(this, 190)));
    // When no Sim is found for partnerId, the label reads "Current: None".
    const Sim* current = registry.FindSim(partnerId);
    auto* currentLabel = new wxStaticText(
        this, wxID_ANY, current ? wxString::Format(_("Current: %s"), ToWx(current->ShownFullName())) : _("Current: None"));
    newMatch_ = new wxStaticText(this, wxID_ANY, wxString::Format(_("New Match: %s"), wxString()));

    auto* statusRow = new wxBoxSizer(wxHORIZONTAL);
    statusRow->Add(new wxStaticText(this, wxID_ANY, _("New Status: ")), 0, wxALIGN_CENTER_VERTICAL);
    statusRow->Add(statusCombo_);
    auto* filterRow = new wxBoxSizer(wxHORIZONTAL);
    filterRow->Add(new wxStaticText(this, wxID_ANY, _("Filter by:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    filterRow->Add(filters_[0], 0, wxRIGHT, 6);
    filterRow->Add(filters_[2], 0, wxRIGHT, 6);
    filterRow->Add(filters_[1], 0, wxRIGHT, 12);
    filterRow->Add(leaveOutRelatives_);
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(families_, 1, wxEXPAND | wxRIGHT, 6);
    lists->Add(candidates_, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxRIGHT, 10);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(statusRow, 0, wxALL, 8);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("Select Sim's match:")), 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(filterRow, 0, wxALL, 8);
    sizer->Add(lists, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    sizer->Add(currentLabel, 0, wxLEFT | wxRIGHT | wxTOP, 8);
    sizer->Add(newMatch_, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(buttons, 0, wxALIGN_CENTER | wxALL, 8);
    SetSizerAndFit(sizer);
    UseStandardKeys(this);

    FillFamilies();
    // kStatusNone leaves the combo unselected, so ApplyStatus disables both lists until a status
    // is picked.
    if (status_ != kStatusNone) statusCombo_->SetStringSelection(ToWx(StatusText(status_)));
    ApplyStatus();
    ShowNewMatch(current ? ToWx(current->ShownFullName()) : wxString());

    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ApplyStatus(); }, ID_STATUS);
    // Any of the three filters refills the families, which empties the candidates, and then drops
    // a partner who is no longer listed.
    for (int id : {ID_FAMILY, ID_GENDER, ID_FRIENDS}) Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ApplyFilters(); }, id);
    // This box only changes who is listed as a candidate, so it re-chooses the selected family
    // instead of refilling families; with no family selected (-1), ChooseFamily lists nothing.
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        WriteConfigFlag(ConfigKey::MakeMatchLeaveOutRelatives, leaveOutRelatives_->GetValue());
        ChooseFamily(families_->GetSelection());
    }, ID_RELATIVES);
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ChooseFamily(families_->GetSelection()); }, ID_FAMILIES);
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ChooseCandidate(candidates_->GetSelection()); }, ID_CANDIDATES);
    // Binding OK here lets Accept keep the dialog open: when it returns false, EndModal is not
    // called and the notice stays on screen.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { if (Accept()) EndModal(wxID_OK); }, wxID_OK);
}

// The fields are family, gender, friends, read from filters_[0], [1] and [2].
MatchFilter MakeMatchDialog::CurrentFilter() const {
    return MatchFilter{filters_[0]->GetValue(), filters_[1]->GetValue(), filters_[2]->GetValue()};
}

// Layout runs again because the label's width changes with the name.
void MakeMatchDialog::ShowNewMatch(const wxString& name) {
    newMatch_->SetLabel(wxString::Format(_("New Match: %s"), name));
    Layout();
}

void MakeMatchDialog::ApplyFilters() {
    FillFamilies();
    KeepListedCandidate();
}

// Collects the listed ids in list order and lets ListedCandidate choose from the current partner,
// those ids and the selected row. The status check runs last, so Single wins over anything the
// lists give.
void MakeMatchDialog::KeepListedCandidate() {
    std::vector<int32_t> listed;
    for (unsigned i = 0; i < candidates_->GetCount(); ++i) listed.push_back(DataId(candidates_->GetClientData(i)));
    partnerId_ = ListedCandidate(partnerId_, listed, candidates_->GetSelection());
    // "Single" has no match, whatever the (disabled) lists show.
    const int status = statusCombo_->GetSelection();
    if (status != wxNOT_FOUND && statusCodes_[static_cast<size_t>(status)] == kStatusSingle) partnerId_ = -1;
    const Sim* candidate = registry_.FindSim(partnerId_);
    ShowNewMatch(candidate ? ToWx(candidate->ShownFullName()) : _("None"));
}

// Clears both lists first, because the old candidates belong to a family that is no longer listed.
// With no Sim, both lists stay empty.
void MakeMatchDialog::FillFamilies() {
    families_->Clear();
    candidates_->Clear();
    if (!sim_) return;
    const MatchFilter filter = CurrentFilter();
    for (const Family* family : MatchFamilies(registry_, *sim_, filter))
        families_->Append(FamilyLabel(*family), IdData(family->id));
    // With the family filter on, the first family in sorted order is chosen at once, so its
    // members show without a click.
    if (filter.ownFamily && families_->GetCount() > 0) {
        families_->SetSelection(0);
        ChooseFamily(0);
    }
}

// The lists are enabled only while a status other than Single is chosen. Choosing Single clears
// the partner; moving away from Single does not bring the old partner back.
void MakeMatchDialog::ApplyStatus() {
    const int selected = statusCombo_->GetSelection();
    const bool single = selected != wxNOT_FOUND && statusCodes_[static_cast<size_t>(selected)] == kStatusSingle;
    families_->Enable(selected != wxNOT_FOUND && !single);
    candidates_->Enable(selected != wxNOT_FOUND && !single);
    if (single) {
        partnerId_ = -1;
        ShowNewMatch(_("None"));
    }
}

// An index of -1, an index out of range, or a missing Sim leaves the candidates empty, and
// KeepListedCandidate then runs on that empty list.
void MakeMatchDialog::ChooseFamily(int index) {
    candidates_->Clear();
    const Family* family = (sim_ && index >= 0 && index < static_cast<int>(families_->GetCount()))
                               ? registry_.families.FindById(DataId(families_->GetClientData(index)))
                               : nullptr;
    if (family) {
        // Close relatives are named so, or left out; the words are what the candidate is to the Sim.
        const bool leaveOut = leaveOutRelatives_->GetValue();
        for (const Sim* candidate : MatchCandidates(*family, *sim_, CurrentFilter())) {
            const std::string term = CloseRelationTerm(registry_, *sim_, *candidate);
            // A relative with a term is left out when the box is ticked; otherwise its label is
            // followed by " - " and the term.
            if (!term.empty() && leaveOut) continue;
            wxString label = ToWx(candidate->ListLabel());
            if (!term.empty()) label += wxString::Format(_(" - %s"), ToWx(term));
            candidates_->Append(label, IdData(candidate->id));
        }
    }
    // The first sorted row is selected, and that index is what KeepListedCandidate passes on as
    // the selection.
    if (candidates_->GetCount() > 0) candidates_->SetSelection(0);
    KeepListedCandidate();
}

// Out-of-range rows and ids the registry no longer holds are ignored, and the partner is left
// unchanged.
void MakeMatchDialog::ChooseCandidate(int index) {
    if (index < 0 || index >= static_cast<int>(candidates_->GetCount())) return;
    const Sim* candidate = registry_.FindSim(DataId(candidates_->GetClientData(index)));
    if (!candidate) return;
    partnerId_ = candidate->id;
    ShowNewMatch(ToWx(candidate->ShownFullName()));
}

// With nothing selected in the combo, status_ keeps the value the dialog opened with. Single
// clears the partner before the check. On failure, a notice asks for a Sim and false keeps the
// dialog open.
bool MakeMatchDialog::Accept() {
    const int selected = statusCombo_->GetSelection();
    if (selected != wxNOT_FOUND) status_ = statusCodes_[static_cast<size_t>(selected)];
    if (status_ == kStatusSingle) partnerId_ = -1;
    if (MatchChoiceComplete(status_, partnerId_)) return true;
    ShowNotice(_("Please select a sim for the match."));
    return false;
}
