/*
 * Writes a complete website for a neighborhood into a folder. Every file is first written into a
 * hidden staging folder beside the target and moved into place only after all writes have
 * succeeded. The order is: the stylesheet, the statistics charts, the index page, the all-Sims
 * page, then each family's charts and its page. Progress is reported after the two index pages and
 * after each family, and a false answer from the reporter cancels. The staging folder's destructor
 * removes whatever has not been moved, so a failure or cancel before the move leaves the target
 * unchanged.
 */
#include "website/WebsiteWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <vector>

#include "base/Translate.h"
#include "familytree/ChartLayout.h"
#include "website/SiteChart.h"
#include "familytree/SvgTreePainter.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "stats/BarChart.h"
#include "stats/SvgBarPainter.h"
#include "website/SiteMap.h"

namespace fs = std::filesystem;

namespace {

// A function-local static, empty by default, that SetWebsiteWriteFaultHook replaces.
std::function<bool(const std::string&)>& FaultHook() {
    static std::function<bool(const std::string&)> hook;
    return hook;
}

// The files of the site, written into the hidden folder, remembered for the move.
class StagingFolder {
public:
    // The staging folder is removed unless MoveTo has cleared path_ by renaming the whole folder.
    ~StagingFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove_all(path_, ignored);
        }
    }
    bool Make(const fs::path& target, std::string& error) {
        const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
        // Hidden, beside the target (so that the final rename stays on one file system).
        std::string made = (parent / ("." + target.filename().string() + ".nestrel-tmp.XXXXXX")).string();
        if (mkdtemp(made.data()) == nullptr) {
            error = parent.string() + ": " + std::strerror(errno);
            return false;
        }
        path_ = made;
        return true;
    }
    bool Write(const std::string& name, const std::string& bytes, std::string& error) {
        const fs::path file = path_ / name;
        std::FILE* out = std::fopen(file.c_str(), "wb");
        // A hook that returns true for this name makes the write fail as if the file could not be
        // opened. The file is still closed.
        bool ok = out != nullptr && !(FaultHook() && FaultHook()(name));
        if (ok) ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        // errno is read before fclose can change it. A zero value is reported as EIO.
        const int code = errno;
        if (out != nullptr && std::fclose(out) != 0) ok = false;
        if (!ok) {
            error = file.string() + ": " + std::strerror(code != 0 ? code : EIO);
            return false;
        }
        // The name is remembered so that MoveTo can move files one by one into an existing folder.
        names_.push_back(name);
        return true;
    }
    /// Puts the files in place; afterwards nothing is left to remove.
    bool MoveTo(const fs::path& target, std::string& error) {
        std::error_code code;
        // If there is no target, the staging folder is renamed in one step. If a folder already
        // exists, each file is renamed into it, replacing files of the same name, and the emptied
        // staging folder is left for the destructor.
        if (!fs::exists(target, code)) {
            fs::rename(path_, target, code);
            if (code) {
                error = target.string() + ": " + code.message();
                return false;
            }
            path_.clear();
            return true;
        }
        for (const std::string& name : names_) {
            fs::rename(path_ / name, target / name, code);
            if (code) {
                error = (target / name).string() + ": " + code.message();
                return false;
            }
        }
        return true;
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
    std::vector<std::string> names_;
};

// The member whose line of parents goes furthest back (for the ancestor chart), and the
// member highest up whose children are recorded (for the descendant chart); -1 when none.
struct ChartRoots {
    const Sim* ancestors = nullptr;
    const Sim* descendants = nullptr;
};

// The ancestor root is the first member with the greatest GenerationsAbove, and it must be above
// 0. The descendant root is the first member with children that has the smallest depth. For
// example, members with depths 1, 2, 2, where only the last two have children, give the third
// member as ancestor root and the second as descendant root.
ChartRoots RootsOf(const Family& family, const SiteMap& map) {
    ChartRoots roots;
    int deepest = 0, highest = 0;
    for (const Sim* sim : family.members) {
        const int above = map.GenerationsAbove(sim);
        if (above > deepest) {
            deepest = above;
            roots.ancestors = sim;
        }
        if (!map.ChildrenOf(sim).empty() && (roots.descendants == nullptr || above < highest)) {
            highest = above;
            roots.descendants = sim;
        }
    }
    return roots;
}

// A family's charts show the generations a page can show legibly, as genealogy
// sites do: three generations of ancestors above a Sim (great-grandparents), two of
// descendants below; a chart that would still hold more names than this (a family of
// dozens of children) is left out, since as a picture it could not be read.
constexpr int kAncestorGenerations = 3;
constexpr int kDescendantGenerations = 2;
constexpr size_t kMostChartNames = 120;

}  // namespace

