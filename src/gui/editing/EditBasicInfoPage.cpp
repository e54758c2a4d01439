/*
 * Builds the Basic Info page of the Sim editor and moves data between a Sim and its controls.
 * LoadFromSim fills the controls and remembers the parent texts as they were loaded. ConfirmSave
 * reads and checks the choices, asking questions through a prompter, and keeps the confirmed
 * values and parent references. SaveToSim then copies those into a SimEdit, so ConfirmSave must
 * succeed before SaveToSim is called. Status flags are held in the page, and only flags that
 * differ from the Sim's own are saved.
 */
#include "editing/EditBasicInfoPage.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textcompleter.h>
#include <wx/textctrl.h>

#include "common/FontScale.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "editing/ParentRules.h"
#include "editing/SimStatusDialog.h"
#include "model/Sim.h"
#include "model/Vocabulary.h"

namespace {
// Window ids for event binding; in this file only ID_AGE and ID_SIM_STATUS are bound.
enum { ID_FIRST_NAME = 2, ID_LAST_NAME = 3, ID_SIGN = 4, ID_AGE = 5, ID_SIM_STATUS = 8, ID_ASPIRATION = 9,
       ID_DEGREE = 10 };

// Keeps the order of the texts, so an entry's index in a combo equals its index in the source
// table, which the selections read and set here depend on.
wxArrayString ToArray(const std::vector<std::string>& texts) {
    wxArrayString a;
    for (const auto& t : texts) a.Add(ToWx(t));
    return a;
}

// Offers the Adults and Elders whose names begin with what was typed, found
// anew at each keystroke so that large neighborhoods cost no long list.
class ParentNameCompleter : public wxTextCompleterSimple {
public:
    ParentNameCompleter(const SimRegistry& registry, bool male) : registry_(registry), male_(male) {}
    // male_ is false for the mother field and true for the father field; 30 is passed on to
    // ParentSuggestions with each prefix.
    void GetCompletions(const wxString& prefix, wxArrayString& res) override {
        for (const std::string& name : ParentSuggestions(registry_, ToStd(prefix), male_, 30)) res.Add(ToWx(name));
    }

private:
    const SimRegistry& registry_;
    bool male_;
};

// The width is the widest entry as ColumnWidthForTexts measures it from `width`, plus 30
// font-scaled pixels for the arrow.
wxComboBox* ReadOnlyCombo(wxWindow* parent, int id, int width, const wxArrayString& entries) {
    // As wide as the longest entry beside the drop-down arrow, in any language
    // ("Wassermann" is longer than "Aquarius").
    const int wide = ColumnWidthForTexts(parent, width, std::vector<wxString>(entries.begin(), entries.end())) +
                     FontScaledWidth(parent, 30);
    return new wxComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxSize(wide, -1), entries,
                          wxCB_DROPDOWN | wxCB_READONLY);
}
}  // namespace

