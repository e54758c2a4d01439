/*
 * The settings dialog is a three-page notebook. Each page is loaded from the settings when it is
 * created. OK runs Accept, which has each page store its values, before the dialog ends. Cancel
 * ends the dialog without storing anything, so edits on the pages are dropped.
 */
#include "settings/SettingsDialog.h"

#include "common/DialogKeys.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include "settings/SettingsColorsPage.h"
#include "settings/SettingsFeaturesPage.h"
#include "settings/SettingsGeneralPage.h"
#include "storage/ProgramSettings.h"

SettingsDialog::SettingsDialog(wxWindow* parent, ProgramSettings& settings)
    : wxDialog(parent, wxID_ANY, _("Settings"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      settings_(settings) {
    book_ = new wxNotebook(this, wxID_ANY);
    general_ = new SettingsGeneralPage(book_);
    book_->AddPage(general_, _("General"));
    general_->LoadFromSettings(settings_);
    colors_ = new SettingsColorsPage(book_);
    book_->AddPage(colors_, _("Colors"));
    colors_->LoadFromSettings(settings_);
    features_ = new SettingsFeaturesPage(book_);
    book_->AddPage(features_, _("Features"));
    features_->LoadFromSettings(settings_);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, _("&Ok")), 0, wxRIGHT, 50);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(book_, 1, wxEXPAND | wxALL, 8);
    sizer->Add(buttons, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    // The pages decide the size: every label and colour row shows whole.
    SetSizerAndFit(sizer);
    UseStandardKeys(this);

    // Accept runs before EndModal, so a wxID_OK result means all three pages have already written
    // to the settings.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Accept(); EndModal(wxID_OK); }, wxID_OK);
}

void SettingsDialog::Accept() {
    // The pages are stored in tab order: General, then Colors, then Features.
    general_->StoreToSettings(settings_);
    colors_->StoreToSettings(settings_);
    features_->StoreToSettings(settings_);
}
