// The Relationship window of the Tools menu.
#include "app/CommandIds.h"
#include "app/NestrelFrame.h"
#include "kinship/RelationshipDialog.h"
#include "model/Sim.h"

void NestrelFrame::BindKinshipCommands() {
    Bind(wxEVT_MENU, &NestrelFrame::OnRelationship, this, ID_RELATIONSHIP);
}

void NestrelFrame::OnRelationship(wxCommandEvent&) {
    // The Sim the player is working with starts as the first of the two.
    const Sim* selected = SelectedSim();
    RelationshipDialog dlg(this, registry_, selected ? selected->id : -1);
    dlg.ShowModal();
}
