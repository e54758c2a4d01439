// The chemistry commands of the main window: the chemistry summary (id 5), chemistry
// matching (id 6) and the neighborhood matchmaker (id 8).
#include <algorithm>

#include <wx/display.h>

#include "app/CommandIds.h"
#include "app/ConfigStore.h"
#include "app/NestrelFrame.h"
#include "common/WxString.h"
#include "chemistry/ChemistryMatchingDialog.h"
#include "chemistry/MatchmakerDialog.h"
#include "chemistry/ChemistrySummaryDialog.h"
#include "common/MessageBox.h"

namespace {

/// A stored window size that fits the screen the window is on.
wxSize FitToDisplay(const wxSize& size, const wxWindow* window) {
    // GetFromWindow gives wxNOT_FOUND when the window lies on no display; the first display is
    // used then.
    const int index = wxDisplay::GetFromWindow(window);
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    // The size can only shrink here. A stored 1200 by 900 on a 1024 by 768 client area becomes
    // 1024 by 768, while smaller sizes pass unchanged.
    return wxSize(std::min(size.x, area.width), std::min(size.y, area.height));
}

}  // namespace

void NestrelFrame::BindChemistryCommands() {
    for (int id : {ID_CHEMISTRY, ID_CHEMISTRY_MATCHING, ID_MATCHMAKER})
        Bind(wxEVT_MENU, &NestrelFrame::OnChemistryCommand, this, id);
}

void NestrelFrame::OnChemistryCommand(wxCommandEvent& event) {
    switch (event.GetId()) {
        case ID_CHEMISTRY: {
            ChemistrySummaryDialog summary(this, registry_, wxSize(300, 300));
            summary.ShowModal();
            break;
        }
        case ID_CHEMISTRY_MATCHING: {
            bool changed = false;
            {
                // The step is opened before the dialog, so every change made in it becomes one
                // undo step, closed by Finish while the dialog still exists.
                HistoryStep step(&history_, ToStd(_("Chemistry Matching")));
                ChemistryMatchingDialog matching(this, registry_, wxSize(500, 400));
                matching.ShowModal();
                changed = matching.Changed();
                StepDone(step.Finish());
            }
            // Refreshed only after the block ends, so the dialog is gone and the step is recorded
            // before the lists are rebuilt.
            if (changed) RefreshFamilies();
            break;
        }
        case ID_MATCHMAKER:
            OpenMatchmaker();
            break;
        default:
            break;
    }
}

void NestrelFrame::OpenMatchmaker() {
    if (NeighborhoodIsEmpty()) {
        ShowNotice(_("Empty Neighborhood!"));
        return;
    }
    const wxSize size = FitToDisplay(ReadMatchmakerSize(), this);
    bool changed = false;
    wxSize reported;
    {
        HistoryStep step(&history_, ToStd(_("MatchMaker")));
        MatchmakerDialog matchmaker(this, registry_, &matchSettings_, size);
        matchmaker.ShowModal();
        changed = matchmaker.Changed();
        // The size is taken before the dialog is destroyed. It is written even when nothing
        // changed, so the window reopens at the size it was left at.
        reported = matchmaker.ReportedSize();
        StepDone(step.Finish());
    }
    WriteMatchmakerSize(reported);
    if (changed) RefreshFamilies();
}
