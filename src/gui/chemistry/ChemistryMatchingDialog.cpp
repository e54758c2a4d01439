/*
 * Builds the chemistry matching window: a life-stage radio box, option check boxes, and a report
 * list of proposed pairs. "Generate Results" passes the current options to GenerateMatchResults,
 * keeps the proposals in matchResults_, and fills the list through MatchRows, recording in
 * rowResults_ which proposal each row shows so that a selected row leads back to its proposal.
 * Accepting a row checks it with IsValidMatch, asks for confirmation in
 * ChemistryMatchConfirmDialog, applies it with AcceptMatchResult, sets changed_ and generates the
 * proposals again. The choices are read from the configuration store at the end of the constructor
 * and written back by the destructor.
 */
#include "chemistry/ChemistryMatchingDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/ConfigStore.h"
#include "chemistry/ChemistryMatchConfirmDialog.h"
#include "chemistry/ChemistryComparisonDialog.h"
#include "chemistry/ChemistrySummaryDialog.h"
#include "common/DialogKeys.h"
#include "common/FontScale.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "common/TypeAhead.h"
#include "kinship/Kinship.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"

namespace {
// The colour of a proposed pair who are close relatives.
wxColour RelativeColour() { return wxColour(192, 0, 0); }
// Window ids used within this dialog only. No handler is bound to the option check boxes, so
// changing an option has no effect until CurrentOptions reads the boxes, when results are
// generated or the window is destroyed.
enum { ID_AGE = 0, ID_DIFFERENT_AGES = 1, ID_TOWNIES = 2, ID_MATCHED_UP = 3, ID_MARRIED = 4, ID_RESULTS = 5,
       ID_GENERATE = 6, ID_SHOW_CHEMISTRY = 7, ID_ACCEPT = 8 };
}  // namespace

