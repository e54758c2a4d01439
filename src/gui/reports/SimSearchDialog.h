#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxStaticText;
class SimFinder;
class wxListBox;
class wxTextCtrl;
class NestrelFrame;

/// "Search For Sim": finds Sims across the neighborhood, as the player types any part
/// of the name, or (with "Whole first name only") by the whole first name when "Go" is
/// pressed. With its action buttons (the main window's search command) a found Sim's
/// card or family can be opened, and choosing a Sim (Enter, double-click) selects it
/// in the main window; without them (picking a Sim from another dialog) choosing ends
/// the dialog and the caller reads SelectedSimId(). Entries keep Sim ids; the dialog
/// changes nothing itself.
class SimSearchDialog : public wxDialog {
public:
    /// `frame` shows the Sim card and edits families; `parent` is the window the
    /// dialog sits on (the frame, or the dialog that wants a Sim picked).
    SimSearchDialog(wxWindow* parent, NestrelFrame& frame, bool withActions);
    ~SimSearchDialog() override;

    /// "Go": searches for the text of the name field; an empty field leaves the
    /// results as they are.
    void SearchByFirstName();
    /// The results for the text typed so far: every Sim whose name holds each word.
    void FindAsTyped();
    /// Enter or a double-click on a result: the Sim is chosen (see the class).
    void ChooseSelected();
    /// "Info..." or a double-click: the card of the selected Sim.
    void ShowSelectedInfo();
    /// "Family...": the family dialog for the selected Sim's family.
    void ShowSelectedFamily();

    /// The Sim of the selected entry; -1 when nothing, or the "nothing found" entry,
    /// is selected.
    int32_t SelectedSimId() const;

    wxTextCtrl* NameField() const { return nameField_; }
    wxCheckBox* WholeFirstName() const { return wholeFirstName_; }
    wxListBox* Results() const { return results_; }

private:
    NestrelFrame& frame_;
    bool withActions_;
    void Relabel();

    wxTextCtrl* nameField_ = nullptr;
    wxCheckBox* wholeFirstName_ = nullptr;
    wxStaticText* prompt_ = nullptr;
    std::unique_ptr<SimFinder> finder_;  // the names read once, when first needed
    wxListBox* results_ = nullptr;
    std::vector<int32_t> resultIds_;  // per entry, in the list's order
};
