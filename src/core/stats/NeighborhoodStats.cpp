#include "stats/NeighborhoodStats.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "base/Translate.h"
#include "base/Utf8Text.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"
#include "reports/MemberWalk.h"
#include "reports/SimGroups.h"

namespace {

// Above this many members a family counts in one last bar, and above this many
// generations a Sim does: a damaged file may hold a family of a hundred thousand,
// and a chart of every size up to it would say nothing.
constexpr size_t kLargestFamilyBar = 10;
constexpr int kDeepestGenerationBar = 10;

// A chart whose bars stand for the entries of a code table, in table order, with
// one more bar for codes outside the table when any Sim has one.
struct CodeCounter {
    std::vector<size_t> counts;
    size_t outside = 0;
    explicit CodeCounter(size_t size) : counts(size, 0) {}
    void Add(int64_t code) {
        if (code >= 0 && static_cast<size_t>(code) < counts.size())
            ++counts[static_cast<size_t>(code)];
        else
            ++outside;
    }
    template <typename TextOf>
    std::vector<StatBar> Bars(TextOf text) const {
        std::vector<StatBar> bars;
        for (size_t i = 0; i < counts.size(); ++i) bars.push_back({text(static_cast<int32_t>(i)), counts[i]});
        if (outside > 0) bars.push_back({tr("Unknown"), outside});
        return bars;
    }
};

enum LevelBand { kLevels1To3, kLevels4To6, kLevels7To9, kLevel10, kPartTime, kOtherLevel, kLevelBandCount };

LevelBand BandOf(int level) {
    if (level >= 1 && level <= 3) return kLevels1To3;
    if (level >= 4 && level <= 6) return kLevels4To6;
    if (level >= 7 && level <= 9) return kLevels7To9;
    if (level == 10) return kLevel10;
    if (level >= 11 && level <= 13) return kPartTime;
    return kOtherLevel;
}

std::string BandText(int band) {
    switch (band) {
        case kLevels1To3: return tr("Levels 1-3");
        case kLevels4To6: return tr("Levels 4-6");
        case kLevels7To9: return tr("Levels 7-9");
        case kLevel10: return tr("Level 10");
        case kPartTime: return tr("Part-time levels");
        default: return tr("Other levels");
    }
}

// Bars made from counts by name: the largest first, names in order among equals, so
// the same neighborhood always gives the same chart.
std::vector<StatBar> BarsByCount(const std::map<std::string, size_t>& counts) {
    std::vector<StatBar> bars;
    for (const auto& [label, count] : counts) bars.push_back({label, count});
    std::stable_sort(bars.begin(), bars.end(), [](const StatBar& a, const StatBar& b) { return a.count > b.count; });
    return bars;
}

// Bars 0 (only when something counts there) or 1 up to the largest value met, the
// values past `last` together in one bar.
std::vector<StatBar> NumberBars(const std::vector<size_t>& byValue, size_t beyond, size_t last, bool zeroBar,
                                const std::string& beyondText) {
    std::vector<StatBar> bars;
    size_t highest = 0;
    for (size_t v = 0; v < byValue.size(); ++v)
        if (byValue[v] > 0) highest = v;
    const size_t from = zeroBar || (!byValue.empty() && byValue[0] > 0) ? 0 : 1;
    for (size_t v = from; v <= std::min(highest, last); ++v) bars.push_back({std::to_string(v), byValue[v]});
    if (beyond > 0) bars.push_back({beyondText, beyond});
    return bars;
}

StatChart Chart(const char* key, const char* title, const char* unit, std::vector<StatBar> bars, size_t total) {
    return StatChart{key, tr(title), tr(unit), std::move(bars), total};
}

}  // namespace

// What a Sim does all day, as its career text names it: a career of the table, or
// school, a job as an employee, or none. Children, and Teens who are not employees,
// are at school whatever their code says.
std::string CareerShownName(const Sim& sim) {
    const SimCareerData& career = sim.career;
    if (career.definition != nullptr) return TextAsUtf8(career.definition->name);
    const int32_t stage = career.lifeStage;
    if (stage == kLifeStageChild || (stage == kLifeStageTeen && career.careerCode != kCareerEmployee))
        return tr("School");
    switch (career.careerCode) {
        case kCareerSchool: return tr("School");
        case kCareerEmployee: return tr("Employee");
        case kCareerUnemployed: return tr("Unemployed");
        default: return tr("Unknown career");
    }
}

