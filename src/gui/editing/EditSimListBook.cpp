/*
 * Holds the four Edit Sim pages in a wxListbook with 32-pixel icons. The constructor loads every
 * page from the same Sim. It also wires the basic page's life-stage callback to the career and
 * love pages. Whenever the user leaves a page, the change handler copies the life stage from the
 * page being left.
 */
#include "editing/EditSimListBook.h"

#include <wx/imaglist.h>

#include "common/ArtProvider.h"
#include "common/FontScale.h"
#include "editing/EditBasicInfoPage.h"
#include "editing/EditCareerInfoPage.h"
#include "editing/EditFriendsPage.h"
#include "editing/EditMatchPage.h"

EditSimListBook::EditSimListBook(wxWindow* parent, SimRegistry& registry, const CareerList* careers, Sim* sim)
    : wxListbook(parent, wxID_ANY, wxDefaultPosition, FontScaled(parent, wxSize(450, 400)), wxLB_LEFT) {
    // Image indices 0 to 3 follow this name order and match the image argument of each AddPage
    // below.
    auto* images = new wxImageList(32, 32);
    for (const char* name : {"BASICEDIT", "CAREER", "FRIENDFACE", "HEARTRED"})
        images->Add(IconResource(name, wxSize(32, 32)));
    AssignImageList(images);

    basic_ = new EditBasicInfoPage(this, registry);
    career_ = new EditCareerInfoPage(this, careers);
    AddPage(basic_, _("Basic Info"), true, 0);
    friends_ = new EditFriendsPage(this, registry);
    love_ = new EditMatchPage(this, registry);
    AddPage(career_, _("Career"), false, 1);
    AddPage(friends_, _("Friends"), false, 2);
    AddPage(love_, _("Love"), false, 3);
    // Pages receive the same Sim pointer, which may be null.
    for (EditSimPage* page : Pages()) page->LoadFromSim(sim);
    // Changing Age on the basic page updates the other two pages at once, not only on a page
    // switch.
    basic_->OnLifeStageChanged([this](int stage) {
        career_->SetLifeStage(stage);
        love_->SetLifeStage(stage);
    });
    SetSelection(0);
    Bind(wxEVT_LISTBOOK_PAGE_CHANGING, &EditSimListBook::OnPageChanging, this);
}

std::vector<EditSimPage*> EditSimListBook::Pages() const {
    // This order (basic, career, friends, love) matches the page indices, which EditSimDialog uses
    // in SetSelection(i).
    return {basic_, career_, friends_, love_};
}

void EditSimListBook::OnPageChanging(wxBookCtrlEvent& event) {
    // For example, leaving Friends (2) or Love (3) copies nothing between basic and career, and
    // love takes career's stage.
    const int left = event.GetOldSelection();
    if (left == 0) career_->SetLifeStage(basic_->LifeStage());
    if (left == 1) basic_->SelectLifeStage(career_->LifeStage());
    // "Make Match" offers the statuses of the life stage the pages show.
    love_->SetLifeStage(left == 0 ? basic_->LifeStage() : career_->LifeStage());
    // Skip lets the page change go ahead.
    event.Skip();
}
