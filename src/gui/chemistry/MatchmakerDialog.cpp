/*
 * Lets the user pair females with males of one age and give the pair a status, and shows the
 * existing pairs with a heart icon and, for close relatives, red text. lists_ builds the female,
 * male and pair lists from the settings; the dialog copies them into two RowListCtrls and an
 * IdListCtrl whose row i is lists_.Rows()[i]. The age buttons and option boxes write into
 * settings_ and refill everything through FillLists. Selecting a female or toggling the relatives
 * box rebuilds only the males. Add and Remove change lists_ and then redraw. Every handler depends
 * on settings_: when it is null, the constructor stops early, ShowModal refuses to open and the
 * handlers return at once.
 */
#include "chemistry/MatchmakerDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/imaglist.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "chemistry/ChemistryMatchingDialog.h"
#include "chemistry/ChemistryComparisonDialog.h"
#include "chemistry/ChemistrySummaryDialog.h"
#include "common/DialogKeys.h"
#include "common/ArtProvider.h"
#include "common/FontScale.h"
#include "common/MessageBox.h"
#include "app/ConfigStore.h"
#include "common/WxString.h"
#include "kinship/Kinship.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"
#include "social/MatchmakerSettings.h"

namespace {
// ID_TOWNIES, ID_ELDERS and ID_FILTER_MARRIED must stay consecutive and in the order of
// options_[0..2], because the binding loop below finds each box's id as ID_TOWNIES + which.
enum {
    ID_FEMALES = 0, ID_MALES = 1, ID_PAIRS = 2, ID_STATUS = 3, ID_ADD = 4, ID_REMOVE = 5, ID_MATCHING = 7,
    ID_SHOW_CHEMISTRY = 8, ID_COMPARE = 9, ID_CHILD = 10, ID_TEEN = 11, ID_ADULT = 12, ID_TOWNIES = 13,
    ID_ELDERS = 14, ID_FILTER_MARRIED = 15, ID_RELATIVES = 16
};
// The colour of a pair of close relatives, as in chemistry matching.
wxColour RelativeColour() { return wxColour(192, 0, 0); }
}  // namespace