std::vector<int> GenerationDepths(const SimRegistry& registry) {
    std::vector<const Sim*> sims;
    sims.reserve(registry.allSims.Count());
    std::unordered_map<const Sim*, size_t> position;
    position.reserve(registry.allSims.Count());
    for (const Sim* sim : registry.allSims) {
        position.emplace(sim, sims.size());
        sims.push_back(sim);
    }
    constexpr int kUnseen = -1, kOnLine = -2;
    std::vector<int> depth(sims.size(), kUnseen);

    // The parent a reference leads to: a Sim of the neighborhood (its position), a
    // typed-in name (kTyped) or nobody (kNobody).
    constexpr size_t kNobody = static_cast<size_t>(-1), kTyped = static_cast<size_t>(-2);
    auto parentOf = [&](const ParentRef& ref) -> size_t {
        if (ref.isSim || ref.name.empty()) {
            const Sim* parent = ref.Sim(registry);
            if (parent == nullptr) return kNobody;
            const auto found = position.find(parent);
            return found == position.end() ? kTyped : found->second;
        }
        return kTyped;
    };
    auto generationsThrough = [&](size_t parent) -> int {
        if (parent == kNobody) return 0;
        if (parent == kTyped) return 1;
        // A parent still on the line being walked is met again through a cycle:
        // it counts once, with nothing above it.
        const int above = depth[parent];
        return above < 0 ? 1 : above + 1;
    };

    // Walked without recursion: a chain of a hundred thousand generations is only
    // a long stack of positions.
    struct Step {
        size_t sim;
        bool parentsDone;
    };
    std::vector<Step> stack;
    for (size_t start = 0; start < sims.size(); ++start) {
        if (depth[start] != kUnseen) continue;
        stack.push_back({start, false});
        while (!stack.empty()) {
            Step& step = stack.back();
            const Sim& sim = *sims[step.sim];
            if (!step.parentsDone) {
                if (depth[step.sim] != kUnseen) {  // reached twice before its turn
                    stack.pop_back();
                    continue;
                }
                step.parentsDone = true;
                depth[step.sim] = kOnLine;
                // `step` is not used past here: pushing may move the stack.
                for (const ParentRef* ref : {&sim.mom, &sim.dad}) {
                    const size_t parent = parentOf(*ref);
                    if (parent < sims.size() && depth[parent] == kUnseen) stack.push_back({parent, false});
                }
                continue;
            }
            depth[step.sim] = std::max(generationsThrough(parentOf(sim.mom)), generationsThrough(parentOf(sim.dad)));
            stack.pop_back();
        }
    }
    return depth;
}

