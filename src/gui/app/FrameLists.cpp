// The family list, the Sim list and the display list, and the list commands of the
// main window: add, edit and delete, refresh, the hour and the selections.
#include <algorithm>

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>

#include "app/CommandIds.h"
#include "app/DisplayListCtrl.h"
#include "app/MainListRows.h"
#include "app/NestrelFrame.h"
#include "app/RowListCtrl.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "model/DeletionEffects.h"
#include "model/Vocabulary.h"
#include "base/Translate.h"

namespace {

// The N_ strings are only marked for the catalogue, so they are translated here, when shown, in
// the current language.
void TellUser(const char* text) { ShowNotice(wxGetTranslation(text), wxGetTranslation(Caption::Message)); }

constexpr const char* kSelectMember = N_("Please select an item from the Members List.");
constexpr const char* kSelectFamily = N_("Please select a family (left list)");
constexpr const char* kInvalidItem = N_("The Item is invalid. Please select another.");

}  // namespace

void NestrelFrame::RefreshFamilies() {
    // The selection stays on the family and Sim the player was working with, wherever
    // a change moved their rows; only a family that is gone leaves its row number.
    const int previous = familyListBox_->GetSelection();
    // The old row is turned into a family id before the rows are rebuilt, since row numbers can
    // shift. No selection or an out-of-range row gives -1.
    const int32_t previousFamilyId = previous >= 0 && previous < static_cast<int>(familyRowIds_.size())
                                         ? familyRowIds_[static_cast<size_t>(previous)]
                                         : -1;
    const int previousSim = simListBox_->GetSelection();
    const int32_t previousSimId = previousSim >= 0 && previousSim < static_cast<int>(simRowIds_.size())
                                      ? simRowIds_[static_cast<size_t>(previousSim)]
                                      : -1;
    // familyRowIds_ and simRowIds_ must stay parallel to their list rows, so both are emptied
    // together with the Sim list.
    simListBox_->Clear();
    familyRowIds_.clear();
    simRowIds_.clear();

    FamilyRows built = BuildFamilyRows(registry_);
    noFamiliesRow_ = built.noFamilies;
    std::vector<wxString> labels;
    labels.reserve(built.rows.size());
    familyRowIds_.reserve(built.rows.size());
    for (const FamilyRow& row : built.rows) {
        labels.push_back(ToWx(row.label));
        // A row without a family gets -1 so that indexes still line up with the labels.
        familyRowIds_.push_back(row.family != nullptr ? row.family->id : -1);
    }
    familyListBox_->SetLabels(std::move(labels));
    RebuildFamilyTrees();
    RefreshStatistics();
    // With the placeholder row shown, nothing is selected and the Sim list stays empty.
    if (noFamiliesRow_) return;

    int selection = -1;
    if (previousFamilyId != -1) {
        const auto kept = std::find(familyRowIds_.begin(), familyRowIds_.end(), previousFamilyId);
        if (kept != familyRowIds_.end()) selection = static_cast<int>(kept - familyRowIds_.begin());
    }
    // Used only when the old family is not among the new rows; a negative result leaves nothing
    // selected.
    if (selection < 0) selection = RestoredSelection(previous, static_cast<int>(familyRowIds_.size()));
    if (selection >= 0) familyListBox_->SetSelection(selection);
    // The old Sim stays selected if it is still in the chosen family; otherwise FillSims picks the
    // first Sim.
    FillSims(previousSimId);
}

// Returns false if the Sim is unknown, has no family, or its family has no row; otherwise selects
// both the family and the Sim.
bool NestrelFrame::ShowSimInLists(int32_t simId) {
    const Sim* sim = registry_.FindSim(simId);
    if (sim == nullptr || sim->family == nullptr) return false;
    const auto row = std::find(familyRowIds_.begin(), familyRowIds_.end(), sim->family->id);
    if (row == familyRowIds_.end()) return false;
    familyListBox_->SetSelection(static_cast<int>(row - familyRowIds_.begin()));
    FillSims(simId);
    return true;
}

