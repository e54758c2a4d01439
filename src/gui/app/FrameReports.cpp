// The neighborhood reports of the main window: the Sim card, the search, the groups
// and the neighborhood information.
#include <wx/listbox.h>

#include "app/CommandIds.h"
#include "app/NestrelFrame.h"
#include "model/Sim.h"
#include "reports/FamilyNamesList.h"
#include "reports/NeighborhoodInfoDialog.h"
#include "reports/SimCardDialog.h"
#include "reports/SimGroupsDialog.h"
#include "reports/TextListDialog.h"
#include <wx/textctrl.h>

#include "reports/SimSearchDialog.h"

void NestrelFrame::BindReportCommands() {
    Bind(wxEVT_MENU, &NestrelFrame::OnFindSim, this, ID_FIND_SIM);
    Bind(wxEVT_MENU, &NestrelFrame::OnSimGroups, this, ID_SIM_GROUPS);
    Bind(wxEVT_MENU, &NestrelFrame::OnFileProperties, this, ID_FILE_PROPERTIES);
    Bind(wxEVT_MENU, &NestrelFrame::OnFamilyNames, this, ID_FAMILY_NAMES);
}

void NestrelFrame::ShowSimInfo(wxWindow* parent, int32_t simId, bool familyAllowed) {
    int answer = wxID_OK;
    {
        SimCardDialog card(parent, registry_, simId, familyAllowed);
        // Opened from a list elsewhere, the card says what its Sim is to the one chosen here.
        card.SetRelativeTo(SelectedSimIdQuietly());
        answer = card.ShowModal();
    }
    if (answer != SimCardDialog::kEditFamily || !familyAllowed) return;
    // The card has closed; its Sim may still have gone meanwhile.
    const Sim* sim = registry_.FindSim(simId);
    if (sim == nullptr || sim->family == nullptr) return;
    EditFamily(sim->family->id, simId);
}

void NestrelFrame::OnFindSim(wxCommandEvent&) { FindSims(wxEmptyString); }

void NestrelFrame::FindSims(const wxString& text) {
    SimSearchDialog dlg(this, *this, true);
    if (!text.empty()) {
        dlg.NameField()->ChangeValue(text);
        dlg.NameField()->SetInsertionPointEnd();
        dlg.FindAsTyped();
    }
    dlg.ShowModal();
}

void NestrelFrame::OnSimGroups(wxCommandEvent&) {
    SimGroupsDialog dlg(this, *this);
    dlg.ShowModal();
}

void NestrelFrame::OnFileProperties(wxCommandEvent&) {
    NeighborhoodInfoDialog dlg(this, registry_);
    dlg.ShowModal();
}

void NestrelFrame::OnFamilyNames(wxCommandEvent&) {
    // In name order, as the family list shows them; the list box keeps that order.
    TextListDialog dlg(this, _("Family names"), _("Names"), FamilyNamesInNameOrder(registry_.families),
                   wxLB_SINGLE | wxLB_HSCROLL);
    dlg.ShowModal();
}
