/*
 * Shows the "Career Information" dialog: a list box of careers and, for the selected career, two
 * report lists of its main and part-time levels. FillCareers stores the careers from SortedCareers
 * in shown_, whose indices match the list box entries, then selects the first and calls
 * ShowCareer. ShowCareer maps the selection back through shown_, fills both level lists from
 * CareerLevelRows and gives them shared column widths. ShowModal refuses to open when the table is
 * null or empty, and the two skill buttons open their dialogs with this one as parent.
 */
#include "careers/CareerInfoDialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "careers/CareerList.h"
#include "careers/CareerSkillsDialog.h"
#include "careers/CareerTables.h"
#include "careers/FindCareerDialog.h"
#include "common/DialogKeys.h"
#include "common/FontScale.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "common/TypeAhead.h"
#include "base/Translate.h"

namespace {
enum { ID_CAREERS = 5, ID_LEVELS = 6, ID_PART_TIME = 7, ID_MATCH = 8, ID_SKILLS = 9 };

// Builds one of the two five-column level lists. Each column takes its scaled design width, or its
// translated heading plus 14 scaled pixels when that is wider: a "#Friends" heading of 60 pixels
// needs 74, which beats a 50-pixel design width at normal scale.
wxListCtrl* LevelList(wxWindow* parent, int id, const wxSize& design) {
    auto* list = new wxListCtrl(parent, id, wxDefaultPosition, FontScaled(parent, design),
                                wxLC_REPORT | wxLC_HRULES | wxLC_VRULES);
    AcceptTypeAheadAndExport(list);
    // N_ only marks the titles for translation; wxGetTranslation below translates them when the
    // columns are made.
    const std::pair<const char*, int> columns[] = {{N_("Level"), 40}, {N_("Position"), 90}, {N_("#Friends"), 50},
                                                   {N_("Hours"), 50}, {N_("Salary"), 50}};
    int col = 0;
    for (const auto& [title, width] : columns) {
        const wxString text = wxGetTranslation(title);
        // A heading wider than its design width widens the column.
        const int needed = parent->GetTextExtent(text).x + FontScaledWidth(parent, 14);
        list->InsertColumn(col++, text, wxLIST_FORMAT_LEFT, std::max(FontScaledWidth(parent, width), needed));
    }
    return list;
}

// Clears the list and appends one item per row, with cells in the same order as the headings
// LevelList made.
void FillLevels(wxListCtrl* list, const std::vector<CareerLevelRow>& rows) {
    list->DeleteAllItems();
    for (const CareerLevelRow& row : rows) {
        const long item = list->InsertItem(list->GetItemCount(), ToWx(row.level));
        list->SetItem(item, 1, ToWx(row.position));
        list->SetItem(item, 2, ToWx(row.friends));
        list->SetItem(item, 3, ToWx(row.hours));
        list->SetItem(item, 4, ToWx(row.salary));
    }
}

// Widens a column to its widest cell, never below its current width.
void WidenColumn(wxListCtrl* list, int column) {
    // Starting from the current width keeps the width the heading needed when every cell is
    // narrower.
    int widest = list->GetColumnWidth(column);
    for (long r = 0; r < list->GetItemCount(); ++r)
        widest = std::max(widest, list->GetTextExtent(list->GetItemText(r, column)).x + FontScaledWidth(list, 14));
    list->SetColumnWidth(column, widest);
}
}  // namespace

CareerInfoDialog::CareerInfoDialog(wxWindow* parent, const CareerList* careers)
    : wxDialog(parent, wxID_ANY, _("Career Information"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      careers_(careers) {
    // The careers come in the order they are shown; the list does not sort them again.
    careerBox_ = new wxListBox(this, ID_CAREERS, wxDefaultPosition, FontScaled(this, wxSize(100, 200)), 0, nullptr,
                               wxLB_SINGLE | wxLB_HSCROLL);
    AcceptTypeAhead(careerBox_);
    careerName_ = new wxStaticText(this, wxID_ANY, _("Career Name: "));
    levels_ = LevelList(this, ID_LEVELS, wxSize(300, 175));
    partTime_ = LevelList(this, ID_PART_TIME, wxSize(300, 80));

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, _("Choose a Career:")), 0, wxBOTTOM, 5);
    left->Add(careerBox_, 1, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(careerName_, 0, wxBOTTOM, 5);
    right->Add(levels_, 3, wxEXPAND | wxBOTTOM, 5);
    right->Add(partTime_, 1, wxEXPAND);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 0, wxEXPAND | wxRIGHT, 10);
    columns->Add(right, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_MATCH, _("&Match Skills")), 0, wxRIGHT, 10);
    buttons->Add(new wxButton(this, ID_SKILLS, _("&Show Skills")), 0, wxRIGHT, 10);
    buttons->Add(new wxButton(this, wxID_OK, _("&Ok")));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(columns, 1, wxEXPAND | wxALL, 10);
    sizer->Add(buttons, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    // No fit here; ShowCareer sets the size hints once the level lists hold their widest text.
    SetSizer(sizer);
    UseStandardKeys(this);

    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowCareer(); }, ID_CAREERS);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MatchSkills(); }, ID_MATCH);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowCareerSkills(); }, ID_SKILLS);
    // The list is filled here and again on each ShowModal, so it shows the first career every time
    // it opens.
    FillCareers();
}

