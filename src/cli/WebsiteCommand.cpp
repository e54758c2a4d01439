// "website": the neighborhood as a folder of web pages, in the language the tool speaks.
#include <iostream>
#include <string>

#include "CliText.h"
#include "Commands.h"
#include "ProgressBar.h"
#include "base/Translate.h"
#include "website/WebsiteWriter.h"

namespace {

// The neighborhood's name for the pages: its file name without folders and extension.
std::string SiteName(const std::string& path) {
    std::string name = path;
    const size_t cut = name.find_last_of("\\/");
    if (cut != std::string::npos) name.erase(0, cut + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name.empty() ? std::string("Neighborhood") : name;
}

}  // namespace

int RunWebsite(const CliOptions& options, const std::string& path, const std::string& folder, bool overwrite) {
    if (!overwrite && WebsiteFolderInUse(folder)) {
        std::cerr << "nestrel-cli: " << folder
                  << CliText(": the folder is not empty; give --overwrite to write the website into it\n");
        return kExitError;
    }
    LoadedNeighborhood hood(options);
    ProgressBar bar(ProgressBar::WantedFor(path) ? stderr : nullptr);
    if (!hood.LoadCareers() || !hood.LoadFile(path, false, bar.For("reading"))) return kExitError;
    // The pages speak the tool's language, as the windows' export speaks theirs.
    SetTranslateHook([](std::string_view text) { return std::string(CliText(std::string(text).c_str())); });
    SiteText site;
    site.language = CliLanguage();
    site.siteName = SiteName(path);
    std::string error;
    const ProgressFn writing = bar.For("writing");
    const WebsiteResult result = WriteWebsite(hood.registry, folder, site, error, &writing);
    SetTranslateHook(nullptr);
    if (result != WebsiteResult::Written) {
        std::cerr << "nestrel-cli: " << error << '\n';  // it names the file
        return kExitError;
    }
    return kExitOk;
}
