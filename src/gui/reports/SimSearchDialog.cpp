/*
 * Finds Sims by name in two modes: as the user types, through a SimFinder made on first use and
 * capped at kMostResults, or by whole first name on Go or Enter, through SearchByFirstName. Each
 * search fills the list box and resultIds_ together, so row i of the list is Sim id resultIds_[i],
 * and SelectedSimId relies on that pairing. With withActions the dialog adds Info and Family
 * buttons and shows a chosen Sim in the frame's lists; choosing a found Sim ends a modal run with
 * wxID_OK.
 */
#include "reports/SimSearchDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/NestrelFrame.h"
#include "common/DialogKeys.h"
#include "common/FontScale.h"
#include "common/WxString.h"
#include "common/TypeAhead.h"
#include "model/Sim.h"
#include "reports/SimFinder.h"
#include "reports/SimSearch.h"

namespace {
// Window ids that the Bind calls below use to route each event to its control.
enum { ID_NAME = 2, ID_RESULTS = 3, ID_GO = 4, ID_INFO = 5, ID_FAMILY = 6, ID_WHOLE = 7 };
// Enough for any name a player looks for; a longer list helps nobody.
constexpr size_t kMostResults = 500;
}  // namespace

SimSearchDialog::SimSearchDialog(wxWindow* parent, NestrelFrame& frame, bool withActions)
    : wxDialog(parent, wxID_ANY, _("Search For Sim"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      frame_(frame), withActions_(withActions) {
    nameField_ = new wxTextCtrl(this, ID_NAME, wxEmptyString, wxDefaultPosition, FontScaled(this, wxSize(150, 25)),
                                wxTE_PROCESS_ENTER);
    // The results come in the order they are shown; the list does not sort them again.
    results_ = new wxListBox(this, ID_RESULTS, wxDefaultPosition, FontScaled(this, wxSize(180, 100)), 0, nullptr,
                             wxLB_SINGLE | wxLB_HSCROLL);
    AcceptTypeAhead(results_);

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(nameField_, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    nameRow->Add(new wxButton(this, ID_GO, _("Go")), 0, wxALIGN_CENTER_VERTICAL);

    auto* resultsRow = new wxBoxSizer(wxHORIZONTAL);
    resultsRow->Add(results_, 1, wxEXPAND);
    // The action buttons and their bindings exist only in this mode.
    if (withActions) {
        auto* actions = new wxBoxSizer(wxVERTICAL);
        actions->Add(new wxButton(this, ID_INFO, _("Info...")), 0, wxEXPAND | wxBOTTOM, 5);
        actions->Add(new wxButton(this, ID_FAMILY, _("Family...")), 0, wxEXPAND);
        resultsRow->Add(actions, 0, wxLEFT, 10);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowSelectedInfo(); }, ID_INFO);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowSelectedFamily(); }, ID_FAMILY);
    }

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    prompt_ = new wxStaticText(this, wxID_ANY, _("Enter any part of the name:"));
    wholeFirstName_ = new wxCheckBox(this, ID_WHOLE, _("Whole first name only"));
    sizer->Add(prompt_, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(nameRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(wholeFirstName_, 0, wxALL, 10);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("Results:")), 0, wxLEFT | wxRIGHT, 10);
    sizer->Add(resultsRow, 1, wxEXPAND | wxALL, 10);
    sizer->Add(new wxButton(this, wxID_OK, _("&Close")), 0, wxALIGN_CENTER | wxBOTTOM, 10);
    SetSizer(sizer);
    UseStandardKeys(this);
    sizer->SetSizeHints(this);
    const wxSize design = FontScaled(this, wxSize(300, 330));
    // Fitted to the content, then grown to the scaled 300 x 330 on each axis where it fell short.
    SetSize(wxSize(std::max(GetSize().x, design.x), std::max(GetSize().y, design.y)));

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (wholeFirstName_->GetValue()) SearchByFirstName();
        else FindAsTyped();
    }, ID_GO);
    // Each keystroke runs the search again in find-as-typed mode; in whole-first-name mode, typing
    // alone does nothing until Go or Enter.
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!wholeFirstName_->GetValue()) FindAsTyped();
    }, ID_NAME);
    // Enter searches by the whole first name in that mode; while finding as one types,
    // the results are there already and Enter chooses the one selected.
    Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        if (wholeFirstName_->GetValue()) SearchByFirstName();
        else ChooseSelected();
    }, ID_NAME);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        Relabel();
        // A mode change runs the search again in the new mode, on the text already typed.
        if (wholeFirstName_->GetValue()) SearchByFirstName();
        else FindAsTyped();
    }, ID_WHOLE);
    Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { ChooseSelected(); }, ID_RESULTS);
    nameField_->SetFocus();
}

