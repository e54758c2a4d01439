// The household commands: homeless families, eviction, moving Sims out and transferring
// a Sim to another family.
#include <wx/listbox.h>

#include "app/CommandIds.h"
#include "app/NestrelFrame.h"
#include "app/RowListCtrl.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "model/Family.h"
#include "moves/HomelessFamiliesDialog.h"
#include "moves/HouseholdMoves.h"
#include "moves/MoveOutDialog.h"
#include "moves/TransferDialog.h"

namespace {
// The notice is given a parent, so it is owned by the window that asked.
void Tell(const wxString& text, wxWindow* parent) { ShowNotice(text, wxGetTranslation(Caption::Message), parent); }
}  // namespace

void NestrelFrame::BindMoveCommands() {
    Bind(wxEVT_MENU, &NestrelFrame::OnHomeless, this, ID_HOMELESS);
    Bind(wxEVT_MENU, &NestrelFrame::OnEvict, this, ID_EVICT);
    Bind(wxEVT_MENU, &NestrelFrame::OnMoveOut, this, ID_MOVE_OUT);
    Bind(wxEVT_MENU, &NestrelFrame::OnTransfer, this, ID_TRANSFER);
}

// Returns the selected family's id, or -1 after telling the user why. nothingSelected is used only
// for the no-selection case; the placeholder row or a stale id gives the invalid-family message.
int32_t NestrelFrame::ChosenFamilyId(const wxString& nothingSelected) {
    const int row = familyListBox_->GetSelection();
    if (row == wxNOT_FOUND) {
        Tell(nothingSelected, this);
        return -1;
    }
    const Family* family = (!noFamiliesRow_ && row < static_cast<int>(familyRowIds_.size()))
                               ? registry_.families.FindById(familyRowIds_[static_cast<size_t>(row)])
                               : nullptr;
    if (family == nullptr) {
        Tell(_("Error: Invalid Family"), this);
        return -1;
    }
    return family->id;
}

void NestrelFrame::OnHomeless(wxCommandEvent&) {
    // Each Move In or Delete is a step of its own: the step open while the dialog
    // waits takes the name of what was done, and the next one opens.
    history_.Begin(ToStd(_("Homeless Families")));
    // Runs after each action in the dialog. It closes the open step under the action's name,
    // refreshes the lists, and opens the next step so that later actions stay separate.
    HomelessFamiliesDialog dlg(this, registry_, [this](const wxString& what) {
        history_.NameStep(ToStd(what));
        StepDone(history_.End());
        RefreshFamilies();
        history_.Begin(ToStd(_("Homeless Families")));
    });
    dlg.ShowModal();
    // Closes the step opened last; End's result is passed to StepDone as the changed flag.
    StepDone(history_.End());
}

void NestrelFrame::OnEvict(wxCommandEvent&) {
    const int32_t id = ChosenFamilyId(_("Please select a family first."));
    if (id < 0) return;
    // ChosenFamilyId has just found this id, so family is expected here.
    Family* family = registry_.families.FindById(id);
    const wxString question = wxString::Format(_("Are you sure you want to EVICT family %s?"), ToWx(family->name));
    if (AskDestructiveQuestion(question, wxGetTranslation(Caption::Evict), this)) {
        // Eviction marks the family homeless inside one undoable step. The lists are refreshed
        // whether or not the user said Yes.
        HistoryStep step(&history_, ToStd(_("Evict Family")));
        registry_.SetHomeless(family, true);
        StepDone(step.Finish());
    }
    RefreshFamilies();
}

void NestrelFrame::OnMoveOut(wxCommandEvent&) {
    const int32_t id = ChosenFamilyId(_("Please select a family first."));
    if (id < 0) return;
    int32_t newId = -1;
    // The step is opened before the dialog, so whatever the dialog changes is recorded as one
    // step. It is finished even when the dialog is cancelled.
    HistoryStep step(&history_, ToStd(_("Move Out")));
    {
        // The inner scope destroys the dialog before the step is finished.
        MoveOutDialog dlg(this, registry_, id);
        if (dlg.ShowModal() == wxID_OK) newId = dlg.NewFamilyId();
    }
    StepDone(step.Finish());
    // newId stays -1 unless the dialog returned OK. The notice is shown only when the id names a
    // family.
    if (const Family* moved = registry_.families.FindById(newId)) {
        RefreshFamilies();
        Tell(wxString::Format(_("%s family created in Homeless List"), ToWx(moved->name)), this);
        return;
    }
    RefreshFamilies();
}

void NestrelFrame::OnTransfer(wxCommandEvent&) {
    const int simRow = simListBox_->GetSelection();
    if (simRow == wxNOT_FOUND) {
        Tell(_("Please select a Sim first."), this);
        return;
    }
    // Same checks as SelectedSim, but with this command's own messages.
    Sim* sim = simRow < static_cast<int>(simRowIds_.size()) ? registry_.FindSim(simRowIds_[static_cast<size_t>(simRow)])
                                                            : nullptr;
    if (sim == nullptr) {
        Tell(_("Error: Invalid Sim"), this);
        return;
    }
    const int familyRow = familyListBox_->GetSelection();
    if (familyRow == wxNOT_FOUND) {
        Tell(_("Error: Family of Sim not selected"), this);
        return;
    }
    const Family* family = (!noFamiliesRow_ && familyRow < static_cast<int>(familyRowIds_.size()))
                               ? registry_.families.FindById(familyRowIds_[static_cast<size_t>(familyRow)])
                               : nullptr;
    if (family == nullptr) {
        Tell(_("Error: Invalid Family of Sim"), this);
        return;
    }
    // Only the id is kept across the dialog. The Sim is found again afterwards, and nothing moves
    // if the Sim or the target is gone.
    const int32_t simId = sim->id;
    int32_t targetId = -1;
    {
        TransferDialog dlg(this, registry_, family->name);
        if (dlg.ShowModal() == wxID_OK) targetId = dlg.ChosenFamilyId();
    }
    sim = registry_.FindSim(simId);
    Family* target = registry_.families.FindById(targetId);
    if (sim != nullptr && target != nullptr) {
        std::string problem;
        HistoryStep step(&history_, ToStd(_("Transfer Sim")));
        // On failure TransferSim fills problem; it is shown after the step is closed.
        const bool moved = TransferSim(registry_, *sim, *target, &problem);
        StepDone(step.Finish());
        if (!moved) Tell(ToWx(problem), this);
    }
    // The lists are rebuilt on every path past the dialog, including a cancel.
    RefreshFamilies();
}
