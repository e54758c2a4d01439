#include "editing/ChemistryPickerDialog.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>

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
    // The columns again, now that this picker's own rules apply.
    Populate();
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