MatchmakerDialog::MatchmakerDialog(wxWindow* parent, SimRegistry& registry, MatchmakerSettings* settings,
                                           const wxSize& size)
    : wxDialog(parent, wxID_ANY, _("Neighborhood Match"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMINIMIZE_BOX),
      registry_(registry), settings_(settings), lists_(registry), reportedSize_(size) {
    // The buttons run Child, Teen, Adult, which is life stage 3, 2, 1, as the bindings below and
    // AgeButton show.
    ageButtons_[0] = new wxRadioButton(this, ID_CHILD, _("Child"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    ageButtons_[1] = new wxRadioButton(this, ID_TEEN, _("Teen"));
    ageButtons_[2] = new wxRadioButton(this, ID_ADULT, _("Adult"));
    options_[0] = new wxCheckBox(this, ID_TOWNIES, _("Townies"));
    options_[1] = new wxCheckBox(this, ID_ELDERS, _("Elders"));
    options_[2] = new wxCheckBox(this, ID_FILTER_MARRIED, _("Filter Married/Going Steady"));
    leaveOutRelatives_ = new wxCheckBox(this, ID_RELATIVES, _("Leave out re&latives"));
    leaveOutRelatives_->SetToolTip(_("List no blood relatives up to first cousins of the female chosen; "
                                     "pairs of relatives are shown in red"));
    // The relatives choice is stored in the configuration store instead of in settings_, and it is
    // written back every time it is toggled.
    leaveOutRelatives_->SetValue(ReadConfigFlag(ConfigKey::MatchmakerLeaveOutRelatives));
    females_ = new RowListCtrl(this, ID_FEMALES, FontScaled(this, wxSize(120, 180)));
    males_ = new RowListCtrl(this, ID_MALES, FontScaled(this, wxSize(120, 180)));
    statusChoice_ = new wxComboBox(this, ID_STATUS, wxEmptyString, wxDefaultPosition,
                                   wxSize(FontScaledWidth(this, 100), -1), 0, nullptr, wxCB_DROPDOWN | wxCB_READONLY);
    pairs_ = new IdListCtrl(this, ID_PAIRS, FontScaled(this, wxSize(200, 180)));
    pairs_->AppendColumn(_("Female"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 120));
    pairs_->AppendColumn(_("Male"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 120));
    std::vector<wxString> statuses;
    // The status column is made wide enough for the longest of the three status texts.
    for (int32_t code : {kStatusMarried, kStatusCommitted, kStatusMatchedUp}) statuses.push_back(ToWx(StatusText(code)));
    pairs_->AppendColumn(_("Status"), wxLIST_FORMAT_LEFT, ColumnWidthForTexts(this, 80, statuses));
    // All three columns and a scroll bar fit without cutting a heading off.
    int columnsWidth = FontScaledWidth(this, 24);
    for (int column = 0; column < pairs_->GetColumnCount(); ++column) columnsWidth += pairs_->GetColumnWidth(column);
    pairs_->SetMinSize(wxSize(columnsWidth, FontScaledHeight(this, 180)));
    // Image 0 is the pink heart and image 1 the red one; ShowRows chooses 0 for a pair whose
    // PinkHeart() is true.
    auto* hearts = new wxImageList(16, 16, true, 2);
    hearts->Add(IconResource("HEARTPINK", wxSize(16, 16)));
    hearts->Add(IconResource("HEARTREDSMALL", wxSize(16, 16)));
    pairs_->AssignImageList(hearts, wxIMAGE_LIST_SMALL);
    // Text colour index 0 is red; ShowRows gives a row that index for a pair of close relatives
    // and -1, the default colour, otherwise.
    pairs_->SetTextColours({RelativeColour()});

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxStaticText(this, wxID_ANY, _("Select who to display: ")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    for (wxRadioButton* button : ageButtons_) top->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    top->Add(options_[0], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    top->Add(options_[1], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    top->Add(leaveOutRelatives_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    top->Add(new wxButton(this, ID_SHOW_CHEMISTRY, _("Show Chemistry...")), 0, wxRIGHT, 6);
    top->Add(new wxButton(this, ID_MATCHING, _("Chemistry &Matching...")));

    auto* femaleColumn = new wxBoxSizer(wxVERTICAL);
    femaleColumn->Add(new wxStaticText(this, wxID_ANY, _("Females:")));
    femaleColumn->Add(females_, 1, wxEXPAND);
    auto* maleColumn = new wxBoxSizer(wxVERTICAL);
    maleColumn->Add(new wxStaticText(this, wxID_ANY, _("Males:")));
    maleColumn->Add(males_, 1, wxEXPAND);
    auto* middle = new wxBoxSizer(wxVERTICAL);
    middle->Add(new wxStaticText(this, wxID_ANY, _("New Status: ")));
    middle->Add(statusChoice_, 0, wxBOTTOM, 8);
    middle->Add(new wxButton(this, ID_ADD, _("&Add >>")), 0, wxEXPAND | wxBOTTOM, 4);
    middle->Add(new wxButton(this, ID_REMOVE, _("<< &Remove")), 0, wxEXPAND | wxBOTTOM, 16);
    middle->Add(new wxButton(this, wxID_OK, _("&Close")), 0, wxEXPAND);
    auto* pairColumn = new wxBoxSizer(wxVERTICAL);
    auto* pairHeading = new wxBoxSizer(wxHORIZONTAL);
    pairHeading->Add(new wxStaticText(this, wxID_ANY, _("Matched Up:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    pairHeading->Add(options_[2], 0, wxALIGN_CENTER_VERTICAL);
    pairColumn->Add(pairHeading);
    pairColumn->Add(pairs_, 1, wxEXPAND);
    pairColumn->Add(new wxButton(this, ID_COMPARE, _("Compare Chem...")), 0, wxTOP, 4);

    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(femaleColumn, 1, wxEXPAND | wxRIGHT, 6);
    lists->Add(maleColumn, 1, wxEXPAND | wxRIGHT, 6);
    lists->Add(middle, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    lists->Add(pairColumn, 2, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, 0, wxALL, 8);
    sizer->Add(lists, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(sizer);
    UseStandardKeys(this);

    // Each button passes its life stage: Child 3, Teen 2, Adult 1.
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetCurrentAge(3); }, ID_CHILD);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetCurrentAge(2); }, ID_TEEN);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetCurrentAge(1); }, ID_ADULT);
    for (int which = 0; which < 3; ++which)
        Bind(wxEVT_CHECKBOX, [this, which](wxCommandEvent&) { OnOption(which); }, ID_TOWNIES + which);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        WriteConfigFlag(ConfigKey::MatchmakerLeaveOutRelatives, leaveOutRelatives_->GetValue());
        ShowMales();
    }, ID_RELATIVES);
    // The male list depends on the female selected, so it is rebuilt on each selection. Skip lets
    // any other handler of the event still run.
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        ShowMales();
        event.Skip();
    }, ID_FEMALES);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddPair(); }, ID_ADD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RemovePair(); }, ID_REMOVE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ComparePair(); }, ID_COMPARE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenChemistrySummary(); }, ID_SHOW_CHEMISTRY);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenChemistryMatching(); }, ID_MATCHING);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& e) { CompareRow(e.GetIndex()); }, ID_PAIRS);
    Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& e) { SortRows(e.GetColumn()); }, ID_PAIRS);
    // Binding wxID_OK replaces the dialog's default OK handling, so CloseWithSize records the size
    // and ends the modal loop.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseWithSize(); }, wxID_OK);

    // With no settings, the controls keep their defaults, nothing is filled, and ShowModal will
    // not open the window.
    if (settings_ == nullptr) return;
    options_[0]->SetValue(settings_->townieCheck);
    options_[1]->SetValue(settings_->elderCheck);
    options_[2]->SetValue(settings_->filterMarried);
    const int32_t age = settings_->currentAge;
    // A stored 2 or 3 checks Teen or Child; any other value checks Adult. SetCurrentAge then
    // receives the stored value itself.
    AgeButton(age == 2 || age == 3 ? age : 1)->SetValue(true);
    SetCurrentAge(age);
    // The stored size, but never smaller than the controls need.
    const wxSize least = GetMinSize();
    SetSize(std::max(size.x, least.x), std::max(size.y, least.y));
}