void NestrelFrame::FillSims(int32_t keepSimId) {
    simListBox_->Clear();
    simRowIds_.clear();
    const int row = familyListBox_->GetSelection();
    if (row == wxNOT_FOUND || noFamiliesRow_ || row >= static_cast<int>(familyRowIds_.size())) return;
    Family* family = registry_.families.FindById(familyRowIds_[static_cast<size_t>(row)]);
    if (family == nullptr) return;

    SimRows built = BuildSimRows(registry_, *family);
    // The chosen family's row label is rewritten from the fresh build, so its label follows member
    // changes without rebuilding the whole family list.
    familyListBox_->SetString(static_cast<unsigned>(row), ToWx(built.familyLabel));
    std::vector<wxString> labels;
    labels.reserve(built.rows.size());
    simRowIds_.reserve(built.rows.size());
    for (const SimRow& sim : built.rows) {
        labels.push_back(ToWx(sim.label));
        simRowIds_.push_back(sim.sim->id);
    }
    simListBox_->SetLabels(std::move(labels));
    if (!simRowIds_.empty()) {
        const auto kept = std::find(simRowIds_.begin(), simRowIds_.end(), keepSimId);
        // If keepSimId is not among the rows, for example -1, row 0 is selected.
        simListBox_->SetSelection(kept != simRowIds_.end() ? static_cast<int>(kept - simRowIds_.begin()) : 0);
    }
    // The display view follows the new selection.
    RefreshDisplay();
}

void NestrelFrame::RefreshDisplay() {
    // Nothing leaves the display list as it is. Each other mode calls SelectedSim, which shows a
    // notice when no Sim is selected.
    switch (displayMode_) {
        case DisplayMode::Nothing:
            return;
        case DisplayMode::CurrentFriends:
            ShowCurrentFriends();
            return;
        case DisplayMode::ChemistrySims:
            ShowChemistrySims();
            return;
        case DisplayMode::PossibleFriends:
            ShowPossibleFriends();
            return;
    }
}

void NestrelFrame::ClearDisplayList() { displayList_->ClearRows(); }

void NestrelFrame::EnableHourChoice(bool enable) { hourChoice_->Enable(enable); }

// Unlike SelectedSim, this shows no notice and gives -1 for no selection or an out-of-range row.
int32_t NestrelFrame::SelectedSimIdQuietly() const {
    const int row = simListBox_->GetSelection();
    return row >= 0 && row < static_cast<int>(simRowIds_.size()) ? simRowIds_[static_cast<size_t>(row)] : -1;
}

Sim* NestrelFrame::SelectedSim() {
    const int row = simListBox_->GetSelection();
    if (row == wxNOT_FOUND) {
        TellUser(kSelectMember);
        return nullptr;
    }
    // A row beyond simRowIds_, or an id the registry no longer has, counts as an invalid item.
    Sim* sim = row < static_cast<int>(simRowIds_.size()) ? registry_.FindSim(simRowIds_[static_cast<size_t>(row)])
                                                         : nullptr;
    if (sim == nullptr) TellUser(kInvalidItem);
    return sim;
}

void NestrelFrame::FillDisplay(std::vector<int32_t> ids, const Sim& reference, bool allFriends, bool chemistry) {
    // The hour is clamped and stored back, so later requests use the same clamped value.
    selectedHour_ = ClampDisplayHour(selectedHour_);
    DisplayRequest request;
    request.ids = std::move(ids);
    request.reference = &reference;
    request.allFriends = allFriends;
    request.hour = selectedHour_;
    request.chemistry = chemistry;
    // The request holds a pointer to reference, which must stay valid for the BuildDisplayRows
    // call.
    displayList_->SetRows(BuildDisplayRows(request, registry_, settings_));
}

int32_t NestrelFrame::DisplayRowSimId(long row) const { return displayList_->SimIdAt(row); }

Family* NestrelFrame::SelectedFamilyForEdit() {
    const int row = familyListBox_->GetSelection();
    if (row == wxNOT_FOUND) {
        TellUser(kSelectFamily);
        return nullptr;
    }
    // The placeholder row and stale ids both give the invalid-item notice.
    Family* family = (!noFamiliesRow_ && row < static_cast<int>(familyRowIds_.size()))
                         ? registry_.families.FindById(familyRowIds_[static_cast<size_t>(row)])
                         : nullptr;
    if (family == nullptr) TellUser(kInvalidItem);
    return family;
}

