/*
 * The Colors page holds six rows, each a label, a swatch and a "..." button. Rows 0 to 3 sit in
 * the left grid; rows 4 and 5 sit inside the highlight box, under three radio buttons. A row's
 * colour lives only in its swatch's background. LoadFromSettings and StoreToSettings reach the
 * settings through the kRowSettings member-pointer table. The ColourRow enum, kRowLabels and
 * kRowSettings must therefore list the rows in the same order.
 */
#include "settings/SettingsColorsPage.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "common/FontScale.h"
#include "common/WxColour.h"
#include "settings/ColourAsker.h"
#include "settings/HighlightChoice.h"
#include "storage/ProgramSettings.h"
#include "base/Translate.h"

namespace {

// The colour buttons get ids 5 + row (5 to 10) and the radio buttons 2 to 4, so the two ranges
// never overlap.
constexpr int kFirstColourButtonId = 5;
constexpr int kFirstHighlightId = 2;

// N_ only marks the labels for translation. They are translated where they are used, through
// wxGetTranslation.
const char* const kRowLabels[SettingsColorsPage::RowCount] = {
    N_("Text Color: "),          N_("Background Color: "),       N_("List Control Text: "),
    N_("List Control Background: "), N_("Highlighted Items Text: "), N_("Highlighted Items Background: "),
};

RgbColor ToRgb(const wxColour& c) { return RgbColor{c.Red(), c.Green(), c.Blue()}; }

// This is indexed by ColourRow, so each entry is the settings field for the row with the same
// number.
RgbColor ProgramSettings::*const kRowSettings[SettingsColorsPage::RowCount] = {
    &ProgramSettings::textColor, &ProgramSettings::bgColor, &ProgramSettings::lcColor,
    &ProgramSettings::lcBgColor, &ProgramSettings::hlColor, &ProgramSettings::hlBgColor,
};

}  // namespace

SettingsColorsPage::SettingsColorsPage(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    // The caller passes the owner: the page for the left rows, or the static box for the
    // highlighted ones. Each button's handler is bound on the page by the button's id, so a click
    // calls ChooseColour with that row.
    auto addRow = [this](wxWindow* owner, wxFlexGridSizer* grid, int row) {
        grid->Add(new wxStaticText(owner, wxID_ANY, wxGetTranslation(kRowLabels[row])), 0, wxALIGN_CENTER_VERTICAL);
        // A plain panel shows its background colour on every platform; a label
        // without text may not paint one.
        swatches_[row] = new wxPanel(owner, wxID_ANY, wxDefaultPosition, FontScaled(owner, wxSize(35, 15)),
                                     wxBORDER_SIMPLE);
        grid->Add(swatches_[row], 0, wxALIGN_CENTER_VERTICAL);
        buttons_[row] = new wxButton(owner, kFirstColourButtonId + row, "...", wxDefaultPosition,
                                     wxSize(FontScaledWidth(owner, 40), -1), wxBU_EXACTFIT);
        grid->Add(buttons_[row], 0, wxALIGN_CENTER_VERTICAL);
        Bind(wxEVT_BUTTON, [this, row](wxCommandEvent&) { ChooseColour(row); }, kFirstColourButtonId + row);
    };

    auto* columns = new wxFlexGridSizer(3, 6, 8);
    for (int row = TextRow; row <= ListBackgroundRow; ++row) addRow(this, columns, row);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, _("Highlighting Display List"));
    wxStaticBox* owner = box->GetStaticBox();
    // wxRB_GROUP starts the group, so the three radio buttons exclude one another.
    highlight_[0] = new wxRadioButton(owner, kFirstHighlightId, _("None"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    highlight_[1] = new wxRadioButton(owner, kFirstHighlightId + 1, _("Highlight available sims"));
    highlight_[2] = new wxRadioButton(owner, kFirstHighlightId + 2, _("Color-code based on gender"));
    for (wxRadioButton* button : highlight_) {
        box->Add(button, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
        button->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateHighlightButtons(); });
    }
    auto* highlighted = new wxFlexGridSizer(3, 6, 8);
    addRow(owner, highlighted, HighlightTextRow);
    addRow(owner, highlighted, HighlightBackgroundRow);
    // Room inside the frame, so that the buttons do not sit on its edge.
    box->Add(highlighted, 0, wxALL, 6);

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(columns, 0, wxALL, 12);
    sizer->Add(box, 0, wxALL, 12);
    SetSizer(sizer);
}

void SettingsColorsPage::LoadFromSettings(const ProgramSettings& settings) {
    for (int row = 0; row < RowCount; ++row) {
        swatches_[row]->SetBackgroundColour(ToWxColour(settings.*kRowSettings[row]));
        swatches_[row]->Refresh();
    }
    // The radio button's new state alone does not enable or disable the highlight buttons, so the
    // call below is still needed.
    highlight_[HighlightChoiceFor(settings.highlight)]->SetValue(true);
    // The highlight colours only count for "Highlight available sims": their buttons
    // say so from the start, not only after a radio button was clicked.
    UpdateHighlightButtons();
}

void SettingsColorsPage::StoreToSettings(ProgramSettings& settings) const {
    for (int row = 0; row < RowCount; ++row) settings.*kRowSettings[row] = ToRgb(SwatchColour(row));
    // The highlight is stored as 0, 1 or 2, depending on which radio button is on; when neither of
    // the first two is on, 2 is stored.
    settings.highlight = highlight_[0]->GetValue() ? 0 : highlight_[1]->GetValue() ? 1 : 2;
}

wxColour SettingsColorsPage::SwatchColour(int row) const { return swatches_[row]->GetBackgroundColour(); }

// The swatch changes only when the colour dialog returns a colour. Cancelling keeps the old one.
void SettingsColorsPage::ChooseColour(int row) {
    if (const std::optional<wxColour> chosen = AskColour(this, SwatchColour(row)))
        swatches_[row]->SetBackgroundColour(*chosen);
    swatches_[row]->Refresh();
}

// Only the two highlight buttons are switched on or off; their swatches keep showing their
// colours.
void SettingsColorsPage::UpdateHighlightButtons() {
    const bool enable = highlight_[1]->GetValue();
    buttons_[HighlightTextRow]->Enable(enable);
    buttons_[HighlightBackgroundRow]->Enable(enable);
}
