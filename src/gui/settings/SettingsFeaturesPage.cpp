/*
 * Builds the settings page with one switch and a note under it. It copies the switch's state from
 * and back into ProgramSettings.nightlife when the dialog loads and stores its pages.
 */
#include "settings/SettingsFeaturesPage.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "storage/ProgramSettings.h"

SettingsFeaturesPage::SettingsFeaturesPage(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    nightlife_ = new wxCheckBox(this, 1, _("Sims Nightlife"));
    // The switch changes nothing yet; the page says so rather than let it look broken.
    note_ = new wxStaticText(this, wxID_ANY,
                             _("Kept for a later version: nothing in the program changes with this switch yet,\n"
                               "and it is not saved when the program closes."));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(nightlife_, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    sizer->Add(note_, 0, wxALL, 12);
    SetSizer(sizer);
}

// Load and store touch only this one field, so whatever the other pages wrote into the same
// settings is left as it was.
void SettingsFeaturesPage::LoadFromSettings(const ProgramSettings& settings) { nightlife_->SetValue(settings.nightlife); }

void SettingsFeaturesPage::StoreToSettings(ProgramSettings& settings) const { settings.nightlife = nightlife_->GetValue(); }
