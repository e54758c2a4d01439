/*
 * Edits a household inside FamilyEditSession's working copy of the neighborhood. registry_ and
 * family_ refer to that copy, so renames, sub-dialogs and removals never touch the caller's
 * registry. rowIds_ maps list rows to Sim ids; FillMembers rebuilds it together with the list, and
 * RowSim resolves an id back to a Sim and checks that the Sim still belongs to the family. Accept
 * validates the name and member count with CheckFamilyOk and keeps session_.Finish's FamilyEdit
 * for the caller; Cancel just closes.
 */
#include "editing/FamilyDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "careers/Promotion.h"
#include "common/DialogKeys.h"
#include "common/FontScale.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "common/TypeAhead.h"
#include "editing/BasicInfoRules.h"
#include "editing/EditSimDialog.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "reports/TextListDialog.h"

namespace {
// Window ids that route the text, list and button events bound at the end of the constructor.
enum { ID_NAME = 0, ID_USE_NAME = 3, ID_NEW = 4, ID_REMOVE = 5, ID_PROMOTE = 6, ID_FRIENDS = 7, ID_MEMBERS = 8,
       ID_EDIT = 9 };
}

// The title is chosen against the caller's registry before the session exists. registry_ and
// family_ are then bound to the session's copies, which relies on session_ being declared before
// them.
FamilyDialog::FamilyDialog(wxWindow* parent, SimRegistry& registry, const CareerList* careers, Family& family,
                           int32_t preselectSimId)
    // A family not yet in the neighborhood is being added; one already there, edited.
    : wxDialog(parent, wxID_ANY, registry.families.FindById(family.id) == nullptr ? _("Add a Family") : _("Edit Family"),
               wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      session_(registry, family), registry_(session_.Work()), careers_(careers), family_(session_.WorkFamily()) {
    name_ = new wxTextCtrl(this, ID_NAME, ToWx(family_.name), wxDefaultPosition, FontScaled(this, wxSize(150, 25)));
    auto* useName = new wxCheckBox(this, ID_USE_NAME, _("Use Family Name for Last Name"));
    // Fixed checked and disabled: the option is shown but cannot be changed.
    useName->SetValue(true);
    useName->Disable();
    members_ = new wxListView(this, ID_MEMBERS, wxDefaultPosition, FontScaled(this, wxSize(280, 160)),
                              wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    AcceptTypeAheadAndExport(members_);
    // With a scale of 1, w is 280 / 3 = 93, which gives columns of 113, 63 and 133 pixels.
    const int w = FontScaledWidth(this, 280) / 3;
    members_->AppendColumn(_("Name"), wxLIST_FORMAT_LEFT, w + 20);
    members_->AppendColumn(_("Age"), wxLIST_FORMAT_LEFT, w - 30);
    members_->AppendColumn(_("Match"), wxLIST_FORMAT_LEFT, w + 40);
    // Shows 0 until RefreshFriendsLabel recounts below.
    friendsLabel_ = new wxStaticText(this, wxID_ANY, wxString::Format(_("Family Friends: %d"), 0));

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(this, wxID_ANY, _("Family (Household) Name: ")), 0, wxALIGN_CENTER_VERTICAL);
    nameRow->Add(name_, 1);
    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(new wxButton(this, ID_NEW, _("New")), 0, wxEXPAND | wxBOTTOM, 4);
    side->Add(new wxButton(this, ID_EDIT, _("Edit")), 0, wxEXPAND | wxBOTTOM, 4);
    side->Add(new wxButton(this, ID_REMOVE, _("Remove")), 0, wxEXPAND | wxBOTTOM, 4);
    side->Add(new wxButton(this, ID_PROMOTE, _("Promote")), 0, wxEXPAND);
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    listRow->Add(members_, 1, wxEXPAND | wxRIGHT, 8);
    listRow->Add(side);
    auto* friendsRow = new wxBoxSizer(wxHORIZONTAL);
    friendsRow->Add(friendsLabel_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    friendsRow->Add(new wxButton(this, ID_FRIENDS, _("Family Friends...")));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, _("&Ok")), 0, wxRIGHT, 20);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(nameRow, 0, wxEXPAND | wxALL, 8);
    sizer->Add(useName, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("Member List: ")), 0, wxLEFT | wxRIGHT | wxTOP, 8);
    sizer->Add(listRow, 1, wxEXPAND | wxALL, 8);
    sizer->Add(friendsRow, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(buttons, 0, wxALIGN_CENTER | wxALL, 10);
    SetSizerAndFit(sizer);
    UseStandardKeys(this);
    // IncTo only grows the fitted size, so the dialog is at least the scaled 530 by 420 but never
    // smaller than its contents.
    wxSize size = GetSize();
    size.IncTo(FontScaled(this, wxSize(530, 420)));
    SetSize(size);

    FillMembers();
    // The default selection is the top row. A preselectSimId of -1, or one not in the list, keeps
    // that default.
    long select = members_->GetItemCount() > 0 ? members_->GetTopItem() : -1;
    for (size_t i = 0; i < rowIds_.size(); ++i)
        if (preselectSimId >= 0 && rowIds_[i] == preselectSimId) select = static_cast<long>(i);
    if (select >= 0) {
        members_->Select(select);
        members_->Focus(select);
    }
    RefreshFriendsLabel();

    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { FollowTypedName(); }, ID_NAME);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { NewMember(); }, ID_NEW);
    // SelectedMember has already told the user when nothing usable is selected.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        long row = -1;
        if (SelectedMember(&row)) EditMember(row);
    }, ID_EDIT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveMember(); }, ID_REMOVE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PromoteMember(); }, ID_PROMOTE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowFamilyFriends(); }, ID_FRIENDS);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &FamilyDialog::OnActivated, this, ID_MEMBERS);
    Bind(wxEVT_BUTTON, &FamilyDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &FamilyDialog::OnCancel, this, wxID_CANCEL);
}

