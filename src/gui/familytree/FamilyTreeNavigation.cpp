// The family tree window's ways about a chart: the selection and the arrow keys, Enter,
// Back, Forward and Home through the roots shown, finding a name, and what the status bar
// says of the Sim under the mouse or selected.
#include <wx/statusbr.h>
#include <wx/textdlg.h>

#include "common/MessageBox.h"
#include "common/WxString.h"
#include "familytree/FamilyTreeWindow.h"
#include "familytree/TreeCanvas.h"
#include "kinship/Kinship.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"

// BoxOfSim is negative when the Sim has no box in the current layout, such as a deleted or
// folded-away Sim; the selection then stays as it was. The canvas scrolls only when the box is out
// of view, and Refresh(false) redraws without erasing the background first.
void FamilyTreeWindow::SelectSim(int32_t simId) {
    const int box = BoxOfSim(layout_, simId);
    if (box < 0) return;
    selectedSim_ = simId;
    canvas_->ScrollToBoxIfHidden(box);
    ShowStatus(simId);
    canvas_->Refresh(false);
}

void FamilyTreeWindow::MoveSelection(ChartDirection direction) {
    int from = BoxOfSim(layout_, selectedSim_);
    // With nothing selected, or a selection that is no longer in the layout, the move starts from
    // the root's box. An empty layout has no root box, so the key does nothing.
    if (from < 0) from = layout_.rootBox;
    if (from < 0) return;
    // Typed-in parents are passed over: they cannot be shown or made the root.
    int to = NeighbourBox(layout_, from, direction);
    // Boxes with simId -1 are typed-in parents. The guard limits the skipping to eight more steps,
    // so a run of them can never loop without end. If the last step still lands on one, the
    // selection does not move.
    for (int guard = 0; to >= 0 && layout_.boxes[static_cast<size_t>(to)].simId == -1 && guard < 8; ++guard)
        to = NeighbourBox(layout_, to, direction);
    if (to >= 0 && layout_.boxes[static_cast<size_t>(to)].simId != -1)
        SelectSim(layout_.boxes[static_cast<size_t>(to)].simId);
}

void FamilyTreeWindow::RootSelected() {
    // Enter on the root, or with nothing selected, changes nothing.
    if (selectedSim_ != -1 && selectedSim_ != tree_.RootSimId()) ShowSim(selectedSim_);
}

void FamilyTreeWindow::ShowRoot(int32_t simId) {
    // The flag stops ShowSim from noting this root in the history again. SyncTools runs afterwards
    // as well because ShowSim returns early when the root does not change, and the Back and
    // Forward buttons must still follow the history's new position.
    walkingHistory_ = true;
    ShowSim(simId);
    walkingHistory_ = false;
    SyncTools();
}

// Sims deleted since they were shown are passed over, and dropped from the history.
void FamilyTreeWindow::GoBack() {
    // After a deleted Sim is forgotten, the loop takes the history's current entry rather than
    // stepping back again. It stops at -1 or at a Sim that still exists.
    int32_t id = history_.Back();
    while (id != -1 && registry_.FindSim(id) == nullptr) {
        history_.Forget(id);
        id = history_.Current();
    }
    if (id != -1) ShowRoot(id);
    // SyncTools runs even when nothing is shown, so that Back and Forward reflect the entries just
    // dropped.
    SyncTools();
}

void FamilyTreeWindow::GoForward() {
    int32_t id = history_.Forward();
    while (id != -1 && registry_.FindSim(id) == nullptr) {
        history_.Forget(id);
        id = history_.Forward();
    }
    if (id != -1) ShowRoot(id);
    SyncTools();
}

void FamilyTreeWindow::GoHome() {
    // selectedSim is an optional callback, and calling an empty std::function would throw, so it
    // is tested first. Home goes through ShowSim and is therefore noted in the history.
    const int32_t id = context_.selectedSim ? context_.selectedSim() : -1;
    if (id != -1 && registry_.FindSim(id) != nullptr) ShowSim(id);
}

