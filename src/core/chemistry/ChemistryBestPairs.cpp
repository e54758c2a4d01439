// "Best pairs overall": the chemistry matching as one problem over all rows.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <unordered_map>

#include "chemistry/ChemistryMatching.h"
#include "chemistry/WeightedMatching.h"
#include "kinship/Kinship.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"

namespace {

// One candidate pair of vertices. The map candidateOf keeps it unique per unordered pair, so type
// holds the larger type value of all qualifying entries met for the two Sims.
struct Candidate {
    int u, v;  // vertices, u < v
    int32_t type;
};

// Finds the root with path halving: each step points x at its grandparent, so later lookups walk
// shorter chains. The parent chains must end at a self-parented entry.
int FindRoot(std::vector<int>& parent, int x) {
    while (parent[static_cast<size_t>(x)] != x) {
        parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
        x = parent[static_cast<size_t>(x)];
    }
    return x;
}

// A group too large for the exact pairing: High pairs first, then Medium, in
// the order the candidates were met.
void PairGreedily(const std::vector<const Candidate*>& edges, std::vector<int>& partnerOf,
                  std::vector<int32_t>& typeOf) {
    // High edges are taken in a full pass before any Medium edge, so a Medium edge only gets Sims
    // that no High edge took. The result depends on edge order: with High edges a-b then b-c, a-b
    // is taken and c stays unpaired.
    for (int32_t type : {kChemistryHigh, kChemistryMedium})
        for (const Candidate* c : edges)
            if (c->type == type && partnerOf[static_cast<size_t>(c->u)] < 0 && partnerOf[static_cast<size_t>(c->v)] < 0) {
                partnerOf[static_cast<size_t>(c->u)] = c->v;
                partnerOf[static_cast<size_t>(c->v)] = c->u;
                typeOf[static_cast<size_t>(c->u)] = typeOf[static_cast<size_t>(c->v)] = type;
            }
}

}  // namespace

