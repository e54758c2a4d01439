// Pictures of the availability list, the order dialog, the settings notebook, the name
// generator, the about box, the update check's progress window and the update dialog.
#include <wx/notebook.h>

#include "ShotRegistry.h"
#include "app/NestrelFrame.h"
#include "availability/AvailableSimsDialog.h"
#include "names/NameGeneratorDialog.h"
#include "settings/FilterSettingsDialog.h"
#include "settings/SettingsDialog.h"
#include "update/AboutDialog.h"
#include "update/UpdateAvailableDialog.h"
#include "update/UpdateCheck.h"
#include "update/UpdateProgressDialog.h"
#include "update/VersionManager.h"

#include <wx/print.h>

#include "common/ListExport.h"

namespace {

// The hour 13 on a 24-hour clock, given for both hour arguments of the availability list.
constexpr int kOnePm = 13;

ShotRegistration availableShot("available-list", [](ShotContext& shot) -> wxWindow* {
    auto* dlg = new AvailableSimsDialog(&shot.frame, shot.frame.Registry(), shot.frame.Settings(), kOnePm, kOnePm);
    // Prepare runs before the window goes to the picture.
    dlg->Prepare();
    return dlg;
});

ShotRegistration printShot("list-print-preview", [](ShotContext& shot) -> wxWindow* {
    // Who is free at one o'clock, printed: the example's longest list.
    auto* dlg = new AvailableSimsDialog(&shot.frame, shot.frame.Registry(), shot.frame.Settings(), kOnePm, kOnePm);
    dlg->Prepare();
    // The preview is made from the dialog's list and the dialog itself is not returned; when no
    // preview can be made the shot gives no window.
    wxPrintPreview* preview = PreviewList(dlg->List());
    if (preview == nullptr) return nullptr;
    // The picture is of the preview's frame, sized to 640 by 760.
    preview->GetFrame()->SetSize(wxSize(640, 760));
    return preview->GetFrame();
});

ShotRegistration orderShot("filter-options", [](ShotContext& shot) -> wxWindow* {
    auto* dlg = new FilterSettingsDialog(&shot.frame, shot.frame.Settings(), true);
    // Opens with the stored keys already selected.
    dlg->SelectStoredKeys();
    return dlg;
});

// Builds the settings notebook turned to one page: 0, 1 and 2 for the general, colors and features
// shots.
wxWindow* SettingsOnPage(ShotContext& shot, int page) {
    auto* dlg = new SettingsDialog(&shot.frame, shot.frame.Settings());
    dlg->Book()->SetSelection(page);
    return dlg;
}
ShotRegistration generalShot("settings-general", [](ShotContext& shot) { return SettingsOnPage(shot, 0); });
ShotRegistration colorsShot("settings-colors", [](ShotContext& shot) { return SettingsOnPage(shot, 1); });
ShotRegistration featuresShot("settings-features", [](ShotContext& shot) { return SettingsOnPage(shot, 2); });

ShotRegistration namesShot("name-generator", [](ShotContext& shot) -> wxWindow* {
    auto* dlg = new NameGeneratorDialog(&shot.frame, shot.frame.Names());
    // Names are generated before the picture is taken.
    dlg->GenerateNames();
    return dlg;
});

const std::string ProductPage() { return ProductPageUrl(); }

ShotRegistration aboutShot("about", [](ShotContext& shot) -> wxWindow* {
    // The product page is passed for both of the dialog's last two arguments.
    auto* dlg = new AboutDialog(&shot.frame, "Nestrel", ProductPage(), ProductPage());
    dlg->SetYear("2008");
    dlg->SetVersion(shot.frame.Versions()->Version());
    // FillTexts is called last, after the year and version are set.
    dlg->FillTexts();
    return dlg;
});

ShotRegistration updateShot("update-available", [](ShotContext& shot) -> wxWindow* {
    // A fixed version string, "3.5", goes beside the running program's version, with the product
    // page for both last arguments.
    return new UpdateAvailableDialog(&shot.frame, "3.5", shot.frame.Versions()->Version(), ProductPage(), ProductPage());
});

ShotRegistration updateProgressShot("update-progress", [](ShotContext& shot) -> wxWindow* {
    // An empty callback, so whatever the dialog calls does nothing.
    return new UpdateProgressDialog(&shot.frame, [] {});
});

}  // namespace