void SimSearchDialog::SearchByFirstName() {
    const std::string text = ToStd(nameField_->GetValue());
    // An empty field keeps whatever results were shown before.
    if (text.empty()) return;
    results_->Clear();
    resultIds_.clear();
    // The leading :: calls the free function of the same name, not this member.
    const std::vector<SearchEntry> found = ::SearchByFirstName(frame_.Registry().families, text);
    wxArrayString texts;
    for (const SearchEntry& entry : found) {
        texts.Add(ToWx(entry.text));
        resultIds_.push_back(entry.simId);
    }
    if (!texts.empty()) results_->Append(texts);
}

SimSearchDialog::~SimSearchDialog() = default;

void SimSearchDialog::Relabel() {
    prompt_->SetLabel(wholeFirstName_->GetValue() ? _("Enter the first name:") : _("Enter any part of the name:"));
}

void SimSearchDialog::FindAsTyped() {
    // The finder is built once, on the first search as typed, and reused for later keystrokes.
    if (!finder_) finder_ = std::make_unique<SimFinder>(frame_.Registry());
    results_->Clear();
    resultIds_.clear();
    const std::vector<FoundSim> found = finder_->Find(ToStd(nameField_->GetValue()), kMostResults);
    wxArrayString texts;
    for (const FoundSim& sim : found) {
        // Each row reads as the full name, with the family and life stage in brackets.
        texts.Add(wxString::Format(_("%s (%s, %s)"), ToWx(sim.fullName), ToWx(sim.family), ToWx(sim.lifeStage)));
        resultIds_.push_back(sim.simId);
    }
    if (!texts.empty()) {
        results_->Append(texts);
        results_->SetSelection(0);  // Enter chooses the closest match
    }
}

void SimSearchDialog::ChooseSelected() {
    const int32_t simId = SelectedSimId();
    // When the registry has no Sim for the selected id, the dialog stays open.
    if (frame_.Registry().FindSim(simId) == nullptr) return;
    if (withActions_) frame_.ShowSimInLists(simId);
    // A modal run ends with wxID_OK; otherwise the code is only recorded.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

int32_t SimSearchDialog::SelectedSimId() const {
    const int row = results_->GetSelection();
    // Returns -1 when no row is selected or the row lies past resultIds_, so callers check the id
    // through FindSim.
    if (row == wxNOT_FOUND || row >= static_cast<int>(resultIds_.size())) return -1;
    return resultIds_[static_cast<size_t>(row)];
}

void SimSearchDialog::ShowSelectedInfo() {
    const int32_t simId = SelectedSimId();
    if (frame_.Registry().FindSim(simId) == nullptr) return;
    // Picking a Sim for another dialog, that dialog may be editing the family: the
    // card then offers no way into a family dialog of its own.
    frame_.ShowSimInfo(this, simId, withActions_);
}

void SimSearchDialog::ShowSelectedFamily() {
    // Opens the family editor for the selected Sim's family, passing the Sim's id with it; a Sim
    // without a family does nothing.
    const Sim* sim = frame_.Registry().FindSim(SelectedSimId());
    if (sim == nullptr || sim->family == nullptr) return;
    frame_.EditFamily(sim->family->id, sim->id);
}