void NestrelFrame::OnDeleteSim(wxCommandEvent&) {
    Sim* sim = SelectedSim();
    if (sim == nullptr) return;
    wxString question = wxString::Format(_("Are you sure you want to delete %s?"), ToWx(sim->ShownFullName()));
    // The list of effects is added to the question only when it is non-empty.
    if (const std::string effects = DeletionEffectsText(EffectsOfDeleting(registry_, {sim})); !effects.empty())
        question += "\n\n" + ToWx(effects);
    // Only a clear Yes deletes: closing the question is no consent to lose a Sim.
    if (!AskDestructiveQuestion(question, wxGetTranslation(Caption::DeleteItem), this))
        return;
    // The step is opened before RemoveSim so that the removal becomes one undoable step. StepDone
    // then sets the modified flag from the history and renames the undo items.
    HistoryStep step(&history_, ToStd(_("Delete Sim")));
    registry_.RemoveSim(sim);
    StepDone(step.Finish());
    // The deleted Sim's id is now stale in simRowIds_, so the lists are rebuilt.
    RefreshFamilies();
}

void NestrelFrame::OnRefresh(wxCommandEvent&) {
    RefreshFamilies();
    ShowStatus(wxEmptyString);
}

void NestrelFrame::OnHourChosen(wxCommandEvent&) {
    const int entry = hourChoice_->GetSelection();
    // The combo entry is mapped to an hour and clamped; the display is rebuilt only when the
    // neighborhood has Sims.
    selectedHour_ = ClampDisplayHour(HourValueForIndex(entry));
    if (!NeighborhoodIsEmpty()) RefreshDisplay();
}

void NestrelFrame::OnFamilyChosen(wxCommandEvent&) { FillSims(); }

void NestrelFrame::OnSimChosen(wxCommandEvent&) { RefreshDisplay(); }

void NestrelFrame::OnDisplayRowActivated(wxListEvent& event) {
    // The row's Sim is looked up again by id, so a Sim that was removed gives the invalid-item
    // notice.
    const Sim* sim = registry_.FindSim(displayList_->SimIdAt(event.GetIndex()));
    if (sim == nullptr) {
        TellUser(kInvalidItem);
        return;
    }
    ShowSimInfo(this, sim->id);
    // The card can lead to the family dialog, which may change what the list shows.
    RefreshDisplay();
}

void NestrelFrame::BindListCommands() {
    // A button does what the menu item of its id does.
    for (const auto& type : {wxEVT_MENU, wxEVT_BUTTON}) {
        // Each of these is bound for both the menu item and the button of the same id.
        Bind(type, &NestrelFrame::OnAddFamily, this, ID_ADD_FAMILY);
        Bind(type, &NestrelFrame::OnEditFamily, this, ID_EDIT_FAMILY);
        Bind(type, &NestrelFrame::OnDeleteSim, this, ID_DELETE_SIM);
    }
    Bind(wxEVT_MENU, &NestrelFrame::OnRefresh, this, ID_REFRESH);
    Bind(wxEVT_COMBOBOX, &NestrelFrame::OnHourChosen, this, ID_HOUR_CHOICE);
    Bind(wxEVT_LISTBOX, &NestrelFrame::OnFamilyChosen, this, ID_FAMILY_LIST);
    Bind(wxEVT_LISTBOX_DCLICK, &NestrelFrame::OnFamilyDoubleClick, this, ID_FAMILY_LIST);
    Bind(wxEVT_LISTBOX, &NestrelFrame::OnSimChosen, this, ID_SIM_LIST);
    Bind(wxEVT_LISTBOX_DCLICK, &NestrelFrame::OnSimDoubleClick, this, ID_SIM_LIST);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &NestrelFrame::OnDisplayRowActivated, this, ID_DISPLAY_LIST);
    BindFriendsCommands();
}