// The rows are built exactly as in GenerateMatchResults, each starting with no partner (-1, -1).
// Only the final loop fills them in, from partnerOf and typeOf.
std::vector<MatchResult> GenerateBestPairResults(const SimRegistry& registry, const ChemMatchOptions& options) {
    std::vector<MatchResult> results;
    for (const Family* family : registry.families)
        for (const Sim* sim : family->members)
            if (sim->LifeStage() == options.lifeStage && PassesMatchFilter(*sim, options))
                results.push_back({sim->id, -1, -1});

    // The Sims that can be paired, rows and partners, as vertices; each pair of
    // them once, with the higher type of their qualifying entries.
    std::vector<const Sim*> sims;
    std::unordered_map<int32_t, int> vertexOf;
    // Numbers Sims densely in the order first met, so that sims[v] is the Sim of vertex v.
    auto vertex = [&](const Sim* sim) {
        auto [it, added] = vertexOf.try_emplace(sim->id, static_cast<int>(sims.size()));
        if (added) sims.push_back(sim);
        return it->second;
    };
    std::vector<Candidate> candidates;
    // The key packs u into the high 32 bits and v into the low ones (u=3, v=7 gives 3·2^32+7). It
    // maps to an index into candidates, or to SIZE_MAX for a pair left out as relatives, so that
    // the reverse entry cannot add that pair later.
    std::unordered_map<uint64_t, size_t> candidateOf;
    for (const MatchResult& result : results) {
        const Sim* sim = registry.FindSim(result.simId);
        if (sim == nullptr) continue;
        for (const ChemistryEntry& entry : sim->chemistry) {
            if (entry.type != kChemistryMedium && entry.type != kChemistryHigh) continue;
            const Sim* other = registry.FindSim(entry.simId);
            if (other == nullptr || other == sim || other->id == sim->id) continue;
            if (!options.differentAges && other->LifeStage() != options.lifeStage) continue;
            if (!PassesMatchFilter(*other, options)) continue;
            int u = vertex(sim), v = vertex(other);
            if (u > v) std::swap(u, v);
            const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(u)) << 32) | static_cast<uint32_t>(v);
            auto [it, added] = candidateOf.try_emplace(key, candidates.size());
            if (added) {
                // The relatives check runs once per pair, when it is first met, and its answer is
                // kept in the map.
                if (options.leaveOutRelatives && AreCloseRelatives(registry, *sim, *other)) {
                    it->second = SIZE_MAX;
                    continue;
                }
                candidates.push_back({u, v, entry.type});
            } else if (it->second != SIZE_MAX) {
                // The second entry for the same pair, usually the other Sim's entry for this row,
                // can only raise the type.
                candidates[it->second].type = std::max(candidates[it->second].type, entry.type);
            }
        }
    }

    // Pairs never cross from one group of Sims linked by chemistry to another,
    // so each group is paired on its own.
    const int count = static_cast<int>(sims.size());
    std::vector<int> parent(static_cast<size_t>(count));
    std::iota(parent.begin(), parent.end(), 0);
    // Unions the ends of every candidate, so each group holds the vertices joined by chains of
    // candidates.
    for (const Candidate& c : candidates) parent[static_cast<size_t>(FindRoot(parent, c.u))] = FindRoot(parent, c.v);
    std::unordered_map<int, std::vector<const Candidate*>> groups;
    // The pointers into candidates stay valid because that vector no longer grows.
    for (const Candidate& c : candidates) groups[FindRoot(parent, c.u)].push_back(&c);
    std::vector<int> groupSize(static_cast<size_t>(count), 0);
    for (int x = 0; x < count; ++x) ++groupSize[static_cast<size_t>(FindRoot(parent, x))];

    std::vector<int> partnerOf(static_cast<size_t>(count), -1);
    std::vector<int32_t> typeOf(static_cast<size_t>(count), -1);
    for (auto& [root, edges] : groups) {
        const int size = groupSize[static_cast<size_t>(root)];
        if (size > kBestPairsExactLimit) {
            PairGreedily(edges, partnerOf, typeOf);
            continue;
        }
        // Numbered within the group; one High pair outweighs every Medium pair
        // the group could hold.
        std::unordered_map<int, int> local;
        std::vector<int> global;
        auto at = [&](int x) {
            auto [it, added] = local.try_emplace(x, static_cast<int>(global.size()));
            if (added) global.push_back(x);
            return it->second;
        };
        // A group of n vertices holds at most n/2 pairs, so all its Medium pairs together weigh
        // less than one High pair. With size 7, highWeight is 4 and three Medium pairs weigh 3. A
        // matching with more High pairs therefore always wins.
        const int64_t highWeight = size / 2 + 1;
        std::vector<WeightedEdge> weighted;
        weighted.reserve(edges.size());
        for (const Candidate* c : edges)
            weighted.push_back({at(c->u), at(c->v), c->type == kChemistryHigh ? highWeight : 1});
        // Local vertex lu is paired with lv when matched[lu] equals lv. Only candidate edges are
        // checked, so each pair takes its type from its own edge.
        const std::vector<int> matched = MaximumWeightMatching(static_cast<int>(global.size()), weighted);
        for (const Candidate* c : edges) {
            const int lu = local[c->u], lv = local[c->v];
            if (matched[static_cast<size_t>(lu)] == lv) {
                partnerOf[static_cast<size_t>(c->u)] = c->v;
                partnerOf[static_cast<size_t>(c->v)] = c->u;
                typeOf[static_cast<size_t>(c->u)] = typeOf[static_cast<size_t>(c->v)] = c->type;
            }
        }
    }

    // Both ends were written, so a row paired with another row proposes it and is proposed back.
    // Rows with no vertex or no partner keep -1.
    for (MatchResult& result : results) {
        auto it = vertexOf.find(result.simId);
        if (it == vertexOf.end()) continue;
        const int partner = partnerOf[static_cast<size_t>(it->second)];
        if (partner < 0) continue;
        result.partnerId = sims[static_cast<size_t>(partner)]->id;
        result.value = typeOf[static_cast<size_t>(it->second)];
    }
    return results;
}