void FamilyTreeWindow::FindAsked() {
    // With no chart there is nothing to search, so no dialog opens. The dialog starts with the
    // last text asked for, and Cancel keeps that text.
    if (layout_.Empty()) return;
    wxTextEntryDialog ask(this, _("Find a name in the chart:"), _("Find"), lastFind_);
    if (ask.ShowModal() != wxID_OK) return;
    lastFind_ = ask.GetValue();
    if (!FindName(ToStd(lastFind_)))
        ShowNotice(wxString::Format(_("No name in the chart holds \"%s\"."), lastFind_),
                   wxGetTranslation(Caption::Message), this);
}

bool FamilyTreeWindow::FindName(const std::string& text) {
    // The selected box is passed as the place the search starts from. With nothing selected, -1 is
    // passed.
    const int box = FindBox(layout_, text, BoxOfSim(layout_, selectedSim_));
    if (box < 0) return false;
    const ChartBox& found = layout_.boxes[static_cast<size_t>(box)];
    // A typed-in parent (simId -1) cannot be selected, so the view only scrolls to it.
    if (found.simId != -1) {
        SelectSim(found.simId);
    } else {
        canvas_->ScrollToBox(box);
        canvas_->Refresh(false);
    }
    return true;
}

std::string FamilyTreeWindow::RelationText(int32_t simId) const {
    const Sim* sim = registry_.FindSim(simId);
    const Sim* root = tree_.SimOf(registry_, tree_.RootIndex());
    // The text is empty when either Sim is missing, which clears the status bar.
    if (sim == nullptr || root == nullptr) return {};
    const std::string name = sim->ShownFullName();
    if (sim == root) return ToStd(wxString::Format(_("%s: the Sim the chart is about"), ToWx(name)));
    const std::vector<Relation> relations = FindRelations(registry_, *root, *sim);
    if (relations.empty()) return ToStd(wxString::Format(_("%s: not related to %s"), ToWx(name), ToWx(root->ShownFullName())));
    std::string terms;
    for (const Relation& relation : relations) {
        // Any term already found in the text, even as part of a longer term, is left out. For
        // example, two relations both called "cousin" give "cousin" once.
        if (terms.find(relation.term) != std::string::npos) continue;
        if (!terms.empty()) terms += ", ";
        terms += relation.term;
    }
    return ToStd(wxString::Format(_("%s: %s of %s"), ToWx(name), ToWx(terms), ToWx(root->ShownFullName())));
}

void FamilyTreeWindow::ShowStatus(int32_t simId) {
    // A window without a status bar shows nothing.
    if (GetStatusBar() == nullptr) return;
    SetStatusText(ToWx(RelationText(simId)));
}

void FamilyTreeWindow::HoverAt(const wxPoint& canvasPoint) {
    const int32_t id = SimAt(canvasPoint);
    // Over empty space or a typed-in parent, the status bar falls back to the selected Sim. With
    // no selection the text is empty.
    ShowStatus(id != -1 ? id : selectedSim_);
}

bool FamilyTreeWindow::KeyDown(int keyCode, bool alt, bool control) {
    // Control keys are left to the caller, so Ctrl+F and the zoom keys reach the accelerators. Alt
    // changes only Left and Right, which then walk the history.
    if (control) return false;
    switch (keyCode) {
        case WXK_LEFT: alt ? GoBack() : MoveSelection(ChartDirection::Left); return true;
        case WXK_RIGHT: alt ? GoForward() : MoveSelection(ChartDirection::Right); return true;
        case WXK_UP: MoveSelection(ChartDirection::Up); return true;
        case WXK_DOWN: MoveSelection(ChartDirection::Down); return true;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER: RootSelected(); return true;
        case WXK_BACK: GoBack(); return true;
        case WXK_HOME: GoHome(); return true;
        default: return false;
    }
}
