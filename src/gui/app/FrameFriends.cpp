// The display list's three views of the selected Sim (current friends, possible
// friends, chemistry Sims) and the likes/dislikes chart.
#include <wx/intl.h>
#include <wx/stattext.h>

#include "app/CommandIds.h"
#include "app/NestrelFrame.h"
#include "common/WxString.h"
#include "social/SignChartDialog.h"
#include "social/PossibleFriends.h"

// Records the mode so that RefreshDisplay can run the same view again after the lists change. The
// Show functions call this only after FillDisplay, so the mode changes only when a Sim was
// selected.
void NestrelFrame::ShowDisplayMode(DisplayMode mode) {
    displayMode_ = mode;
    displayLabel_->SetLabel(ToWx(DisplayModeLabel(mode)));
}

void NestrelFrame::ShowCurrentFriends() {
    Sim* sim = SelectedSim();
    // SelectedSim has already shown the user a notice when it returns null, so this returns
    // without a second message.
    if (sim == nullptr) return;
    FillDisplay(CurrentFriendIds(*sim), *sim, true);
    ShowDisplayMode(DisplayMode::CurrentFriends);
}

void NestrelFrame::ShowPossibleFriends() {
    Sim* sim = SelectedSim();
    if (sim == nullptr) return;
    // The status text is set before the possibly slow generation and set back to Ready afterwards.
    // It stays on the wait text only if generation never returns.
    ShowStatus(_("Generating friends, please wait..."));
    FillDisplay(PossibleFriends(registry_, *sim), *sim, false);
    ShowDisplayMode(DisplayMode::PossibleFriends);
    ShowStatus(_("Ready"));
}

void NestrelFrame::ShowChemistrySims() {
    Sim* sim = SelectedSim();
    if (sim == nullptr) return;
    // The fourth argument marks the rows as chemistry rows; allFriends is false here as it is for
    // possible friends.
    FillDisplay(ChemistrySimIds(*sim), *sim, false, true);
    ShowDisplayMode(DisplayMode::ChemistrySims);
}

void NestrelFrame::ShowLikesDislikesChart() {
    SignChartDialog chart(this);
    // Blocks until the chart is closed, and the dialog is destroyed when this scope ends.
    chart.ShowModal();
}

void NestrelFrame::OnShowFriendsCommand(wxCommandEvent& event) {
    // One handler serves all three view ids; any other id does nothing.
    switch (event.GetId()) {
        case ID_SHOW_FRIENDS:
            ShowCurrentFriends();
            break;
        case ID_POSSIBLE_FRIENDS:
            ShowPossibleFriends();
            break;
        case ID_CHEMISTRY_SIMS:
            ShowChemistrySims();
            break;
        default:
            break;
    }
}

void NestrelFrame::OnLikesChart(wxCommandEvent&) { ShowLikesDislikesChart(); }

void NestrelFrame::BindFriendsCommands() {
    // The menu item and the button of the same id do the same.
    for (const auto& type : {wxEVT_MENU, wxEVT_BUTTON})
        for (int id : {ID_SHOW_FRIENDS, ID_POSSIBLE_FRIENDS, ID_CHEMISTRY_SIMS})
            Bind(type, &NestrelFrame::OnShowFriendsCommand, this, id);
    // The chart is bound only as a menu command, with no button, unlike the three views above.
    Bind(wxEVT_MENU, &NestrelFrame::OnLikesChart, this, ID_LIKES_CHART);
}
