// Pictures of the editing dialogs, opened on the first family of the example
// neighborhood and its first member.
#include <wx/listbook.h>

#include "ShotRegistry.h"
#include "app/NestrelFrame.h"
#include "editing/SimStatusDialog.h"
#include "editing/EditSimDialog.h"
#include "editing/EditSimListBook.h"
#include "editing/ChemistryPickerDialog.h"
#include "editing/FriendPickerDialog.h"
#include "editing/MakeMatchDialog.h"
#include "editing/FamilyDialog.h"
#include "model/Family.h"
#include "model/Sim.h"

namespace {
// Walks the registry's families in their stored order and returns the first whose memberCount is
// above zero, so empty families are passed over; nullptr when there are no families or all are
// empty.
Family* FirstFamily(NestrelFrame& frame) {
    for (Family* family : frame.Registry().families)
        if (family->memberCount > 0) return family;
    return nullptr;
}

Sim* FirstSim(NestrelFrame& frame) {
    Family* family = FirstFamily(frame);
    // The family was picked for a nonzero memberCount, which reading the member at index 0 counts
    // on; with no family there is no Sim.
    return family ? family->members.At(0) : nullptr;
}

// Opens the Sim editor on the first family's first member and turns its book to the given page;
// the shots below use pages 0 to 3.
wxWindow* SimDialogOnPage(ShotContext& shot, int page) {
    auto* dlg = new EditSimDialog(&shot.frame, shot.frame.Registry(), &shot.frame.CareerInfo().careers,
                                  FirstSim(shot.frame));
    dlg->Book()->SetSelection(page);
    return dlg;
}

ShotRegistration familyShot("family-dialog", [](ShotContext& shot) -> wxWindow* {
    Family* family = FirstFamily(shot.frame);
    // No family with members means no window for this shot.
    if (!family) return nullptr;
    return new FamilyDialog(&shot.frame, shot.frame.Registry(), &shot.frame.CareerInfo().careers, *family);
});

ShotRegistration basicShot("edit-sim-basic", [](ShotContext& shot) { return SimDialogOnPage(shot, 0); });
ShotRegistration careerShot("edit-sim-career", [](ShotContext& shot) { return SimDialogOnPage(shot, 1); });

// The status flags of a Sim of the picture only; the dialog writes them on "Ok" alone.
bool townie = true, vampire = false, atCollege = false;
// Opens on the flags above: a townie who is neither a vampire nor at college.
ShotRegistration statusShot("sim-status", [](ShotContext& shot) -> wxWindow* {
    return new SimStatusDialog(&shot.frame, townie, vampire, atCollege);
});
}  // namespace

namespace {
ShotRegistration friendsShot("edit-sim-friends", [](ShotContext& shot) { return SimDialogOnPage(shot, 2); });
ShotRegistration loveShot("edit-sim-love", [](ShotContext& shot) { return SimDialogOnPage(shot, 3); });

ShotRegistration friendPickerShot("friend-picker", [](ShotContext& shot) -> wxWindow* {
    Sim* sim = FirstSim(shot.frame);
    // Each picker shot checks for a Sim before reading its fields, and gives no window when there
    // is none.
    if (!sim) return nullptr;
    return new FriendPickerDialog(&shot.frame, shot.frame.Registry(), sim->friendIds, sim);
});

ShotRegistration chemistryPickerShot("chemistry-picker", [](ShotContext& shot) -> wxWindow* {
    Sim* sim = FirstSim(shot.frame);
    if (!sim) return nullptr;
    // The chemistry picker starts from the Sim's chemistry as ChemistryOf returns it.
    return new ChemistryPickerDialog(&shot.frame, shot.frame.Registry(), ChemistryOf(*sim), sim);
});

ShotRegistration makeMatchShot("make-match", [](ShotContext& shot) -> wxWindow* {
    Sim* sim = FirstSim(shot.frame);
    if (!sim) return nullptr;
    // The match dialog gets the Sim's status, partner id, life stage and the Sim itself.
    return new MakeMatchDialog(&shot.frame, shot.frame.Registry(), sim->status, sim->partnerId, sim, sim->LifeStage());
});
}  // namespace
