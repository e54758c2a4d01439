/*
 * Lists a Sim's relatives without scanning the whole registry. ChildrenIndex is built once, filing
 * every Sim under each recorded parent. ListRelatives gathers A's ancestors breadth first, then
 * walks down from each through the index with a generation budget derived from maxCousinDegree,
 * and adds relatives through a partner. The `reach` map serves as both the seen set and the
 * remaining budget for every phase. Each candidate is then asked of KinshipQuery, filtered by
 * cousin degree and sorted.
 */
#include "kinship/Relatives.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <string>
#include <tuple>
#include <unordered_set>

#include "base/Text.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"

ChildrenIndex::ChildrenIndex(const SimRegistry& registry) {
    // Only a capacity hint; the map grows as needed.
    bySim_.reserve(registry.allSims.Count() / 2 + 16);
    for (const Sim* sim : registry.allSims) {
        const RecordedParents parents = RecordedParentsOf(*sim);
        for (const ParentIdentity& who : {parents.mother, parents.father}) {
            if (who.kind == ParentIdentity::Kind::SimLink) bySim_[who.simId].push_back(sim->id);
            else if (who.kind == ParentIdentity::Kind::TypedName) byTypedName_[who.typedName].push_back(sim->id);
        }
    }
}

// A missing or None parent gets the shared empty none_, so callers can iterate the result without
// a check.
const std::vector<int32_t>& ChildrenIndex::ChildrenOf(const ParentIdentity& parent) const {
    if (parent.kind == ParentIdentity::Kind::SimLink) {
        auto it = bySim_.find(parent.simId);
        return it == bySim_.end() ? none_ : it->second;
    }
    if (parent.kind == ParentIdentity::Kind::TypedName) {
        auto it = byTypedName_.find(parent.typedName);
        return it == byTypedName_.end() ? none_ : it->second;
    }
    return none_;
}

namespace {

ParentIdentity IdentityOfSim(const Sim& sim) {
    ParentIdentity who;
    who.kind = ParentIdentity::Kind::SimLink;
    who.simId = sim.id;
    return who;
}

struct Ancestor {
    ParentIdentity who;
    int depth;
};

// A's ancestors, each once at its nearest distance, breadth first (a loop in
// the links meets people already seen and ends there).
std::vector<Ancestor> AncestorsOf(const SimRegistry& registry, const Sim& a) {
    // `found` is also the queue: index i advances while push_back appends, so the walk is breadth
    // first with A at depth 0.
    std::vector<Ancestor> found{{IdentityOfSim(a), 0}};
    std::unordered_set<int32_t> seenSims{a.id};
    std::unordered_set<std::string_view> seenNames;
    for (size_t i = 0; i < found.size(); ++i) {
        // Typed-in parents have no recorded parents, so a line ends at them.
        if (found[i].who.kind != ParentIdentity::Kind::SimLink) continue;
        const Sim* sim = registry.FindSim(found[i].who.simId);
        if (sim == nullptr) continue;
        const RecordedParents parents = RecordedParentsOf(*sim);
        for (const ParentIdentity& who : {parents.mother, parents.father}) {
            if (who.kind == ParentIdentity::Kind::SimLink) {
                // Links to ids the registry lacks are dropped. Because the walk is breadth first,
                // the first insert records each Sim at its nearest depth.
                if (registry.FindSim(who.simId) == nullptr || !seenSims.insert(who.simId).second) continue;
            } else if (who.kind == ParentIdentity::Kind::TypedName) {
                // Typed-in parents are told apart only by their text, so two with the same name
                // count as one ancestor.
                if (!seenNames.insert(who.typedName).second) continue;
            } else {
                continue;
            }
            found.push_back({who, found[i].depth + 1});
        }
    }
    return found;
}

}  // namespace