NeighborhoodStats ComputeNeighborhoodStats(const SimRegistry& registry) {
    NeighborhoodStats stats;
    std::vector<size_t> bySize;
    size_t largerFamilies = 0;
    for (const Family* family : registry.families) {
        const size_t members = family->members.Count();
        if (family->homeless) {
            ++stats.homelessFamilies;
            stats.homelessSims += members;
            continue;
        }
        ++stats.families;
        stats.sims += members;
        if (members > kLargestFamilyBar) {
            ++largerFamilies;
        } else {
            if (bySize.size() <= members) bySize.resize(members + 1, 0);
            ++bySize[members];
        }
    }
    const size_t allMembers = stats.sims + stats.homelessSims;

    // Generations are known per Sim of the all-Sims list; members are looked up there.
    const std::vector<int> depths = GenerationDepths(registry);
    std::unordered_map<const Sim*, int> depthOf;
    depthOf.reserve(depths.size());
    {
        size_t i = 0;
        for (const Sim* sim : registry.allSims) depthOf.emplace(sim, depths[i++]);
    }

    CodeCounter stages(kLifeStageCount), genders(kGenderCount), signs(kSignCount), aspirations(kAspirationCount),
        statuses(kStatusCount), majors(kMajorCount);
    size_t noSign = 0, townies = 0, vampires = 0, atCollege = 0, deeper = 0;
    std::map<std::string, size_t> careers;
    std::vector<size_t> bands(kLevelBandCount, 0);
    std::vector<size_t> byDepth(kDeepestGenerationBar + 1, 0);
    ForEachMember(registry.families, [&](const Sim& sim) {
        stages.Add(sim.LifeStage());
        genders.Add(sim.male ? 0 : 1);
        const int signIndex = SignIndexForCode(sim.sign);
        if (signIndex < 0)
            ++noSign;
        else
            signs.Add(signIndex);
        aspirations.Add(sim.aspiration);
        statuses.Add(sim.status);
        majors.Add(sim.degree);
        townies += sim.townie;
        vampires += sim.vampire;
        atCollege += sim.atCollege;
        ++careers[CareerShownName(sim)];
        if (sim.career.definition != nullptr) ++bands[BandOf(sim.career.level)];
        const auto found = depthOf.find(&sim);
        const int depth = found == depthOf.end() ? 0 : found->second;
        if (depth > kDeepestGenerationBar)
            ++deeper;
        else
            ++byDepth[static_cast<size_t>(depth)];
    });

    // Youngest first, as a family is usually read.
    std::vector<StatBar> stageBars;
    for (int32_t stage = kLifeStageCount - 1; stage >= 0; --stage)
        stageBars.push_back({LifeStageText(stage), stages.counts[static_cast<size_t>(stage)]});
    if (stages.outside > 0) stageBars.push_back({tr("Unknown"), stages.outside});
    stats.charts.push_back(Chart("life-stage", N_("Life Stage"), N_("Sims"), std::move(stageBars), allMembers));
    stats.charts.push_back(Chart("gender", N_("Gender"), N_("Sims"), genders.Bars(GenderText), allMembers));
    std::vector<StatBar> signBars = signs.Bars(SignText);
    if (noSign > 0) signBars.push_back({tr("No sign"), noSign});
    stats.charts.push_back(Chart("sign", N_("Sign"), N_("Sims"), std::move(signBars), allMembers));
    stats.charts.push_back(Chart("aspiration", N_("Aspiration"), N_("Sims"), aspirations.Bars(AspirationText), allMembers));
    stats.charts.push_back(Chart("career", N_("Career"), N_("Sims"), BarsByCount(careers), allMembers));
    std::vector<StatBar> bandBars;
    size_t inCareers = 0;
    for (int band = 0; band < kLevelBandCount; ++band) {
        inCareers += bands[static_cast<size_t>(band)];
        if (band != kOtherLevel || bands[static_cast<size_t>(band)] > 0)
            bandBars.push_back({BandText(band), bands[static_cast<size_t>(band)]});
    }
    stats.charts.push_back(Chart("career-level", N_("Career Level"), N_("Sims in a career"), std::move(bandBars), inCareers));
    stats.charts.push_back(
        Chart("relationship", N_("Relationship Status"), N_("Sims"), statuses.Bars(StatusText), allMembers));
    stats.charts.push_back(Chart("groups", N_("Townies, Vampires and College"), N_("Sims"),
                                 {{SimGroupText(SimGroup::Townie), townies},
                                  {SimGroupText(SimGroup::Vampire), vampires},
                                  {SimGroupText(SimGroup::AtCollege), atCollege}},
                                 allMembers));
    stats.charts.push_back(Chart("degree", N_("Degree"), N_("Sims"), majors.Bars(MajorText), allMembers));
    stats.charts.push_back(Chart("family-size", N_("Family Size"), N_("Families"),
                                 NumberBars(bySize, largerFamilies, kLargestFamilyBar, false,
                                            tr("More than 10")),
                                 stats.families));
    stats.charts.push_back(Chart("generations", N_("Generations of Parents"), N_("Sims"),
                                 NumberBars(byDepth, deeper, static_cast<size_t>(kDeepestGenerationBar), true,
                                            tr("More than 10")),
                                 allMembers));
    return stats;
}

std::string ShareText(size_t count, size_t total) {
    const double share = total ? static_cast<double>(count) / static_cast<double>(total) * 100.0 : 0.0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", share);
    return buffer;
}

TableText StatsOverviewTable(const NeighborhoodStats& stats) {
    TableText table;
    table.header = {tr("Count"), tr("Number")};
    table.rows = {{tr("Families"), std::to_string(stats.families)},
                  {tr("Homeless families"), std::to_string(stats.homelessFamilies)},
                  {tr("Sims in families"), std::to_string(stats.sims)},
                  {tr("Sims in homeless families"), std::to_string(stats.homelessSims)}};
    return table;
}

TableText StatChartTable(const StatChart& chart) {
    TableText table;
    table.header = {chart.title, tr("Number"), tr("Share")};
    for (const StatBar& bar : chart.bars)
        table.rows.push_back({bar.label, std::to_string(bar.count), ShareText(bar.count, chart.total)});
    return table;
}
