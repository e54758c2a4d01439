#pragma once
#include <functional>
#include <string>

#include "base/Progress.h"
#include "website/WebsitePages.h"

class SimRegistry;

/// How writing a website ended.
enum class WebsiteResult { Written, Cancelled, Failed };

/// Writes the neighborhood as a folder of static pages that open from the disk in any
/// browser: "index.html", "sims.html", a page per family, the statistics charts and
/// each family's ancestor and descendant charts as SVG, and "style.css".
///
/// Every file is first written into a hidden folder beside `folder`; only when all are
/// complete do they take their places: the whole folder by one rename when `folder`
/// does not exist yet, else each file by a rename over the old one (files of the folder
/// that the site does not write are left alone). A failed or cancelled export removes
/// the hidden folder and leaves `folder` as it was, so no page is ever half-written.
///
/// `progress` hears the files written out of all of them; answering false cancels.
WebsiteResult WriteWebsite(const SimRegistry& registry, const std::string& folder, const SiteText& site,
                           std::string& error, const ProgressFn* progress = nullptr);

/// Whether the path names something other than an empty folder or nothing, so that
/// writing there should be asked first.
bool WebsiteFolderInUse(const std::string& folder);

/// Tests make one named file of the site fail to be written; nullptr removes the hook.
void SetWebsiteWriteFaultHook(std::function<bool(const std::string& fileName)> hook);
