#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <wx/dialog.h>

class wxComboBox;
class wxTextCtrl;
class RelationPathPanel;
class SimRegistry;

/// "Relationship": two Sim pickers that take a typed name (with type-ahead) or a
/// choice from the list, and what the second Sim is to the first in words, with
/// the nearest common ancestors. Swap trades the two; Copy puts the words on the
/// clipboard. Reads the neighborhood only.
class RelationshipDialog : public wxDialog {
public:
    /// `firstSimId` (when a Sim) starts in the first picker.
    RelationshipDialog(wxWindow* parent, const SimRegistry& registry, int32_t firstSimId);

    /// Shows the relation of the two Sims named in the pickers, or what is missing.
    void UpdateRelation();
    /// "S&wap": the two pickers trade their Sims.
    void Swap();
    /// "&Copy": the words shown, onto the clipboard. False when the clipboard
    /// could not be opened.
    bool CopyText();

    wxComboBox* FirstPicker() const { return first_; }
    wxComboBox* SecondPicker() const { return second_; }
    /// The words shown, one line each.
    wxString RelationText() const;
    /// The chart of the line of descent under the words.
    RelationPathPanel* PathPanel() const { return path_; }

private:
    const SimRegistry& registry_;
    wxComboBox* first_ = nullptr;
    wxComboBox* second_ = nullptr;
    wxTextCtrl* text_ = nullptr;
    RelationPathPanel* path_ = nullptr;
};