int MatchmakerDialog::ShowModal() {
    // Shows the notice over the parent, because this window is never shown.
    if (settings_ == nullptr) {
        ShowNotice(_("Error reading Matchmaker settings!"), _(Caption::Message), GetParent());
        return wxID_CANCEL;
    }
    return wxDialog::ShowModal();
}

void MatchmakerDialog::CloseWithSize() {
    // The size is recorded before the modal loop ends, so the caller can read it after ShowModal
    // returns.
    reportedSize_ = GetSize();
    if (IsModal()) EndModal(wxID_OK);
}

wxRadioButton* MatchmakerDialog::AgeButton(int32_t lifeStage) const {
    // Maps life stage 3 to Child and 2 to Teen; any other value, 1 included, maps to Adult.
    if (lifeStage == 3) return ageButtons_[0];
    if (lifeStage == 2) return ageButtons_[1];
    return ageButtons_[2];
}

void MatchmakerDialog::SetCurrentAge(int32_t lifeStage) {
    if (settings_ == nullptr) return;
    settings_->currentAge = lifeStage;
    FillLists();
    // The status choices depend on the age, and the combo box lists them in the order of
    // statusCodes_, so a combo index is also an index into statusCodes_.
    statusCodes_ = MatchmakerStatusChoices(lifeStage);
    statusChoice_->Clear();
    for (int32_t code : statusCodes_) statusChoice_->Append(ToWx(StatusText(code)));
    statusChoice_->SetSelection(0);
}

void MatchmakerDialog::OnOption(int which) {
    if (settings_ == nullptr) return;
    const bool value = options_[which]->GetValue();
    if (which == 0) settings_->townieCheck = value;
    if (which == 1) settings_->elderCheck = value;
    if (which == 2) settings_->filterMarried = value;
    // Elders are shown only beside Adults.
    if (which != 1 || settings_->currentAge == kLifeStageAdult) FillLists();
}

void MatchmakerDialog::FillLists() {
    if (settings_ == nullptr) return;
    // The lists are redrawn even when Fill fails, and the notice comes after, so the empty lists
    // are visible behind it.
    const bool filled = lists_.Fill(*settings_);
    ShowLists();
    ShowRows();
    if (!filled) ShowNotice(_("Empty Family List!"), _(Caption::Message), this);
}

void MatchmakerDialog::ShowLists() {
    std::vector<wxString> texts;
    std::vector<int32_t> ids;
    texts.reserve(lists_.Females().size());
    ids.reserve(lists_.Females().size());
    for (const SimEntry& entry : lists_.Females()) {
        texts.push_back(ToWx(entry.text));
        ids.push_back(entry.simId);
    }
    females_->SetRows(std::move(texts), std::move(ids));
    // Males are rebuilt every time the females are, because which males are shown depends on the
    // female selected.
    ShowMales();
}

void MatchmakerDialog::ShowMales() {
    // Only the chosen female's close relatives are left out: four generations of
    // parent links above each pair, whatever the neighborhood's size.
    const Sim* female = leaveOutRelatives_->GetValue() ? registry_.FindSim(females_->SelectedId()) : nullptr;
    std::vector<wxString> texts;
    std::vector<int32_t> ids;
    for (const SimEntry& entry : lists_.Males()) {
        // Males are looked up only while the filter is active; a male no longer found is kept in
        // the list.
        const Sim* male = female != nullptr ? registry_.FindSim(entry.simId) : nullptr;
        if (male != nullptr && AreCloseRelatives(registry_, *female, *male)) continue;
        texts.push_back(ToWx(entry.text));
        ids.push_back(entry.simId);
    }
    males_->SetRows(std::move(texts), std::move(ids));
}

bool MatchmakerDialog::PairOfRelatives(const PairRow& row) const {
    const Sim* female = registry_.FindSim(row.femaleId);
    const Sim* male = registry_.FindSim(row.maleId);
    // A pair with a Sim that can no longer be found counts as no relatives, so its row keeps the
    // default colour.
    return female != nullptr && male != nullptr && AreCloseRelatives(registry_, *female, *male);
}