FamilyDialog::~FamilyDialog() = default;

// rowIds_[i] always holds the Sim id of list row i; both are cleared and refilled together.
void FamilyDialog::FillMembers() {
    members_->DeleteAllItems();
    rowIds_.clear();
    for (const MemberRow& row : FamilyMemberRows(registry_, family_)) {
        const long at = members_->InsertItem(members_->GetItemCount(), ToWx(row.name));
        members_->SetItem(at, 1, ToWx(row.age));
        members_->SetItem(at, 2, ToWx(row.match));
        rowIds_.push_back(row.simId);
    }
}

// Blank text, an unchanged name, or text that CheckFamilyNameText rejects leaves the copy as it
// is. Otherwise the family is renamed in the working copy as the user types.
void FamilyDialog::FollowTypedName() {
    // The pickers and Make Match opened from here list the family by the name
    // being typed, and its new members by their full names. OK still checks it.
    const std::string name = TrimBlanks(ToStd(name_->GetValue()));
    if (name.empty() || name == family_.name || !CheckFamilyNameText(name).empty()) return;
    registry_.RenameFamily(family_, name);
    const long selected = members_->GetFirstSelected();
    FillMembers();
    // The same row index is selected again if it still exists after the refill.
    if (selected >= 0 && selected < members_->GetItemCount()) {
        members_->Select(selected);
        members_->Focus(selected);
    }
}

// Recounts on the working copy before showing, so the label follows members added, edited or
// removed.
void FamilyDialog::RefreshFriendsLabel() {
    family_.RecountFriends(registry_);
    friendsLabel_->SetLabel(wxString::Format(_("Family Friends: %d"), family_.friendCount));
    Layout();
}

// Returns nullptr for a row out of range, or for a Sim that is missing or no longer in this
// family.
Sim* FamilyDialog::RowSim(long row) const {
    if (row < 0 || row >= static_cast<long>(rowIds_.size())) return nullptr;
    const int32_t id = rowIds_[static_cast<size_t>(row)];
    Sim* sim = registry_.FindSim(id);
    return (sim && sim->family == &family_) ? sim : nullptr;
}

// rowOut is written even when the row's Sim cannot be resolved, and the caller still gets nullptr.
Sim* FamilyDialog::SelectedMember(long* rowOut) {
    const long row = members_->GetFirstSelected();
    if (row < 0) {
        ShowNotice(_("Please select a family member."));
        return nullptr;
    }
    Sim* sim = RowSim(row);
    if (!sim) ShowNotice(_("Invalid Item!"));
    if (rowOut) *rowOut = row;
    return sim;
}