std::vector<Relative> ListRelatives(const SimRegistry& registry, const ChildrenIndex& children, const Sim& a,
                                    int maxCousinDegree) {
    // Blood relatives are the ancestors and everyone below them. Below an
    // ancestor `up` generations away, a relative `down` generations below is
    // a cousin of degree min(up, down) - 1, so a limit on the degree bounds
    // how far down the walk from a distant ancestor goes.
    std::unordered_map<int32_t, int> reach;  // Sim id -> generations still allowed below it
    // `candidates` keeps ids in first-seen order.
    std::vector<int32_t> candidates;
    auto consider = [&](int32_t id) {
        // consider must run before the matching try_emplace into `reach`; otherwise the id would
        // already be present and would be skipped.
        if (id != a.id && reach.find(id) == reach.end()) candidates.push_back(id);
    };
    for (const Ancestor& ancestor : AncestorsOf(registry, a)) {
        if (ancestor.who.kind == ParentIdentity::Kind::SimLink) {
            consider(ancestor.who.simId);
            // A budget of -1 marks an ancestor as seen without room below it. A later down walk
            // that reaches it with a budget of 0 or more raises the value and continues below it.
            reach.try_emplace(ancestor.who.simId, -1);
        }
        // An ancestor within maxCousinDegree + 1 generations cannot produce a cousin beyond the
        // limit, since min(up, down) - 1 ≤ up - 1, so its line is unbounded. For example, with
        // limit 1 a grandparent (depth 2) is unbounded. A depth-5 ancestor allows 2 generations,
        // so min(5, down) - 1 stays at 1 or below.
        const int allowed =
            maxCousinDegree < 0 || ancestor.depth <= maxCousinDegree + 1 ? INT_MAX : maxCousinDegree + 1;
        std::deque<std::pair<ParentIdentity, int>> below{{ancestor.who, allowed}};
        while (!below.empty()) {
            auto [who, budget] = below.front();
            below.pop_front();
            // Budgets only shrink by one per step, so even INT_MAX cannot overflow. A loop in the
            // links also ends, because each revisit carries less budget.
            if (budget <= 0) continue;
            for (int32_t childId : children.ChildrenOf(who)) {
                // A child is walked again only when reached with more remaining budget than
                // before, for example from a nearer ancestor; otherwise it is skipped.
                auto [it, added] = reach.try_emplace(childId, budget - 1);
                if (added) {
                    // A can appear below its own ancestors; it is recorded in `reach` but never
                    // listed.
                    if (childId != a.id) candidates.push_back(childId);
                } else if (it->second < budget - 1) {
                    it->second = budget - 1;  // reached again with room to go further
                } else {
                    continue;
                }
                ParentIdentity child;
                child.kind = ParentIdentity::Kind::SimLink;
                child.simId = childId;
                below.emplace_back(child, budget - 1);
            }
        }
    }

    // Relatives through a partner: the partner, the married partner's parents,
    // siblings and children, the married partners of A's parents, siblings and
    // children.
    auto spouseOf = [&](const Sim& sim) -> const Sim* {
        // Only a married partner counts here; other partner statuses give nullptr.
        return sim.status == kStatusMarried ? registry.FindSim(sim.partnerId) : nullptr;
    };
    // With partnersOfThem false, the Sim's parents, its siblings (including itself) and its
    // children become candidates. With it true, the married partners of those people do.
    auto addFamilyOf = [&](const Sim& sim, bool partnersOfThem) {
        const RecordedParents parents = RecordedParentsOf(sim);
        std::vector<int32_t> near;
        for (const ParentIdentity& who : {parents.mother, parents.father}) {
            if (who.kind == ParentIdentity::Kind::SimLink) near.push_back(who.simId);
            // Siblings are found through typed-in parents as well as linked ones.
            if (!who.IsNone())
                for (int32_t sibling : children.ChildrenOf(who)) near.push_back(sibling);
        }
        for (int32_t child : children.ChildrenOf(IdentityOfSim(sim))) near.push_back(child);
        for (int32_t id : near) {
            if (!partnersOfThem) {
                consider(id);
                reach.try_emplace(id, -1);
                continue;
            }
            const Sim* relative = registry.FindSim(id);
            const Sim* spouse = relative ? spouseOf(*relative) : nullptr;
            if (spouse) {
                consider(spouse->id);
                reach.try_emplace(spouse->id, -1);
            }
        }
    };
    // The partner is listed whatever its status.
    if (const Sim* partner = registry.FindSim(a.partnerId)) {
        consider(partner->id);
        reach.try_emplace(partner->id, -1);
    }
    // The spouse's family gives parents-in-law, siblings-in-law and stepchildren.
    if (const Sim* spouse = spouseOf(a)) addFamilyOf(*spouse, false);
    // Spouses of A's family give step-parents, siblings' spouses and children-in-law.
    addFamilyOf(a, true);

    std::vector<Relative> relatives;
    KinshipQuery query(registry, a);
    for (int32_t id : candidates) {
        const Sim* other = registry.FindSim(id);
        if (other == nullptr || other == &a) continue;
        // The downward walk only bounds the search, so the cousin limit is enforced here per
        // relation. A Sim left with no relation is dropped.
        Relative relative{id, query.RelationsTo(*other)};
        if (maxCousinDegree >= 0)
            std::erase_if(relative.relations,
                          [&](const Relation& r) { return r.CousinDegree() > maxCousinDegree; });
        if (!relative.relations.empty()) relatives.push_back(std::move(relative));
    }
    // Each relative's place worked out once: the closest relation, then the name.
    struct Place {
        // Blood relations sort before partner relations. After that come Generations(), then the
        // up/down difference, then `up`.
        std::tuple<int, int, int, int> closeness;
        std::string name;
        size_t index;
    };
    std::vector<Place> places;
    places.reserve(relatives.size());
    for (size_t i = 0; i < relatives.size(); ++i) {
        const Relation& r = relatives[i].relations.front();
        places.push_back({{r.kind == Relation::Kind::Blood ? 0 : 1, r.Generations(), std::abs(r.up - r.down), r.up},
                          AsciiLower(registry.FindSim(relatives[i].simId)->SortName()), i});
    }
    // stable_sort keeps candidate order among fully equal keys.
    std::stable_sort(places.begin(), places.end(), [](const Place& x, const Place& y) {
        if (x.closeness != y.closeness) return x.closeness < y.closeness;
        return x.name < y.name;
    });
    std::vector<Relative> ordered;
    ordered.reserve(relatives.size());
    // Entries are moved out of `relatives`, which is left holding moved-from values.
    for (const Place& place : places) ordered.push_back(std::move(relatives[place.index]));
    return ordered;
}