ChemistryMatchingDialog::ChemistryMatchingDialog(wxWindow* parent, SimRegistry& registry, const wxSize& size)
    : wxDialog(parent, wxID_ANY, _("Chemistry Matching"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      registry_(registry) {
    // The choices run Elder, Adult, Teen, so the selection index (0, 1 or 2) is the value
    // CurrentOptions stores as lifeStage; reordering them would change what a stored selection
    // means.
    wxArrayString ages;
    for (int32_t stage : {kLifeStageElder, kLifeStageAdult, kLifeStageTeen}) ages.Add(ToWx(LifeStageText(stage)));
    ageBox_ = new wxRadioBox(this, ID_AGE, _("1. &Select Age"), wxDefaultPosition, wxDefaultSize, ages, 1,
                             wxRA_SPECIFY_COLS);
    // Teen is selected at first; the stored choice replaces it at the end of the constructor.
    ageBox_->SetSelection(2);

    auto* optionsBox = new wxStaticBoxSizer(wxVERTICAL, this, _("2. Options for the match"));
    // The check boxes are children of the static box, as wxStaticBoxSizer expects of the controls
    // it holds.
    wxWindow* box = optionsBox->GetStaticBox();
    options_[0] = new wxCheckBox(box, ID_TOWNIES, _("&Include Townies"));
    options_[1] = new wxCheckBox(box, ID_DIFFERENT_AGES, _("&Allow different ages for match"));
    options_[2] = new wxCheckBox(box, ID_MATCHED_UP, _("Ma&tched up"));
    options_[3] = new wxCheckBox(box, ID_MARRIED, _("Married/&Going Steady"));
    optionsBox->Add(options_[0], 0, wxALL, 3);
    optionsBox->Add(options_[1], 0, wxALL, 3);
    optionsBox->Add(new wxStaticText(box, wxID_ANY, _("Include statuses:")), 0, wxALL, 3);
    optionsBox->Add(options_[2], 0, wxLEFT | wxALL, 3);
    optionsBox->Add(options_[3], 0, wxLEFT | wxALL, 3);
    leaveOutRelatives_ = new wxCheckBox(box, wxID_ANY, _("Leave out re&latives"));
    leaveOutRelatives_->SetToolTip(_("Propose no pairs of blood relatives up to first cousins"));
    bestPairs_ = new wxCheckBox(box, wxID_ANY, _("&Best pairs overall"));
    bestPairs_->SetToolTip(_("Make as many High pairs as possible, then as many Medium ones, "
                             "instead of letting each Sim in turn take its best partner"));
    optionsBox->Add(leaveOutRelatives_, 0, wxALL, 3);
    optionsBox->Add(bestPairs_, 0, wxALL, 3);

    auto* resultsBox = new wxStaticBoxSizer(wxVERTICAL, this, _("3. View Results"));
    wxWindow* rbox = resultsBox->GetStaticBox();
    auto* resultButtons = new wxBoxSizer(wxHORIZONTAL);
    resultButtons->Add(new wxButton(rbox, ID_GENERATE, _("Generate &Results")), 0, wxRIGHT, 8);
    resultButtons->Add(new wxButton(rbox, ID_ACCEPT, _("&Accept Match")));
    results_ = new wxListCtrl(rbox, ID_RESULTS, wxDefaultPosition, FontScaled(this, wxSize(270, 200)),
                              wxLC_REPORT | wxLC_SINGLE_SEL);
    AcceptTypeAheadAndExport(results_);
    results_->AppendColumn(_("Female"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 100));
    results_->AppendColumn(_("Male"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 100));
    results_->AppendColumn(_("Type"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 80));
    made_ = new wxStaticText(rbox, wxID_ANY, wxEmptyString);
    made_->SetForegroundColour(wxColour(0, 0, 255));
    resultsBox->Add(resultButtons, 0, wxALL, 4);
    resultsBox->Add(results_, 1, wxEXPAND | wxALL, 4);
    resultsBox->Add(made_, 0, wxEXPAND | wxALL, 4);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(ageBox_, 0, wxEXPAND | wxBOTTOM, 8);
    left->Add(optionsBox, 0, wxEXPAND | wxBOTTOM, 8);
    left->Add(new wxButton(this, ID_SHOW_CHEMISTRY, _("Show Che&mistry")), 0, wxALIGN_LEFT);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 0, wxEXPAND | wxALL, 8);
    top->Add(resultsBox, 1, wxEXPAND | wxALL, 8);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, 1, wxEXPAND);
    sizer->Add(new wxButton(this, wxID_CANCEL, _("&Close")), 0, wxALIGN_CENTER | wxBOTTOM, 8);
    // The sizer sets the least size the controls need; the size asked for is then scaled to the
    // font and used only where it is larger. For example, a fitted 520x380 with a scaled request
    // of 500x400 gives 520x400.
    SetSizerAndFit(sizer);
    UseStandardKeys(this);
    const wxSize wanted = FontScaled(this, size);
    SetSize(std::max(wanted.x, GetSize().x), std::max(wanted.y, GetSize().y));

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GenerateResults(); }, ID_GENERATE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AcceptMatch(); }, ID_ACCEPT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowChemistry(); }, ID_SHOW_CHEMISTRY);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { CompareSelected(); }, ID_RESULTS);

    // Restored after the layout, so the stored values replace the defaults given above.
    const ChemMatchOptions stored = ReadChemMatchOptions();
    ageBox_->SetSelection(stored.lifeStage);
    options_[0]->SetValue(stored.townies);
    options_[1]->SetValue(stored.differentAges);
    options_[2]->SetValue(stored.matchedUp);
    options_[3]->SetValue(stored.married);
    bestPairs_->SetValue(stored.bestPairs);
    leaveOutRelatives_->SetValue(stored.leaveOutRelatives);
}

// Runs however the dialog was closed, so the next opening starts with the choices shown now.
ChemistryMatchingDialog::~ChemistryMatchingDialog() { WriteChemMatchOptions(CurrentOptions()); }

ChemMatchOptions ChemistryMatchingDialog::CurrentOptions() const {
    ChemMatchOptions options;
    options.lifeStage = ageBox_->GetSelection();
    options.townies = options_[0]->GetValue();
    options.differentAges = options_[1]->GetValue();
    options.matchedUp = options_[2]->GetValue();
    options.married = options_[3]->GetValue();
    options.bestPairs = bestPairs_->GetValue();
    options.leaveOutRelatives = leaveOutRelatives_->GetValue();
    return options;
}