// The blank member stays owned here while the Edit Sim dialog runs, and is handed to the session
// only on OK.
void FamilyDialog::NewMember() {
    std::unique_ptr<Sim> sim = session_.MakeBlankMember();
    EditSimDialog dlg(this, registry_, careers_, sim.get());
    if (dlg.ShowModal() != wxID_OK) {
        // The id stays used; links made inside the dialog go with the Sim.
        session_.DiscardBlank(std::move(sim));
        return;
    }
    // The Edit Sim dialog refused a first name the family has, so this joins.
    if (!session_.AddMember(std::move(sim))) {
        ShowNotice(_("This Sim already exists in the family. Please specify a new name."));
        return;
    }
    FillMembers();
    // Selects the last row after the refill.
    members_->Select(members_->GetItemCount() - 1);
    RefreshFriendsLabel();
}

// The list is refilled whatever ShowModal returns, because OK in the Edit Sim dialog has already
// written into the working copy.
void FamilyDialog::EditMember(long row) {
    Sim* sim = RowSim(row);
    if (!sim) {
        ShowNotice(_("Invalid Item!"));
        return;
    }
    EditSimDialog dlg(this, registry_, careers_, sim);
    dlg.ShowModal();
    FillMembers();
    if (row < members_->GetItemCount()) {
        members_->Select(row);
        members_->Focus(row);
    }
    RefreshFriendsLabel();
}

// The user is asked to confirm before the sole-member check, so that check runs only after a yes.
void FamilyDialog::RemoveMember() {
    long row = -1;
    Sim* sim = SelectedMember(&row);
    if (!sim) return;
    const wxString question = wxString::Format(
        _("Are you sure you want to delete %s? This operation cannot be undone."), ToWx(sim->ShownFullName()));
    if (!AskDestructiveQuestion(question, wxGetTranslation(Caption::Delete), this)) return;
    // The count is of list rows, so a family with one row is never left empty from here.
    if (members_->GetItemCount() <= 1) {
        ShowNotice(wxString::Format(_("%s is the only family member! If you would like to delete the whole family,"),
                                    ToWx(sim->ShownFullName())) +
                   _(" please close the New Family Dialog and delete the last family member from the main menu."));
        return;
    }
    // The family stays even when this was its last member: the dialog still
    // edits it and new members may join it.
    session_.RemoveMember(*sim);
    FillMembers();
    RefreshFriendsLabel();
}

// Promotion changes the Sim in the working copy directly; the member list is not refilled
// afterwards.
void FamilyDialog::PromoteMember() {
    Sim* sim = SelectedMember();
    if (!sim) return;
    MessageBoxPrompter prompter(this);
    PromoteSim(*sim, prompter);
}

void FamilyDialog::ShowFamilyFriends() {
    // The family friends as the last recount left them.
    TextListDialog list(this, _("Family Friends"), wxString::Format(_("%s family friends:"), ToWx(family_.name)),
                    FamilyFriendNames(registry_, family_), wxLB_SINGLE | wxLB_SORT | wxLB_HSCROLL);
    list.ShowModal();
}

// Activating a row (double-click or Enter) edits it, just like the Edit button.
void FamilyDialog::OnActivated(wxListEvent& event) { EditMember(event.GetIndex()); }

void FamilyDialog::OnOk(wxCommandEvent&) {
    if (Accept()) EndModal(wxID_OK);
}

// After Finish, the field shows name through ChangeValue. ChangeValue sends no wxEVT_TEXT, so
// FollowTypedName does not run again.
bool FamilyDialog::Accept() {
    std::string name = ToStd(name_->GetValue());
    const std::string problem = CheckFamilyOk(registry_, family_, name, members_->GetItemCount());
    if (!problem.empty()) {
        ShowNotice(ToWx(problem));
        return false;
    }
    edit_ = session_.Finish(name);
    name_->ChangeValue(ToWx(name));
    return true;
}

// Nothing is copied back, so the caller's registry stays as it was before the dialog opened.
void FamilyDialog::OnCancel(wxCommandEvent&) {
    // The working copy goes with the dialog; the neighborhood was never touched.
    EndModal(wxID_CANCEL);
}
