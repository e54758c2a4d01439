// The statistics window of the Show menu and the website export of the File menu.
// Both only read the neighborhood; the lists' refresh after every change has the
// window count again.
#include <wx/intl.h>
#include <wx/toplevel.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include "app/CommandIds.h"
#include "app/NestrelFrame.h"
#include "common/FolderAsker.h"
#include "common/MessageBox.h"
#include "common/ProgressWindow.h"
#include "common/WxString.h"
#include "reports/StatisticsWindow.h"
#include "website/WebsiteWriter.h"

namespace {

template <typename Visit>
void ForEachStatisticsWindow(wxWindow* owner, Visit visit) {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* stats = dynamic_cast<StatisticsWindow*>(window);
        if (stats == nullptr || stats->GetParent() != owner || stats->IsBeingDeleted()) continue;
        visit(stats);
    }
}

}  // namespace

void NestrelFrame::BindStatisticsCommands() {
    Bind(wxEVT_MENU, &NestrelFrame::OnStatistics, this, ID_STATISTICS);
    Bind(wxEVT_MENU, &NestrelFrame::OnExportWebsite, this, ID_EXPORT_WEBSITE);
}

void NestrelFrame::OnStatistics(wxCommandEvent&) {
    // One window is enough: asking again brings it forward.
    StatisticsWindow* open = nullptr;
    ForEachStatisticsWindow(this, [&open](StatisticsWindow* window) { open = window; });
    if (open == nullptr) open = new StatisticsWindow(this, registry_);
    open->Show();
    open->Raise();
}

void NestrelFrame::RefreshStatistics() {
    ForEachStatisticsWindow(this, [](StatisticsWindow* window) { window->Recount(); });
}

namespace {

// The language the windows speak, for the pages' "lang": "de", or "en" when the texts
// are the program's own.
std::string PageLanguage() {
    wxTranslations* translations = wxTranslations::Get();
    if (translations == nullptr || !translations->IsLoaded("nestrel")) return "en";
    std::string language = ToStd(translations->GetBestTranslation("nestrel", wxLANGUAGE_ENGLISH_US));
    const size_t cut = language.find_first_of("_.@");
    if (cut != std::string::npos) language.resize(cut);
    return language.empty() ? std::string("en") : language;
}

// The neighborhood's name without folders and extension, and the folder it lives in.
void SplitFileName(const std::string& file, const std::string& installDir, std::string& folder, std::string& name) {
    folder = installDir + "/Saved";
    name = file;
    const size_t cut = name.find_last_of("\\/");
    if (cut != std::string::npos) {
        folder = name.substr(0, cut);
        name = name.substr(cut + 1);
    }
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    if (name.empty()) name = "Neighborhood";
}

}  // namespace

void NestrelFrame::OnExportWebsite(wxCommandEvent&) {
    if (registry_.allSims.Count() == 0) {
        ShowNotice(_("There are no Sims to export."));
        return;
    }
    std::string folder, name;
    SplitFileName(currentFile_, installDir_, folder, name);
    FolderRequest request;
    request.parent = this;
    request.message = _("Choose the folder for the website");
    request.defaultPath = ToWx(folder + "/" + name + "-website");
    const std::string target = ToStd(AskFolder(request));
    if (target.empty()) return;
    // Writing into a folder that holds something replaces its pages: asked, No first.
    if (WebsiteFolderInUse(target) &&
        !AskDestructiveQuestion(wxString::Format(_("The folder %s already holds files.\n\nWrite the website into "
                                                   "it, replacing its pages?"),
                                                 ToWx(target)),
                                wxGetTranslation(Caption::Question), this))
        return;
    SiteText site;
    site.language = PageLanguage();
    site.siteName = name;
    ShowStatusNow(_("Exporting, Please wait..."));
    std::string error;
    WebsiteResult result;
    {
        wxBusyCursor busy;
        ProgressWindow progress(this, _("Nestrel"), wxString::Format(_("Writing the website %s"), ToWx(target)), true);
        const ProgressFn report = progress.Fn();
        result = WriteWebsite(registry_, target, site, error, &report);
    }
    if (result == WebsiteResult::Written) {
        ShowStatus(wxString::Format(_("The website was written to %s"), ToWx(target)));
        return;
    }
    ShowStatus(_("Ready"));
    if (result == WebsiteResult::Failed)
        ShowNotice(wxString::Format(_("The website could not be written:\n%s\n\n%s"), ToWx(target), ToWx(error)),
                   _(Caption::Error));
}
