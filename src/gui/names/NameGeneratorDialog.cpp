/*
 * Builds a fixed dialog around a NamesFile held by reference: three blue result labels that
 * GenerateNames fills, and a text field with a three-way list choice whose contents AddName hands
 * to AddTypedName. The Generate and Add buttons and Enter in the field are all bound in the
 * constructor, so both ways of adding run the same AddName. Every draw and every addition goes
 * through names_, so the NamesFile must outlive the dialog.
 */
#include "names/NameGeneratorDialog.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/DialogKeys.h"
#include "common/FontScale.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "names/NameAdding.h"
#include "names/NamesFile.h"

namespace {
// Window ids for the two buttons; each Bind call below picks its button by these ids.
enum { ID_GENERATE = 0, ID_ADD = 1 };
}

NameGeneratorDialog::NameGeneratorDialog(wxWindow* parent, NamesFile& names)
    : wxDialog(parent, wxID_ANY, _("Name Generator"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      names_(names) {
    // Makes a result label in the dialog's font at 10 points, coloured blue; the text it starts
    // with stays until the first draw replaces it.
    auto result = [this](const wxString& text) {
        auto* label = new wxStaticText(this, wxID_ANY, text);
        wxFont font = GetFont();
        font.SetPointSize(10);
        label->SetFont(font);
        label->SetForegroundColour(*wxBLUE);
        return label;
    };
    // Headings get one fixed scaled size so the three of them line up in the first grid column.
    auto heading = [this](const wxString& text) {
        return new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, FontScaled(this, wxSize(60, 20)));
    };
    female_ = result(_("<Female>"));
    male_ = result(_("<Male>"));
    last_ = result(_("<Last>"));

    // Two columns, 4 between rows and 8 between columns; only column 1 grows, so a long drawn name
    // widens the value column and not the headings.
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    grid->Add(heading(_("Female:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(female_, 1, wxALIGN_CENTER_VERTICAL | wxEXPAND);
    grid->Add(heading(_("Male:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(male_, 1, wxALIGN_CENTER_VERTICAL | wxEXPAND);
    grid->Add(heading(_("Last:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(last_, 1, wxALIGN_CENTER_VERTICAL | wxEXPAND);

    // Enter in the field adds the name typed, as the button beside it does.
    field_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(FontScaledWidth(this, 150), -1),
                            wxTE_PROCESS_ENTER);
    const wxString kinds[] = {_("Male"), _("Female"), _("Last")};
    kind_ = new wxRadioBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 3, kinds, 1,
                           wxRA_SPECIFY_COLS);
    // Male is chosen at the start; the index is cast straight to NameListKind in AddName, so the
    // choices must stay in that enum's order.
    kind_->SetSelection(0);

    auto* addRow = new wxBoxSizer(wxHORIZONTAL);
    addRow->Add(kind_, 0, wxRIGHT, 10);
    addRow->Add(new wxButton(this, ID_ADD, _("&Add")), 0, wxALIGN_CENTER_VERTICAL);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxButton(this, ID_GENERATE, _("&Generate Names"), wxDefaultPosition, FontScaled(this, wxSize(150, 30))),
               0, wxALIGN_CENTER | wxALL, 10);
    sizer->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 20);
    sizer->AddSpacer(16);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("Add New Name:")), 0, wxLEFT | wxRIGHT, 20);
    sizer->Add(field_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 20);
    sizer->Add(addRow, 0, wxLEFT | wxRIGHT | wxTOP, 20);
    sizer->Add(new wxButton(this, wxID_OK, _("&Close")), 0, wxALIGN_CENTER | wxALL, 10);
    SetSizer(sizer);
    UseStandardKeys(this);
    // 300 x 330 for the reference font, and never less than the controls need.
    const wxSize best = sizer->GetMinSize();
    // Each axis takes the larger of the scaled design size and the sizer's minimum: if the sizer
    // needs 320 wide and the scaled width is 290, the dialog gets 320.
    SetClientSize(wxSize(std::max(FontScaledWidth(this, 290), best.x), std::max(FontScaledHeight(this, 300), best.y)));
    // The user can shrink the dialog only down to what the controls need.
    SetMinClientSize(best);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GenerateNames(); }, ID_GENERATE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddName(); }, ID_ADD);
    field_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { AddName(); });
}

void NameGeneratorDialog::GenerateNames() {
    // In this order, as each draw takes the next random number.
    const std::string female = names_.RandomFemale();
    const std::string male = names_.RandomMale();
    const std::string last = names_.RandomLast();
    female_->SetLabel(ToWx(female));
    male_->SetLabel(ToWx(male));
    last_->SetLabel(ToWx(last));
    // New names can be wider than the old ones; Layout lets the grid measure them again.
    Layout();
}

void NameGeneratorDialog::AddName() {
    const auto kind = static_cast<NameListKind>(kind_->GetSelection());
    switch (AddTypedName(names_, kind, ToStd(field_->GetValue()))) {
        case NameAddResult::Empty:
            // An empty field adds nothing and shows no message.
            return;
        case NameAddResult::Refused:
            // Kept in the field so the user can correct it.
            ShowNotice(_("This name cannot be added: it reads as a list heading."), _(Caption::Message), this);
            return;
        case NameAddResult::AlreadyThere:
            // Nothing was added, and the message says so rather than claim a success.
            field_->Clear();
            ShowNotice(_("This name is already in the list: nothing was added."), _(Caption::Message), this);
            return;
        case NameAddResult::Added:
            break;
    }
    // Only a successful add clears the field before the confirmation.
    field_->Clear();
    ShowNotice(_("Name added successfully"), _(Caption::Message), this);
}
