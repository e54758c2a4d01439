// Pictures of the neighborhood reports, on the example neighborhood.
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "ShotRegistry.h"
#include "app/NestrelFrame.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "reports/AspirationSummaryDialog.h"
#include "reports/NeighborhoodInfoDialog.h"
#include "reports/SimCardDialog.h"
#include "reports/SimGroupsDialog.h"
#include "reports/SimCard.h"
#include "reports/TextListDialog.h"
#include "reports/SimSearchDialog.h"
#include "reports/StatisticsWindow.h"
#include <wx/notebook.h>

namespace {

// The first Sim with friends, so that the card and the friend list show something.
Sim* SimWithFriends(NestrelFrame& frame) {
    // Families in stored order, then their members in order; the first member with a nonempty
    // friend list wins. With nobody having friends it returns nullptr, and the card and
    // friend-list shots then give no window.
    for (Family* family : frame.Registry().families)
        for (Sim* member : family->members)
            if (!member->friendIds.empty()) return member;
    return nullptr;
}

ShotRegistration cardShot("sim-information", [](ShotContext& shot) -> wxWindow* {
    Sim* sim = SimWithFriends(shot.frame);
    return sim ? new SimCardDialog(&shot.frame, shot.frame.Registry(), sim->id) : nullptr;
});

ShotRegistration friendsShot("sim-friends", [](ShotContext& shot) -> wxWindow* {
    Sim* sim = SimWithFriends(shot.frame);
    if (!sim) return nullptr;
    // The heading and names come from the Sim card helpers; the list allows one selection and
    // scrolls sideways.
    return new TextListDialog(&shot.frame, _("Sim Friends"), wxString::FromUTF8(SimFriendsHeading(*sim)),
                          SimFriendNames(shot.frame.Registry(), *sim), wxLB_SINGLE | wxLB_HSCROLL);
});

ShotRegistration searchShot("sim-search", [](ShotContext& shot) -> wxWindow* {
    // The search dialog is made even without such a Sim, and then opens with no search run.
    auto* dlg = new SimSearchDialog(&shot.frame, shot.frame, true);
    Sim* sim = SimWithFriends(shot.frame);
    if (sim) {
        // Types the Sim's first name, runs the search by first name and selects the first result.
        dlg->NameField()->SetValue(wxString::FromUTF8(sim->firstName));
        dlg->SearchByFirstName();
        dlg->Results()->SetSelection(0);
    }
    return dlg;
});

ShotRegistration groupsShot("sim-groups", [](ShotContext& shot) -> wxWindow* {
    return new SimGroupsDialog(&shot.frame, shot.frame);
});

ShotRegistration infoShot("neighborhood-information", [](ShotContext& shot) -> wxWindow* {
    return new NeighborhoodInfoDialog(&shot.frame, shot.frame.Registry());
});

ShotRegistration statisticsShot("statistics", [](ShotContext& shot) -> wxWindow* {
    auto* window = new StatisticsWindow(&shot.frame, shot.frame.Registry());
    // The careers: the chart with the most to say about the example neighborhood.
    const std::vector<StatChart>& charts = window->Stats().charts;
    // Every chart is checked and the book turns to the index of the one keyed "career", so chart
    // order must match page order; with no such chart the book stays where it opened, and with
    // several the last one wins.
    for (size_t i = 0; i < charts.size(); ++i)
        if (charts[i].key == "career") window->Book()->SetSelection(i);
    return window;
});

ShotRegistration aspirationsShot("aspirations", [](ShotContext& shot) -> wxWindow* {
    auto* dlg = new AspirationSummaryDialog(&shot.frame, shot.frame.Registry());
    // Row 2 is selected and the same index is listed, so the Sim list belongs to the highlighted
    // row.
    dlg->Summary()->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dlg->ListSims(2);
    return dlg;
});

}  // namespace
