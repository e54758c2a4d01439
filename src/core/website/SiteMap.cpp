/*
 * Builds, once per website, the lookups that every page consults: each Sim's family and member
 * number, its position in the all-Sims list, the Sims that name it as a parent, its generation
 * depth and its finished name HTML. The constructor fills all of them, and the accessors only read
 * them. Each accessor has a fallback for a Sim it does not know: an empty link, an empty child
 * list, depth zero, or the plain escaped name.
 */
#include "website/SiteMap.h"

#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "stats/NeighborhoodStats.h"
#include "website/WebsitePages.h"

SiteMap::SiteMap(const SimRegistry& registry) {
    for (const Family* family : registry.families) families_.push_back(family);
    positions_.reserve(registry.allSims.Count());
    // A Sim's position is the map's size when it is inserted, so the list is numbered 0, 1, 2 in
    // order.
    for (const Sim* sim : registry.allSims) positions_.emplace(sim, positions_.size());
    places_.reserve(registry.allSims.Count());
    for (size_t f = 0; f < families_.size(); ++f) {
        size_t m = 0;
        for (const Sim* member : families_[f]->members) {
            // A member missing from the all-Sims list is given position 0.
            const auto found = positions_.find(member);
            // A Sim listed twice keeps its first entry.
            places_.emplace(member, Place{f, m++, found == positions_.end() ? 0 : found->second});
        }
    }
    // children_ is indexed by position, one list per Sim.
    children_.resize(positions_.size());
    for (const Sim* sim : registry.allSims) {
        // Only a parent recorded as a Sim, or one with no typed-in name, is looked up. A typed-in
        // name never links a child to a Sim.
        const Sim* mom = sim->mom.isSim || sim->mom.name.empty() ? sim->mom.Sim(registry) : nullptr;
        const Sim* dad = sim->dad.isSim || sim->dad.name.empty() ? sim->dad.Sim(registry) : nullptr;
        // A Sim named as both its mother and its father (a damaged file) is its
        // parent's child once.
        for (const Sim* parent : {mom, dad == mom ? nullptr : dad}) {
            if (parent == nullptr) continue;
            const auto found = positions_.find(parent);
            // Children are appended while walking the all-Sims list, which gives ChildrenOf its
            // order.
            if (found != positions_.end()) children_[found->second].push_back(sim);
        }
    }
    depths_ = GenerationDepths(registry);
    nameHtml_.reserve(positions_.size());
    for (const Sim* sim : registry.allSims) {
        const std::string link = SimLink(sim);
        const std::string name = HtmlEscaped(sim->ShownFullName());
        // A Sim in no family has an empty link, so its name stays unlinked text.
        nameHtml_.push_back(link.empty() ? name : "<a href=\"" + link + "\">" + name + "</a>");
    }
}

void SiteMap::AppendNameHtml(std::string& out, const Sim* sim) const {
    const auto found = positions_.find(sim);
    // The bound is checked because nameHtml_ and positions_ are filled by separate loops.
    if (found == positions_.end() || found->second >= nameHtml_.size())
        out += HtmlEscaped(sim->ShownFullName());
    else
        out += nameHtml_[found->second];
}

// The number is one-based: index 2 gives "family-3.html".
std::string SiteMap::FamilyPageName(size_t index) { return "family-" + std::to_string(index + 1) + ".html"; }

std::string SiteMap::SimAnchor(size_t member) { return "sim-" + std::to_string(member + 1); }

std::string SiteMap::SimLink(const Sim* sim) const {
    const auto found = places_.find(sim);
    if (found == places_.end()) return std::string();
    return FamilyPageName(found->second.family) + "#" + SimAnchor(found->second.member);
}

const std::vector<const Sim*>& SiteMap::ChildrenOf(const Sim* sim) const {
    static const std::vector<const Sim*> none;
    const auto found = positions_.find(sim);
    // A shared empty list lets a reference be returned for a Sim that is not known.
    return found == positions_.end() ? none : children_[found->second];
}

int SiteMap::GenerationsAbove(const Sim* sim) const {
    const auto found = positions_.find(sim);
    return found == positions_.end() || found->second >= depths_.size() ? 0 : depths_[found->second];
}
