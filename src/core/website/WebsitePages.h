#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "stats/NeighborhoodStats.h"

class SimRegistry;
class SiteMap;
struct ChartLayout;

/// What every page of a neighborhood's website shares: its language (the "lang" of
/// each page, e.g. "de") and the neighborhood's name as its title.
struct SiteText {
    std::string language = "en";
    std::string siteName;
};

/// A picture of the site, as the page that shows it refers to it.
struct SitePicture {
    std::string file;  // beside the pages
    std::string title;
    int width = 0;
    int height = 0;
};

/// The site's one stylesheet, "style.css".
std::string SiteStyleSheet();
/// The file names of the site's fixed pages.
inline constexpr const char* kSiteIndexPage = "index.html";
inline constexpr const char* kSiteSimIndexPage = "sims.html";
inline constexpr const char* kSiteStyleSheet = "style.css";

/// The start page: the neighborhood's name, the counts of families and homeless
/// families, the statistics charts, and every family with its member count and link.
std::string SiteIndexPage(const SiteMap& map, const NeighborhoodStats& stats, const std::vector<SitePicture>& charts,
                          const SiteText& site);

/// The words every entry of a family page repeats (row labels, the vocabulary's texts),
/// translated and escaped once per website rather than once per Sim.
struct SiteWords {
    SiteWords();
    /// "<dt>Label</dt><dd>" of each row.
    std::string sign, lifeStage, gender, aspiration, career, level, relationship, mother, father, children,
        friends, chemistry, groups, degree;
    std::vector<std::string> signs, lifeStages, genders, aspirations, statuses, majors, chemistryTypes;
    std::string townie, vampire, atCollege;
};

/// The page of one family: its charts, then an entry per member with sign, life stage,
/// aspiration, career and level, partner, parents, children, friends and chemistry; every
/// other Sim named is a link to its own entry.
std::string SiteFamilyPage(const SimRegistry& registry, const SiteMap& map, size_t family,
                           const std::vector<SitePicture>& charts, const SiteText& site, const SiteWords& words);
/// The same appended to `out`: an export reuses one buffer for every page.
void AppendSiteFamilyPage(std::string& out, const SimRegistry& registry, const SiteMap& map, size_t family,
                          const std::vector<SitePicture>& charts, const SiteText& site, const SiteWords& words);

/// Every Sim by family name, then first name, each a link to its entry.
std::string SiteSimIndexPage(const SiteMap& map, const SiteText& site);

/// A family tree chart as an SVG document whose names are links to the Sims' entries
/// (opening in the whole window when the chart is shown inside a page).
std::string LinkedChartSvg(const ChartLayout& layout, const SiteMap& map, const SimRegistry& registry);

/// The text with '&', '<', '>', '"' and '\'' written as character references, control
/// characters as blanks and bytes that are not UTF-8 read as Windows-1252.
std::string HtmlEscaped(const std::string& text);
