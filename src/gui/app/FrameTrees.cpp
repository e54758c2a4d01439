// The family tree commands: the parents' set-up dialog and the tree windows.
#include <algorithm>
#include <cstdlib>

#include <wx/config.h>
#include <wx/toplevel.h>

#include "app/CommandIds.h"
#include "app/ConfigStore.h"
#include "app/NestrelFrame.h"
#include "app/RowListCtrl.h"
#include "common/WxString.h"
#include "common/MessageBox.h"
#include "familytree/TreeSetupDialog.h"
#include "familytree/FamilyTreeWindow.h"

void NestrelFrame::BindTreeCommands() {
    Bind(wxEVT_MENU, &NestrelFrame::OnCreateTree, this, ID_CREATE_TREE);
    Bind(wxEVT_MENU, &NestrelFrame::OnShowTree, this, ID_SHOW_TREE);
}

void NestrelFrame::OnCreateTree(wxCommandEvent&) {
    if (registry_.IsEmpty()) {
        ShowNotice(_("No families!"), wxGetTranslation(Caption::Message), this);
        return;
    }
    bool changed = false;
    {
        HistoryStep step(&history_, ToStd(_("Set Up Family Tree")));
        TreeSetupDialog dlg(this, registry_);
        dlg.ShowModal();
        changed = dlg.Changed();
        StepDone(step.Finish());
    }
    (void)changed;
    RefreshFamilies();
}

void NestrelFrame::OnShowTree(wxCommandEvent&) {
    TreeWindowContext context;
    context.careers = &careerInfo_.careers;
    context.sideways = ReadConfigText(ConfigKey::TreeSideways) == "1";
    context.sidewaysChanged = [](bool sideways) {
        wxConfigBase* config = wxConfigBase::Get();
        config->Write(ConfigKey::TreeSideways, sideways ? "1" : "0");
        config->Flush();
    };
    context.compact = ReadConfigText(ConfigKey::TreeCompact) == "1";
    context.generations = std::max(0, std::atoi(ReadConfigText(ConfigKey::TreeGenerations).c_str()));
    context.lookChanged = [](bool compact, int generations) {
        wxConfigBase* config = wxConfigBase::Get();
        config->Write(ConfigKey::TreeCompact, compact ? "1" : "0");
        config->Write(ConfigKey::TreeGenerations, wxString::Format("%d", generations));
        config->Flush();
    };
    // "Home": the Sim the player has selected in the lists now.
    context.selectedSim = [this]() -> int32_t {
        const int row = simListBox_->GetSelection();
        return row != wxNOT_FOUND && row < static_cast<int>(simRowIds_.size()) ? simRowIds_[static_cast<size_t>(row)] : -1;
    };
    // A Sim edited from the chart: the lists show it and the neighborhood is modified.
    context.history = &history_;
    context.simEdited = [this] {
        StepDone(true);
        RefreshFamilies();
    };
    auto* window = new FamilyTreeWindow(this, registry_, std::move(context));
    window->Show();
    window->SetMinSize(wxSize(300, 300));
    // The chart opens on the Sim the player was looking at in the lists.
    const int row = simListBox_->GetSelection();
    if (row != wxNOT_FOUND && row < static_cast<int>(simRowIds_.size())) window->ShowSim(simRowIds_[static_cast<size_t>(row)]);
}

void NestrelFrame::CloseFamilyTrees() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* tree = dynamic_cast<FamilyTreeWindow*>(window);
        if (tree == nullptr || tree->GetParent() != this || tree->IsBeingDeleted()) continue;
        // Nothing is drawn from the old neighborhood even before the window is gone.
        tree->Forget();
        tree->Destroy();
    }
}

void NestrelFrame::RebuildFamilyTrees() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* tree = dynamic_cast<FamilyTreeWindow*>(window);
        if (tree == nullptr || tree->GetParent() != this || tree->IsBeingDeleted()) continue;
        tree->Rebuild();
    }
}
