// Pictures of the household moves and the family tree windows, on the example
// neighborhood.
#include "ShotRegistry.h"
#include "app/NestrelFrame.h"
#include "familytree/TreeSetupDialog.h"
#include "familytree/FamilyTreeWindow.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "moves/HomelessFamiliesDialog.h"
#include "moves/MoveOutDialog.h"
#include "moves/TransferDialog.h"

namespace {
// Counts only families with more than one member and skips the first `skip` of them; the
// short-circuit keeps smaller families from using up the count. With skip 1, the first qualifying
// family turns skip from 1 to 0 and fails, the second meets 0 and is returned; nullptr when too
// few qualify.
Family* FamilyWithMembers(NestrelFrame& frame, int skip = 0) {
    for (Family* family : frame.Registry().families)
        if (family->memberCount > 1 && skip-- == 0) return family;
    return nullptr;
}

ShotRegistration homelessShot("homeless-families", [](ShotContext& shot) -> wxWindow* {
    // Two families out of their homes for the picture; the neighborhood is not saved.
    for (int i : {1, 2})
        if (Family* family = FamilyWithMembers(shot.frame, i)) shot.frame.Registry().SetHomeless(family, true);
    return new HomelessFamiliesDialog(&shot.frame, shot.frame.Registry(), {});
});

ShotRegistration moveOutShot("move-out", [](ShotContext& shot) -> wxWindow* {
    Family* family = FamilyWithMembers(shot.frame);
    if (!family) return nullptr;
    return new MoveOutDialog(&shot.frame, shot.frame.Registry(), family->id);
});

ShotRegistration transferShot("transfer-sim", [](ShotContext& shot) -> wxWindow* {
    Family* family = FamilyWithMembers(shot.frame);
    // With no family the transfer dialog opens on an empty name.
    auto* dlg = new TransferDialog(&shot.frame, shot.frame.Registry(), family ? family->name : std::string());
    dlg->Prepare();
    return dlg;
});

ShotRegistration pickShot("pick-a-sim", [](ShotContext& shot) -> wxWindow* {
    // The same transfer dialog, retitled and switched to Sims before Prepare runs.
    auto* dlg = new TransferDialog(&shot.frame, shot.frame.Registry(), std::string());
    dlg->SetTitle(_("Pick A Sim"));
    dlg->SetPrompt(_("Pick a sim to start with:"));
    dlg->UseSimMode();
    dlg->Prepare();
    return dlg;
});

ShotRegistration treeShot("family-tree", [](ShotContext& shot) -> wxWindow* {
    auto* tree = new FamilyTreeWindow(&shot.frame, shot.frame.Registry());
    tree->Show();
    tree->ShowDeepest();
    return tree;
});

ShotRegistration sidewaysShot("family-tree-sideways", [](ShotContext& shot) -> wxWindow* {
    auto* tree = new FamilyTreeWindow(&shot.frame, shot.frame.Registry());
    tree->Show();
    tree->ShowDeepest();
    // The orientation is switched after the deepest Sim is shown.
    tree->SetOrientation(ChartOrientation::Sideways);
    return tree;
});

ShotRegistration descendantsShot("family-tree-descendants", [](ShotContext& shot) -> wxWindow* {
    auto* tree = new FamilyTreeWindow(&shot.frame, shot.frame.Registry());
    tree->Show();
    // The Sim with the most descendants: one of the oldest generation of the biggest family.
    tree->ShowDeepest();
    tree->SetKind(ChartKind::Descendants);
    int32_t best = -1;
    size_t most = 0;
    // Tries each Sim as root of the descendant chart and keeps the one whose layout has the most
    // boxes; the strict comparison keeps the earlier Sim on a tie, so box counts 3, 7, 7 pick the
    // second. best stays -1 with no Sims or only empty layouts.
    for (const Sim* sim : shot.frame.Registry().allSims) {
        tree->ShowSim(sim->id);
        if (tree->Layout().boxes.size() > most) {
            most = tree->Layout().boxes.size();
            best = sim->id;
        }
    }
    // The loop leaves the last Sim shown, so the winner is shown again.
    tree->ShowSim(best);
    return tree;
});

// The other kinds of chart, of the Sim in the middle of the example's biggest family.
FamilyTreeWindow* KindShot(ShotContext& shot, ChartKind kind, bool fromDeepest) {
    auto* tree = new FamilyTreeWindow(&shot.frame, shot.frame.Registry());
    tree->SetSize(900, 640);
    tree->Show();
    tree->ShowDeepest();
    // The deepest Sim's father: his parents above him and his children below.
    if (!fromDeepest) {
        // The root after ShowDeepest is taken as the deepest Sim; the chart moves to its father
        // only when that father resolves to a Sim in the registry, and the fan shot stays on the
        // deepest Sim.
        const Sim* deepest = shot.frame.Registry().FindSim(tree->Tree().RootSimId());
        if (deepest != nullptr && deepest->dad.Sim(shot.frame.Registry()) != nullptr)
            tree->ShowSim(deepest->dad.simId);
    }
    // The kind is set once the root is chosen, then the chart is zoomed to fit the 900 by 640
    // window.
    tree->SetKind(kind);
    tree->ZoomToFit();
    return tree;
}

ShotRegistration hourglassShot("family-tree-hourglass", [](ShotContext& shot) -> wxWindow* {
    return KindShot(shot, ChartKind::Hourglass, false);
});

ShotRegistration dynastyShot("family-tree-dynasty", [](ShotContext& shot) -> wxWindow* {
    return KindShot(shot, ChartKind::Dynasty, false);
});

ShotRegistration fanShot("family-tree-fan", [](ShotContext& shot) -> wxWindow* {
    return KindShot(shot, ChartKind::Fan, true);
});

ShotRegistration setupShot("tree-setup", [](ShotContext& shot) -> wxWindow* {
    // The registry is sorted and indexed before the setup dialog is built on it.
    shot.frame.Registry().SortAndIndex();
    return new TreeSetupDialog(&shot.frame, shot.frame.Registry());
});
}  // namespace