EditBasicInfoPage::EditBasicInfoPage(wxWindow* parent, SimRegistry& registry)
    : EditSimPage(parent), registry_(registry) {
    firstName_ = new wxTextCtrl(this, ID_FIRST_NAME, wxEmptyString, wxDefaultPosition,
                                wxSize(FontScaledWidth(this, 130), -1));
    lastName_ = new wxComboBox(this, ID_LAST_NAME, wxEmptyString, wxDefaultPosition,
                               wxSize(FontScaledWidth(this, 130), -1), wxArrayString(), wxCB_DROPDOWN | wxCB_SORT);
    // The last name is shown but cannot be edited here, and ReadChoice never reads it.
    lastName_->Disable();
    // "(none)" first: a Sim may have no sign, and the user must be able to say so.
    wxArrayString signs = ToArray(BasicSignTexts());
    signs.Insert(_("(none)"), 0);
    sign_ = ReadOnlyCombo(this, ID_SIGN, 90, signs);
    sign_->SetSelection(0);
    age_ = ReadOnlyCombo(this, ID_AGE, 90, ToArray(LifeStageTexts()));
    // A new page starts at Adult, the same stage LifeStage reports when nothing is selected.
    age_->SetSelection(kLifeStageAdult);
    gender_ = new wxRadioBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             ToArray(GenderTexts()), 2, wxRA_SPECIFY_COLS);
    // Entry 0 is male and entry 1 is female, matching how LoadFromSim and ReadChoice map the
    // `male` flag.
    gender_->SetSelection(0);
    aspiration_ = ReadOnlyCombo(this, ID_ASPIRATION, 100, ToArray(AspirationTexts()));
    degree_ = ReadOnlyCombo(this, ID_DEGREE, 120, ToArray(MajorTexts()));
    // A parent is a Sim of the neighborhood (typed or chosen by name) or just a name.
    mother_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(FontScaledWidth(this, 170), -1));
    father_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(FontScaledWidth(this, 170), -1));
    // Each text control takes ownership of its completer.
    mother_->AutoComplete(new ParentNameCompleter(registry_, false));
    father_->AutoComplete(new ParentNameCompleter(registry_, true));
    const wxString parentTip = _("The name of a Sim of the neighborhood, or any name for a parent who is not one.");
    mother_->SetToolTip(parentTip);
    father_->SetToolTip(parentTip);

    // Two columns, each label followed by its control, with 6 pixels between rows and 8 between
    // columns.
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    auto label = [&](const wxString& text) { grid->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL); };
    label(_("First Name: "));
    grid->Add(firstName_);
    label(_("Last Name: "));
    grid->Add(lastName_);
    label(_("Sign: "));
    grid->Add(sign_);
    label(_("Age: "));
    grid->Add(age_);
    label(_("Mother: "));
    grid->Add(mother_);
    label(_("Father: "));
    grid->Add(father_);

    auto* heading = new wxStaticText(this, wxID_ANY, _("Advanced"));
    heading->SetForegroundColour(*wxBLUE);
    auto* advanced = new wxFlexGridSizer(2, 6, 8);
    advanced->Add(new wxStaticText(this, wxID_ANY, _("Aspiration:")), 0, wxALIGN_CENTER_VERTICAL);
    advanced->Add(aspiration_);
    advanced->Add(new wxStaticText(this, wxID_ANY, _("Degree:")), 0, wxALIGN_CENTER_VERTICAL);
    advanced->Add(degree_);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 0, wxALL, 8);
    sizer->Add(gender_, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(FontScaledWidth(this, 300), 3)), 0,
               wxALL, 8);
    sizer->Add(heading, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(new wxButton(this, ID_SIM_STATUS, _("Sim Status")), 0, wxALL, 8);
    sizer->Add(advanced, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(sizer);

    Bind(wxEVT_COMBOBOX, &EditBasicInfoPage::OnAgeChosen, this, ID_AGE);
    Bind(wxEVT_BUTTON, &EditBasicInfoPage::OnSimStatus, this, ID_SIM_STATUS);
}

void EditBasicInfoPage::LoadFromSim(Sim* sim) {
    sim_ = sim;
    if (!sim) return;
    // ChangeValue sets the text without sending a text-changed event.
    firstName_->ChangeValue(ToWx(sim->firstName));
    lastName_->SetValue(ToWx(sim->ResolvedLastName()));
    SelectLifeStage(sim->LifeStage());
    sign_->SetSelection(SignComboEntry(BasicSignEntryForName(sim->signName)));
    // flags_ starts as a copy of the Sim's flags, so SaveToSim can tell whether Sim Status changed
    // them.
    flags_ = StatusFlagsOf(*sim);
    gender_->SetSelection(sim->male ? 0 : 1);
    // Kept so that SaveToSim can write the Sim's own number back when the combo has no selection
    // (ReadChoice then gives -1).
    cachedAspiration_ = sim->aspiration;
    // A number outside its table shows nothing selected and is kept on OK.
    aspiration_->SetSelection(sim->aspiration >= 0 && sim->aspiration < kAspirationCount ? sim->aspiration
                                                                                       : wxNOT_FOUND);
    degree_->SetSelection(sim->degree >= 0 && sim->degree < kMajorCount ? sim->degree : wxNOT_FOUND);
    // ConfirmSave compares the fields with these loaded texts to tell whether a parent field was
    // left untouched.
    loadedMother_ = ToWx(ParentFieldText(registry_, sim->mom));
    loadedFather_ = ToWx(ParentFieldText(registry_, sim->dad));
    mother_->ChangeValue(loadedMother_);
    father_->ChangeValue(loadedFather_);
}

BasicInfoChoice EditBasicInfoPage::ReadChoice() const {
    BasicInfoChoice choice;
    choice.firstName = ToStd(firstName_->GetValue());
    // Entry 0 is "(none)"; the signs follow in the order of BasicSignTexts.
    choice.signEntry = sign_->GetSelection() == wxNOT_FOUND ? -1 : sign_->GetSelection() - 1;
    choice.male = gender_->GetSelection() == 0;
    choice.aspiration = aspiration_->GetSelection() != wxNOT_FOUND ? aspiration_->GetSelection() : -1;
    // Aspiration and degree both read -1 when nothing is selected.
    choice.degree = degree_->GetSelection() != wxNOT_FOUND ? degree_->GetSelection() : -1;
    return choice;
}

bool EditBasicInfoPage::ConfirmSave() {
    if (!sim_) {
        ShowNotice(_("Error creating new sim!"));
        return false;
    }
    confirmed_ = ReadChoice();
    MessageBoxPrompter prompter(this);
    // The field is then set from confirmed_.firstName, so it shows the name exactly as it was
    // confirmed.
    if (!ConfirmBasicInfo(*sim_, confirmed_, prompter)) return false;
    firstName_->ChangeValue(ToWx(confirmed_.firstName));
    // A parent field left as it was keeps the link as it is, even one the
    // rules would refuse now (a damaged file's loop is the tree set-up's to mend).
    auto readParent = [&](wxTextCtrl* field, const wxString& loaded, bool mother, std::optional<ParentRef>& out) {
        out.reset();
        // Leading and trailing spaces are ignored, so padding alone does not count as a change;
        // out then stays empty, which means the link is left as it is.
        if (field->GetValue().Strip(wxString::both) == loaded.Strip(wxString::both)) return true;
        const ParentRef ref = ParentFromText(registry_, ToStd(field->GetValue()));
        // A non-empty text from CheckParent is the refusal message; focus moves to the field so it
        // can be corrected.
        if (const std::string problem = CheckParent(registry_, *sim_, ref, mother); !problem.empty()) {
            ShowNotice(ToWx(problem));
            field->SetFocus();
            return false;
        }
        out = ref;
        return true;
    };
    // The father field is checked only after the mother field passes.
    return readParent(mother_, loadedMother_, true, confirmedMother_) &&
           readParent(father_, loadedFather_, false, confirmedFather_);
}

bool EditBasicInfoPage::SaveToSim(SimEdit& edit) {
    if (!sim_) {
        ShowNotice(_("Error creating new sim!"));
        return false;
    }
    // Aspiration -1 means no selection, so the number cached at load time is written instead.
    if (confirmed_.aspiration < 0) confirmed_.aspiration = cachedAspiration_;
    edit.basic = confirmed_;
    edit.mom = confirmedMother_;
    edit.dad = confirmedFather_;
    // The flags go into the edit only when they differ from the Sim's current ones.
    if (flags_ != StatusFlagsOf(*sim_)) edit.flags = flags_;
    return true;
}

int EditBasicInfoPage::LifeStage() const {
    const int stage = age_->GetSelection();
    return stage == wxNOT_FOUND ? kLifeStageAdult : stage;
}

void EditBasicInfoPage::SelectLifeStage(int stage) {
    // A stage out of range is ignored, and the combo keeps its selection.
    if (stage >= 0 && stage < kLifeStageCount) age_->SetSelection(stage);
}

void EditBasicInfoPage::OnAgeChosen(wxCommandEvent&) {
    // The handler is optional; an Age change with no registered handler does nothing more.
    if (lifeStageChanged_) lifeStageChanged_(LifeStage());
}

void EditBasicInfoPage::OnSimStatus(wxCommandEvent&) {
    // Without a loaded Sim the button does nothing.
    if (!sim_) return;
    // The flags wait in the page until the dialog's OK, so Cancel drops them.
    SimStatusDialog dlg(this, flags_.townie, flags_.vampire, flags_.atCollege);
    dlg.ShowModal();
}