void SetWebsiteWriteFaultHook(std::function<bool(const std::string& fileName)> hook) { FaultHook() = std::move(hook); }

// Returns true for an existing file or a non-empty folder. Returns false for a missing or empty
// folder, or when exists reports an error.
bool WebsiteFolderInUse(const std::string& folder) {
    std::error_code code;
    if (!fs::exists(folder, code)) return false;
    return !fs::is_directory(folder, code) || !fs::is_empty(folder, code);
}

WebsiteResult WriteWebsite(const SimRegistry& registry, const std::string& folder, const SiteText& site,
                           std::string& error, const ProgressFn* progress) {
    const fs::path target(folder);
    std::error_code code;
    // A file standing where the folder should be fails the export before anything is written.
    if (fs::exists(target, code) && !fs::is_directory(target, code)) {
        error = folder + ": " + tr("not a folder");
        return WebsiteResult::Failed;
    }
    const SiteMap map(registry);
    const std::vector<const Family*>& families = map.Families();
    // families.size() + 4 is the total passed to the reporter.
    ProgressReporter reporter(progress, families.size() + 4);
    reporter.Report(0);

    StagingFolder staging;
    if (!staging.Make(target, error)) return WebsiteResult::Failed;
    uint64_t done = 0;
    // Each step counts one more unit done. A false return means the user cancelled.
    auto step = [&]() { return reporter.Update(++done); };

    if (!staging.Write(kSiteStyleSheet, SiteStyleSheet(), error)) return WebsiteResult::Failed;
    const NeighborhoodStats stats = ComputeNeighborhoodStats(registry);
    std::vector<SitePicture> statCharts;
    for (const StatChart& chart : stats.charts) {
        // A painter of size zero is used only to measure text for the layout. A second painter, of
        // the laid-out size, draws the chart.
        SvgBarPainter measure(0, 0);
        const BarChartLayout layout = LayOutBarChart(chart, measure);
        SvgBarPainter svg(layout.width, layout.height);
        DrawBarChart(layout, svg);
        SitePicture picture{"chart-" + chart.key + ".svg", chart.title, layout.width, layout.height};
        if (!staging.Write(picture.file, svg.Document(), error)) return WebsiteResult::Failed;
        statCharts.push_back(std::move(picture));
    }
    if (!staging.Write(kSiteIndexPage, SiteIndexPage(map, stats, statCharts, site), error))
        return WebsiteResult::Failed;
    if (!step()) return WebsiteResult::Cancelled;
    if (!staging.Write(kSiteSimIndexPage, SiteSimIndexPage(map, site), error)) return WebsiteResult::Failed;
    if (!step()) return WebsiteResult::Cancelled;

    const std::string ancestors = tr("Ancestors"), descendants = tr("Descendants");
    const SiteWords words;
    // One page buffer is reused for every family and cleared before each one.
    std::string page;
    for (size_t f = 0; f < families.size(); ++f) {
        const ChartRoots roots = RootsOf(*families[f], map);
        std::vector<SitePicture> charts;
        const std::string stem = "family-" + std::to_string(f + 1);
        // Runs once for each chart kind. A family with no root for a kind, or whose layout comes
        // back empty (too many names, or only the root), gets no picture of that kind.
        for (const auto& [root, kind, suffix, title] :
             {std::tuple{roots.ancestors, ChartKind::Ancestors, "-ancestors.svg", ancestors},
              std::tuple{roots.descendants, ChartKind::Descendants, "-descendants.svg", descendants}}) {
            if (root == nullptr) continue;
            const int generations = kind == ChartKind::Ancestors ? kAncestorGenerations : kDescendantGenerations;
            const ChartLayout layout = LayOutSiteChart(registry, map, *root, kind, generations, kMostChartNames);
            if (layout.Empty()) continue;
            SitePicture picture{stem + suffix, title, layout.width, layout.height};
            if (!staging.Write(picture.file, LinkedChartSvg(layout, map, registry), error))
                return WebsiteResult::Failed;
            charts.push_back(std::move(picture));
        }
        page.clear();
        AppendSiteFamilyPage(page, registry, map, f, charts, site, words);
        if (!staging.Write(SiteMap::FamilyPageName(f), page, error)) return WebsiteResult::Failed;
        if (!step()) return WebsiteResult::Cancelled;
    }
    // The move happens only after every file has been written successfully.
    if (!staging.MoveTo(target, error)) return WebsiteResult::Failed;
    reporter.Finish();
    return WebsiteResult::Written;
}
