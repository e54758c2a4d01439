// Pictures of the chemistry windows, on the example neighborhood: the summary on its
// first Teen, matching with its results, the confirmation and comparison of the first
// proposal, and the matchmaker.
#include <wx/listbox.h>
#include <wx/listctrl.h>

#include "ShotRegistry.h"
#include "app/NestrelFrame.h"
#include "chemistry/ChemistryMatchConfirmDialog.h"
#include "chemistry/ChemistryMatchingDialog.h"
#include "chemistry/ChemistryMatching.h"
#include "chemistry/ChemistryComparisonDialog.h"
#include "chemistry/MatchmakerDialog.h"
#include "chemistry/ChemistrySummaryDialog.h"
#include "kinship/RelationshipDialog.h"
#include "model/NameLookup.h"
#include "model/Sim.h"
#include <wx/combobox.h>

namespace {

/// The first proposal of the Teens' matching, or none.
MatchResult FirstProposal(NestrelFrame& frame) {
    for (const MatchResult& result : GenerateMatchResults(frame.Registry(), {}))
        if (result.partnerId != -1) return result;
    return {};
}

ShotRegistration summaryShot("chemistry-summary", [](ShotContext& shot) -> wxWindow* {
    auto* dlg = new ChemistrySummaryDialog(&shot.frame, shot.frame.Registry(), wxSize(300, 300));
    if (dlg->SimList()->GetCount() > 0) {
        dlg->SimList()->SetSelection(0);
        dlg->ShowSimChemistry();
    }
    return dlg;
});

ShotRegistration matchingShot("chemistry-matching", [](ShotContext& shot) -> wxWindow* {
    auto* dlg = new ChemistryMatchingDialog(&shot.frame, shot.frame.Registry(), wxSize(500, 400));
    dlg->GenerateResults();
    if (dlg->ResultList()->GetItemCount() > 0)
        dlg->ResultList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    return dlg;
});

ShotRegistration confirmShot("chemistry-confirm", [](ShotContext& shot) -> wxWindow* {
    const MatchResult proposal = FirstProposal(shot.frame);
    return new ChemistryMatchConfirmDialog(&shot.frame, shot.frame.Registry(), proposal.simId, proposal.partnerId);
});

ShotRegistration compareShot("chemistry-comparison", [](ShotContext& shot) -> wxWindow* {
    const MatchResult proposal = FirstProposal(shot.frame);
    return new ChemistryComparisonDialog(&shot.frame, shot.frame.Registry(), proposal.simId, proposal.partnerId);
});

ShotRegistration relationshipShot("relationship", [](ShotContext& shot) -> wxWindow* {
    // Two first cousins of the example, and the line of descent that makes them so.
    const Sim* lily = FindSimByTypedName(shot.frame.Registry(), "Lily Hartwell");
    auto* dlg = new RelationshipDialog(&shot.frame, shot.frame.Registry(), lily ? lily->id : -1);
    dlg->SecondPicker()->SetValue("Owen Pryce");
    return dlg;
});

ShotRegistration matchmakerShot("matchmaker", [](ShotContext& shot) -> wxWindow* {
    // A copy of the options, so the picture leaves the program's own alone.
    static MatchmakerSettings settings;
    settings = shot.frame.MatchSettings();
    return new MatchmakerDialog(&shot.frame, shot.frame.Registry(), &settings, wxSize(300, 300));
});

}  // namespace
