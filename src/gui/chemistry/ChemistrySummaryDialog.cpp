/*
 * Shows the Sims of one life stage in a list whose rows are drawn on demand; selecting one shows
 * its partner in the match label and its chemistry rows in the report list. A change of the radio
 * box refills the Sim list through FillSimsOfAge, which also clears the chemistry list and the
 * match label, so nothing shown belongs to a Sim of another stage. "Write to File" asks for a file
 * name and writes the report of the stage selected in the radio box. The radio box lists Elder,
 * Adult, Teen, so its selection index is passed directly as the life stage.
 */
#include "chemistry/ChemistrySummaryDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "base/FileIO.h"
#include "chemistry/ChemistrySummary.h"
#include "common/DialogKeys.h"
#include "common/FileNameAsker.h"
#include "common/FontScale.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "common/TypeAhead.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"

namespace {
// Window ids used within this dialog only, for binding events.
enum { ID_AGE = 0, ID_CHEM_LIST = 5, ID_SIM_LIST = 9, ID_WRITE = 11 };
}  // namespace

ChemistrySummaryDialog::ChemistrySummaryDialog(wxWindow* parent, const SimRegistry& registry, const wxSize& size)
    : wxDialog(parent, wxID_ANY, _("Chemistry Summary"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      registry_(registry) {
    wxArrayString ages;
    // This order makes the selection index the life stage FillSimsOfAge expects (0 Elder, 1 Adult,
    // 2 Teen), so the index is passed on without being mapped.
    for (int32_t stage : {kLifeStageElder, kLifeStageAdult, kLifeStageTeen}) ages.Add(ToWx(LifeStageText(stage)));
    ageBox_ = new wxRadioBox(this, ID_AGE, _("&Select Age"), wxDefaultPosition, wxDefaultSize, ages, 3,
                             wxRA_SPECIFY_COLS);
    simList_ = new RowListCtrl(this, ID_SIM_LIST, FontScaled(this, wxSize(100, 200)));
    chemList_ = new wxListCtrl(this, ID_CHEM_LIST, wxDefaultPosition, FontScaled(this, wxSize(160, 200)),
                               wxLC_REPORT | wxLC_SINGLE_SEL);
    AcceptTypeAheadAndExport(chemList_);
    chemList_->AppendColumn(_("Name"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 100));
    chemList_->AppendColumn(_("Type"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 100));
    matchLabel_ = new wxStaticText(this, wxID_ANY, _("Match: "));

    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(simList_, 1, wxEXPAND | wxRIGHT, 8);
    lists->Add(chemList_, 2, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, _("&Close")), 0, wxRIGHT, 10);
    buttons->Add(new wxButton(this, ID_WRITE, _("&Write to File")));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(ageBox_, 0, wxEXPAND | wxALL, 8);
    sizer->Add(lists, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    sizer->Add(matchLabel_, 0, wxEXPAND | wxALL, 8);
    sizer->Add(buttons, 0, wxALIGN_CENTER | wxBOTTOM, 8);
    SetSizerAndFit(sizer);
    UseStandardKeys(this);
    // The requested size, scaled to the font, is used only where it is larger than the size the
    // controls need.
    const wxSize wanted = FontScaled(this, size);
    SetSize(std::max(wanted.x, GetSize().x), std::max(wanted.y, GetSize().y));

    // Setting the selection from code sends no radio box event, so the Teen list is filled
    // directly.
    ageBox_->SetSelection(2);
    FillSimsOfAge(kLifeStageTeen);

    Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) { FillSimsOfAge(ageBox_->GetSelection()); }, ID_AGE);
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowSimChemistry(); }, ID_SIM_LIST);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { WriteChemistryFile(); }, ID_WRITE);
}

void ChemistrySummaryDialog::FillSimsOfAge(int32_t lifeStage) {
    // The chemistry list and the match label are cleared together with the Sim list, because they
    // describe a Sim of the previous stage.
    simList_->Clear();
    chemList_->DeleteAllItems();
    // No Sim of the new age is selected, so no one's match is shown.
    matchLabel_->SetLabel(_("Match: "));
    std::vector<wxString> texts;
    std::vector<int32_t> ids;
    for (const SimEntry& entry : SummarySims(registry_, lifeStage)) {
        texts.push_back(ToWx(entry.text));
        ids.push_back(entry.simId);
    }
    // SetRows pairs each text with the id at the same position, so both vectors are filled in one
    // loop.
    simList_->SetRows(std::move(texts), std::move(ids));
}

void ChemistrySummaryDialog::ShowSimChemistry() {
    const Sim* sim = registry_.FindSim(simList_->SelectedId());
    // When no Sim is found for the selected id, the list and the label keep their current
    // contents.
    if (sim == nullptr) return;
    const Sim* partner = sim->Partner(registry_);
    // A Sim without a partner shows only "Match: ".
    matchLabel_->SetLabel(_("Match: ") + (partner ? ToWx(partner->ShownFullName()) : wxString()));
    chemList_->DeleteAllItems();
    for (const ChemRow& row : SummaryChemistryRows(registry_, *sim)) {
        const long item = chemList_->InsertItem(chemList_->GetItemCount(), ToWx(row.name));
        chemList_->SetItem(item, 1, ToWx(row.type));
    }
}

void ChemistrySummaryDialog::WriteChemistryFile() {
    // An empty report is no report: say so instead of writing an empty file.
    if (simList_->GetCount() == 0) {
        ShowNotice(_("There are no Sims of this age to write."), _(Caption::Message), this);
        return;
    }
    FileNameRequest request;
    request.parent = this;
    request.message = _("Save the chemistry data as");
    request.extension = "txt";
    request.wildcard = "*.txt";
    request.forSaving = true;
    const std::string chosen = ToStd(AskFileName(request));
    // An empty name means the user cancelled the file dialog.
    if (chosen.empty()) return;
    // The file written is the one ReportFileName gives for the chosen name, and that path is the
    // one named in an error.
    const std::string path = ReportFileName(chosen);
    std::string error;
    // The report is built for the radio box's stage, the same stage the Sim list shows. On
    // failure, WriteChemistryReport's own error text is shown under the path.
    if (!WriteChemistryReport(path, ChemistryReportLines(registry_, ageBox_->GetSelection()), error))
        ShowMessageBox(wxString::Format(_("The chemistry data could not be written to\n%s\n\n%s"), ToWx(path),
                                        ToWx(error)),
                       _(Caption::Error), wxOK | wxICON_ERROR | wxCENTRE, this);
}
