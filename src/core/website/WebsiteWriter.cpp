#include "website/WebsiteWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "base/Translate.h"
#include "familytree/ChartLayout.h"
#include "familytree/FamilyTree.h"
#include "familytree/SvgTreePainter.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "stats/BarChart.h"
#include "stats/SvgBarPainter.h"
#include "website/SiteMap.h"

namespace fs = std::filesystem;

namespace {

std::function<bool(const std::string&)>& FaultHook() {
    static std::function<bool(const std::string&)> hook;
    return hook;
}

// The files of the site, written into the hidden folder, remembered for the move.
class StagingFolder {
public:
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
        bool ok = out != nullptr && !(FaultHook() && FaultHook()(name));
        if (ok) ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        const int code = errno;
        if (out != nullptr && std::fclose(out) != 0) ok = false;
        if (!ok) {
            error = file.string() + ": " + std::strerror(code != 0 ? code : EIO);
            return false;
        }
        names_.push_back(name);
        return true;
    }
    /// Puts the files in place; afterwards nothing is left to remove.
    bool MoveTo(const fs::path& target, std::string& error) {
        std::error_code code;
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
    int32_t ancestors = -1;
    int32_t descendants = -1;
};

ChartRoots RootsOf(const Family& family, const SiteMap& map) {
    ChartRoots roots;
    int deepest = 0, highest = 0;
    for (const Sim* sim : family.members) {
        const int above = map.GenerationsAbove(sim);
        if (above > deepest) {
            deepest = above;
            roots.ancestors = sim->id;
        }
        if (!map.ChildrenOf(sim).empty() && (roots.descendants == -1 || above < highest)) {
            highest = above;
            roots.descendants = sim->id;
        }
    }
    return roots;
}

// A chart with more names than this is left out of a family's page: as a picture it
// could not be read, and a neighborhood of a hundred thousand Sims would spend its
// export drawing the same huge trees again for family after family.
constexpr size_t kMostChartNames = 400;

// Whether the chart of `root` stays within kMostChartNames names, counted as the chart
// draws them (a Sim met again counts once more, with nothing beyond it; a descendant
// with a partner beside it counts twice). Stops counting at the limit.
bool ChartFits(const SimRegistry& registry, const SiteMap& map, const Sim* root, ChartKind kind) {
    std::vector<const Sim*> stack{root};
    std::unordered_set<const Sim*> met;
    size_t names = 0;
    while (!stack.empty()) {
        const Sim* sim = stack.back();
        stack.pop_back();
        names += kind == ChartKind::Descendants && sim->partnerId != -1 ? 2 : 1;
        if (names > kMostChartNames) return false;
        if (!met.insert(sim).second) continue;
        if (kind == ChartKind::Ancestors) {
            for (const ParentRef* ref : {&sim->mom, &sim->dad}) {
                const Sim* parent = ref->isSim || ref->name.empty() ? ref->Sim(registry) : nullptr;
                if (parent != nullptr)
                    stack.push_back(parent);
                else if (!ref->name.empty())
                    ++names;  // a typed-in parent: a name with nothing above it
            }
        } else {
            for (const Sim* child : map.ChildrenOf(sim)) stack.push_back(child);
        }
    }
    return true;
}

}  // namespace

void SetWebsiteWriteFaultHook(std::function<bool(const std::string& fileName)> hook) { FaultHook() = std::move(hook); }

bool WebsiteFolderInUse(const std::string& folder) {
    std::error_code code;
    if (!fs::exists(folder, code)) return false;
    return !fs::is_directory(folder, code) || !fs::is_empty(folder, code);
}

WebsiteResult WriteWebsite(const SimRegistry& registry, const std::string& folder, const SiteText& site,
                           std::string& error, const ProgressFn* progress) {
    const fs::path target(folder);
    std::error_code code;
    if (fs::exists(target, code) && !fs::is_directory(target, code)) {
        error = folder + ": " + tr("not a folder");
        return WebsiteResult::Failed;
    }
    const SiteMap map(registry);
    const std::vector<const Family*>& families = map.Families();
    ProgressReporter reporter(progress, families.size() + 4);
    reporter.Report(0);

    StagingFolder staging;
    if (!staging.Make(target, error)) return WebsiteResult::Failed;
    uint64_t done = 0;
    auto step = [&]() { return reporter.Update(++done); };

    if (!staging.Write(kSiteStyleSheet, SiteStyleSheet(), error)) return WebsiteResult::Failed;
    const NeighborhoodStats stats = ComputeNeighborhoodStats(registry);
    std::vector<SitePicture> statCharts;
    for (const StatChart& chart : stats.charts) {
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

    FamilyTree tree;
    tree.Build(registry);
    tree.LinkParents();
    SvgTreePainter measure(0, 0);
    for (size_t f = 0; f < families.size(); ++f) {
        const ChartRoots roots = RootsOf(*families[f], map);
        std::vector<SitePicture> charts;
        const std::string stem = "family-" + std::to_string(f + 1);
        for (const auto& [root, kind, suffix, title] :
             {std::tuple{roots.ancestors, ChartKind::Ancestors, "-ancestors.svg", tr("Ancestors")},
              std::tuple{roots.descendants, ChartKind::Descendants, "-descendants.svg", tr("Descendants")}}) {
            if (root == -1 || !ChartFits(registry, map, registry.FindSim(root), kind)) continue;
            tree.SetRoot(root);
            const ChartLayout layout = LayOutChart(tree, registry, measure, kind, ChartOrientation::Upright);
            if (layout.boxes.size() < 2) continue;
            SitePicture picture{stem + suffix, title, layout.width, layout.height};
            if (!staging.Write(picture.file, LinkedChartSvg(layout, map, registry), error))
                return WebsiteResult::Failed;
            charts.push_back(std::move(picture));
        }
        if (!staging.Write(SiteMap::FamilyPageName(f), SiteFamilyPage(registry, map, f, charts, site), error))
            return WebsiteResult::Failed;
        if (!step()) return WebsiteResult::Cancelled;
    }
    if (!staging.MoveTo(target, error)) return WebsiteResult::Failed;
    reporter.Finish();
    return WebsiteResult::Written;
}