void ChemistryMatchingDialog::GenerateResults() {
    // Each run replaces all earlier proposals. The note of a match just made is cleared, and the
    // list and the row-to-proposal map are rebuilt together so that they stay the same length.
    matchResults_ = GenerateMatchResults(registry_, CurrentOptions());
    made_->SetLabel(wxEmptyString);
    results_->DeleteAllItems();
    rowResults_.clear();
    // The rows need not come in proposal order, so each row records the index of its proposal in
    // rowResults_.
    for (const MatchRow& row : MatchRows(registry_, matchResults_)) {
        const long item = results_->InsertItem(results_->GetItemCount(), ToWx(row.female));
        results_->SetItem(item, 1, ToWx(row.male));
        results_->SetItem(item, 2, ToWx(row.type));
        rowResults_.push_back(row.resultIndex);
        // A pair of relatives up to first cousins stands out in red.
        const MatchResult& result = matchResults_[row.resultIndex];
        // If either Sim can no longer be found, the row keeps the default colour instead of being
        // checked for kinship.
        const Sim* sim = registry_.FindSim(result.simId);
        const Sim* partner = registry_.FindSim(result.partnerId);
        if (sim != nullptr && partner != nullptr && AreCloseRelatives(registry_, *sim, *partner))
            results_->SetItemTextColour(item, RelativeColour());
    }
}

const MatchResult* ChemistryMatchingDialog::SelectedResult() const {
    // With single selection, the first selected item from the start (-1) is the only one; -1 comes
    // back when nothing is selected.
    const long row = results_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // A row with no entry in rowResults_ is treated as no selection.
    if (row < 0 || static_cast<size_t>(row) >= rowResults_.size()) return nullptr;
    // The pointer stays valid only until GenerateResults assigns matchResults_ again.
    return &matchResults_[rowResults_[static_cast<size_t>(row)]];
}

void ChemistryMatchingDialog::AcceptMatch() {
    const MatchResult* result = SelectedResult();
    if (result == nullptr) {
        ShowNotice(_("No item selected."), _(Caption::Message), this);
        return;
    }
    // A partner deleted since the results were made is no match either.
    if (!IsValidMatch(registry_, *result)) {
        ShowMessageBox(_("This is not a valid match."), _(Caption::Error), wxOK | wxICON_INFORMATION | wxCENTRE, this);
        return;
    }
    // The ids are copied because GenerateResults below replaces matchResults_, after which result
    // no longer points at valid data.
    const int32_t simId = result->simId, partnerId = result->partnerId;
    ChemistryMatchConfirmDialog confirm(this, registry_, simId, partnerId);
    // Any answer other than "Make Match" leaves the neighborhood and the list as they were.
    if (confirm.ShowModal() != wxID_OK) return;
    // If applying the match fails, changed_ stays false and the list is not generated again.
    if (!AcceptMatchResult(registry_, *result)) return;
    changed_ = true;
    // The two are matched up now: the proposals are made again so that none of the
    // rows still offers either of them as if they were free, and the window says
    // what was made.
    const Sim* sim = registry_.FindSim(simId);
    const Sim* partner = registry_.FindSim(partnerId);
    GenerateResults();
    if (sim != nullptr && partner != nullptr)
        made_->SetLabel(wxString::Format(_("%s and %s are now matched up."), ToWx(sim->ShownFullName()),
                                         ToWx(partner->ShownFullName())));
    // Long names wrap under the list rather than being cut off.
    made_->Wrap(results_->GetSize().x);
    // Layout gives the wrapped note the height its new lines need.
    Layout();
}

void ChemistryMatchingDialog::CompareSelected() {
    const MatchResult* result = SelectedResult();
    // Activating a row with nothing selected does nothing, without a notice.
    if (result == nullptr) return;
    ChemistryComparisonDialog compare(this, registry_, result->simId, result->partnerId);
    compare.ShowModal();
}

void ChemistryMatchingDialog::ShowChemistry() {
    // The summary scales this requested size to the font itself and grows it to fit its controls.
    ChemistrySummaryDialog summary(this, registry_, wxSize(300, 300));
    summary.ShowModal();
}