void CareerInfoDialog::FillCareers() {
    careerBox_->Clear();
    // shown_ is cleared together with the box so its indices never point past the entries.
    shown_.clear();
    if (careers_ == nullptr) return;
    shown_ = SortedCareers(*careers_);
    wxArrayString names;
    int widest = 0;
    for (const CareerDefinition* career : shown_) {
        names.Add(ToWx(career->name));
        widest = std::max(widest, careerBox_->GetTextExtent(names.Last()).x);
    }
    // With no careers, nothing is selected and ShowCareer is not called, so the level lists stay
    // as they were.
    if (names.empty()) return;
    careerBox_->Append(names);
    // The box is at least 100 scaled pixels wide, or the widest name plus 30: a 120-pixel name
    // gives 150.
    careerBox_->SetMinSize(wxSize(std::max(FontScaledWidth(this, 100), widest + FontScaledWidth(this, 30)),
                                  FontScaledHeight(this, 200)));
    careerBox_->SetSelection(0);
    ShowCareer();
}

void CareerInfoDialog::ShowCareer() {
    const int selected = careerBox_->GetSelection();
    // Guards against no selection and against a selection past the end of shown_.
    if (selected == wxNOT_FOUND || selected >= static_cast<int>(shown_.size())) return;
    const CareerDefinition* career = shown_[static_cast<size_t>(selected)];
    if (career == nullptr) return;
    careerName_->SetLabel(wxString::Format(_("Career Name: %s"), ToWx(career->name)));
    const CareerLevels rows = CareerLevelRows(*career);
    FillLevels(levels_, rows.main);
    FillLevels(partTime_, rows.partTime);
    // Both lists keep the same column widths, each wide enough for its widest cell,
    // and show every column without scrolling sideways.
    int width = 0;
    // Both lists come from LevelList and so have the same five columns; the loop counts those of
    // levels_.
    for (int c = 0; c < levels_->GetColumnCount(); ++c) {
        WidenColumn(levels_, c);
        WidenColumn(partTime_, c);
        // Each list is first widened for its own cells, then both take the larger width: 60 in the
        // main list and 75 in the part-time list gives 75 for both.
        const int both = std::max(levels_->GetColumnWidth(c), partTime_->GetColumnWidth(c));
        levels_->SetColumnWidth(c, both);
        partTime_->SetColumnWidth(c, both);
        width += both;
    }
    // The sum of the columns plus 24 scaled pixels for a scroll bar, but never less than 300
    // scaled pixels.
    const int listWidth = std::max(FontScaledWidth(this, 300), width + FontScaledWidth(this, 24));
    levels_->SetMinSize(wxSize(listWidth, FontScaledHeight(this, 175)));
    partTime_->SetMinSize(wxSize(listWidth, FontScaledHeight(this, 80)));
    Layout();
    GetSizer()->SetSizeHints(this);
}

int CareerInfoDialog::ShowModal() {
    // Returns wxID_CANCEL without ever showing the dialog, after the notice.
    if (careers_ == nullptr || careers_->IsEmpty()) {
        ShowNotice(_("No career information available!"));
        return wxID_CANCEL;
    }
    FillCareers();
    return wxDialog::ShowModal();
}

void CareerInfoDialog::ShowCareerSkills() {
    if (careers_ == nullptr) return;
    CareerSkillsDialog dlg(this, *careers_);
    dlg.ShowModal();
}

void CareerInfoDialog::MatchSkills() {
    // careers_ is passed on even when null; this dialog is the parent, so the finder's "&Show
    // Skills" can call back into ShowCareerSkills.
    FindCareerDialog dlg(this, careers_);
    dlg.ShowModal();
}
