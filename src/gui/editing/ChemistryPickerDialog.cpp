#include "editing/ChemistryPickerDialog.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>

#include "common/FontScale.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "model/Sim.h"
#include "model/Vocabulary.h"

namespace {
// Entries carry ids, never pointers: an id is resolved when the entry is used.
void* IdData(int32_t id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
}  // namespace

ChemistryPickerDialog::ChemistryPickerDialog(wxWindow* parent, SimRegistry& registry, const std::vector<ChemistryEntry>& start,
                                     Sim* sim)
    : FriendPickerDialog(parent, registry, {}, sim), chemistry_(registry, start) {
    // Room from the start for an ordinary name with the longest type, so the window
    // does not grow under the pointer at the first addition.
    wxString longestType;
    for (int i = 0; i < kChemistryTypeCount; ++i)
        if (ToWx(ChemistryTypeText(i)).length() > longestType.length()) longestType = ToWx(ChemistryTypeText(i));
    selected_->SetMinSize(
        wxSize(ListWidthForTexts(selected_, 130, {"Wilhelmina Wolfenbarger, " + longestType}), selected_->GetMinSize().y));
    // The columns again, now that this picker's own rules apply.
    Populate();
}

wxString ChemistryPickerDialog::SelectedHeading() const { return _("Selected Chemistry: "); }

wxString ChemistryPickerDialog::HelpText() const {
    return _("Double-click an item from the middle column to add to the Chemistry List.\n") +
           _("Double-click an item in the Chemistry List to remove.");
}

wxString ChemistryPickerDialog::TitleText() const {
    if (!sim_ || sim_->firstName.empty()) return _("Chemistry friends for new sim");
    return wxString::Format(_("Chemistry friends for %s"), ToWx(sim_->ShownFullName()));
}

void ChemistryPickerDialog::AddSim(const Sim& member) {
    if (chemistry_.Contains(member.id)) {
        ShowNotice(_("This Sim already exists in the list."));
        return;
    }
    wxArrayString types;
    for (int i = 0; i < kChemistryTypeCount; ++i) types.Add(ToWx(ChemistryTypeText(i)));
    wxSingleChoiceDialog ask(this, _("Please choose the type of chemistry."), _("Chemistry Type"), types);
    // The toolkit sizes the choice list for the message, which can be narrower than
    // "Crush or Love" in some languages: the whole longest type stays readable.
    const int wanted = ListWidthForTexts(&ask, 200, {types.begin(), types.end()}) + FontScaledWidth(&ask, 60);
    if (ask.GetSize().x < wanted) ask.SetSize(wxSize(wanted, ask.GetSize().y));
    if (ask.ShowModal() != wxID_OK) return;
    chemistry_.Add(member.id, ask.GetSelection());
    FillSelected();
}

void ChemistryPickerDialog::RemoveEntry(int32_t simId) { chemistry_.Remove(simId); }

void ChemistryPickerDialog::FillSelected() {
    selected_->Clear();
    const auto texts = chemistry_.Texts();
    for (size_t i = 0; i < texts.size(); ++i) selected_->Append(ToWx(texts[i]), IdData(chemistry_.Entries()[i].simId));
    // "Name, Crush or Love" is longer than the column was designed for.
    FitSelectedList();
}
