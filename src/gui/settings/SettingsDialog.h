#pragma once
#include <wx/dialog.h>

class wxNotebook;
class SettingsGeneralPage;
class SettingsColorsPage;
class SettingsFeaturesPage;
struct ProgramSettings;

/// "Settings": the notebook of the program settings, with the pages "General",
/// "Colors" and "Features". "&Ok" stores every page; "&Cancel" changes nothing.
class SettingsDialog : public wxDialog {
public:
    SettingsDialog(wxWindow* parent, ProgramSettings& settings);
    /// What "&Ok" does before the dialog closes.
    void Accept();

    wxNotebook* Book() const { return book_; }
    SettingsGeneralPage* GeneralPage() const { return general_; }
    SettingsColorsPage* ColorsPage() const { return colors_; }
    SettingsFeaturesPage* FeaturePage() const { return features_; }

private:
    ProgramSettings& settings_;
    wxNotebook* book_ = nullptr;
    SettingsGeneralPage* general_ = nullptr;
    SettingsColorsPage* colors_ = nullptr;
    SettingsFeaturesPage* features_ = nullptr;
};