void MatchmakerDialog::ShowRows() {
    // Row i shows lists_.Rows()[i]; a pair is known by its female, who is in one pair.
    const std::vector<PairRow>& rows = lists_.Rows();
    std::vector<IdListRow> shown;
    shown.reserve(rows.size());
    for (const PairRow& row : rows)
        shown.push_back({row.femaleId, {ToWx(row.female), ToWx(row.male), ToWx(StatusText(row.status))},
                         row.PinkHeart() ? 0 : 1, PairOfRelatives(row) ? 0 : -1});
    pairs_->SetRows(std::move(shown));
}

int MatchmakerDialog::RowImage(long row) const {
    const IdListRow* shown = pairs_->Row(row);
    // A row outside the list gives -1, no image.
    return shown != nullptr ? shown->image : -1;
}

void MatchmakerDialog::AddPair() {
    const int32_t femaleId = females_->SelectedId();
    const int32_t maleId = males_->SelectedId();
    // -1 is the id of no selection in either list.
    if (femaleId == -1 || maleId == -1) {
        ShowNotice(_("Please select one Female and one Male to be paired."), _(Caption::Message), this);
        return;
    }
    const int status = statusChoice_->GetSelection();
    // The index is checked against statusCodes_ as well as wxNOT_FOUND, so a selection beyond the
    // codes gives the notice and not an index out of range.
    if (status == wxNOT_FOUND || status >= static_cast<int>(statusCodes_.size())) {
        ShowNotice(_("Please select a status for the new pair."), _(Caption::Message), this);
        return;
    }
    if (!lists_.Pair(femaleId, maleId, statusCodes_[static_cast<size_t>(status)])) {
        ShowNotice(_("An error occurred."), _(Caption::Message), this);
        // After a failed pairing, everything is rebuilt from the settings so that what is shown
        // matches the stored state.
        FillLists();
        return;
    }
    // Both Sim lists and the pair rows are redrawn from lists_ after the change.
    ShowLists();
    ShowRows();
}

void MatchmakerDialog::RemovePair() {
    const long row = pairs_->SelectedRow();
    // The selected row is the index in lists_.Rows(), because ShowRows draws the rows in that
    // order.
    if (row < 0 || static_cast<size_t>(row) >= lists_.Rows().size()) return;
    lists_.Unpair(static_cast<size_t>(row));
    ShowLists();
    ShowRows();
}

void MatchmakerDialog::ComparePair() {
    // The button sits under the pair list: a pair chosen there is the pair compared.
    const long row = pairs_->SelectedRow();
    // A pair selected in the pair list comes before the two name lists.
    if (row >= 0) {
        CompareRow(row);
        return;
    }
    const int32_t femaleId = females_->SelectedId();
    const int32_t maleId = males_->SelectedId();
    if (femaleId == -1 || maleId == -1) {
        ShowNotice(_("Please select one Female and one Male to be compared."), _(Caption::Message), this);
        return;
    }
    // The ids come from lists that may have been filled before a Sim was removed, so both are
    // checked before the comparison opens.
    if (registry_.FindSim(femaleId) == nullptr || registry_.FindSim(maleId) == nullptr) {
        ShowNotice(_("An error occurred."), _(Caption::Message), this);
        return;
    }
    ChemistryComparisonDialog compare(this, registry_, femaleId, maleId);
    compare.ShowModal();
}

void MatchmakerDialog::CompareRow(long row) {
    // The row comes from the activation event or from ComparePair, and it is checked against
    // lists_.Rows() before use.
    if (row < 0 || static_cast<size_t>(row) >= lists_.Rows().size()) return;
    const PairRow& pair = lists_.Rows()[static_cast<size_t>(row)];
    ChemistryComparisonDialog compare(this, registry_, pair.femaleId, pair.maleId);
    compare.ShowModal();
}

void MatchmakerDialog::SortRows(int column) {
    // Sorting lists_ itself and redrawing keeps row i equal to lists_.Rows()[i], which RemovePair
    // and CompareRow rely on.
    lists_.SortRows(column);
    ShowRows();
}

void MatchmakerDialog::OpenChemistrySummary() {
    ChemistrySummaryDialog summary(this, registry_, wxSize(300, 300));
    summary.ShowModal();
}

void MatchmakerDialog::OpenChemistryMatching() {
    // The matching window scales this requested size to the font and grows it to fit its controls.
    ChemistryMatchingDialog matching(this, registry_, wxSize(500, 400));
    matching.ShowModal();
    // An accepted match changed who is single and who is paired.
    if (matching.Changed()) {
        // The lists are refilled because an accepted match changes who is single and who is
        // paired.
        chemistryChanged_ = true;
        FillLists();
    }
}
