#pragma once
#include <cstdint>
#include <vector>

#include "editing/FriendPickerDialog.h"

/// The chemistry picker: the same columns; the right one lists chemistry
/// partners with their type, asked for when a partner is added. It too works
/// on a copy that the caller reads after OK.
class ChemistryPickerDialog : public FriendPickerDialog {
public:
    ChemistryPickerDialog(wxWindow* parent, SimRegistry& registry, const std::vector<ChemistryEntry>& start, Sim* sim);
    const std::vector<ChemistryEntry>& Entries() const { return chemistry_.Entries(); }

protected:
    wxString TitleText() const override;
    wxString SelectedHeading() const override;
    wxString HelpText() const override;
    bool KeepOwnFamily() const override { return true; }
    void AddSim(const Sim& member) override;
    void RemoveEntry(int32_t simId) override;
    void FillSelected() override;

private:
    ChemistrySelection chemistry_;
};
