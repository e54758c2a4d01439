/*
 * Builds the settings page whose one checkbox mirrors ProgramSettings.askToSave, with a line under
 * it that says what unchecking means. LoadFromSettings fills the box and StoreToSettings writes it
 * back.
 */
#include "settings/SettingsGeneralPage.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "storage/ProgramSettings.h"

SettingsGeneralPage::SettingsGeneralPage(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    askToSave_ = new wxCheckBox(this, 0, _("Ask to save on exit"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(askToSave_, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    // The explanation is a plain label and is not kept as a member, since nothing reads or changes
    // it after layout.
    sizer->Add(new wxStaticText(this, wxID_ANY, _("(if unchecked, will save automatically)")), 0, wxALL, 12);
    SetSizer(sizer);
}

void SettingsGeneralPage::LoadFromSettings(const ProgramSettings& settings) { askToSave_->SetValue(settings.askToSave); }

void SettingsGeneralPage::StoreToSettings(ProgramSettings& settings) const { settings.askToSave = askToSave_->GetValue(); }
