#include "kinship/Kinship.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "model/ParentIdentity.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"

namespace {

// A damaged file can tie its parent links into loops and knots whose simple
// paths grow without end; the walk stops adding paths past these counts, which
// no real family comes near (a path per ancestor and a few more where cousins
// married).
constexpr size_t kMaxPathsPerSide = 1u << 16;
constexpr size_t kMaxPairChecks = 1u << 20;

bool SortsBefore(const Relation& x, const Relation& y) {
    auto key = [](const Relation& r) {
        return std::make_tuple(r.kind == Relation::Kind::Blood ? 0 : 1, r.Generations(), std::abs(r.up - r.down),
                               r.up, r.half ? 1 : 0, static_cast<int>(r.partner));
    };
    return key(x) < key(y);
}

}  // namespace

std::string KinPersonName(const SimRegistry& registry, const KinPerson& person) {
    if (!person.isSim) return person.typedName;
    const Sim* sim = registry.FindSim(person.simId);
    return sim ? sim->ShownFullName() : std::string();
}

int Relation::Generations() const {
    if (kind == Kind::Blood) return up + down;
    switch (partner) {
    case PartnerRelation::Spouse:
    case PartnerRelation::Partner: return 1;
    case PartnerRelation::SiblingInLaw: return 3;
    default: return 2;
    }
}

int Relation::CousinDegree() const {
    if (kind != Kind::Blood) return 0;
    return std::max(0, std::min(up, down) - 1);
}

// The people met on the walks up from A and from B, numbered as met, each with
// its two recorded parents, and every simple path up from A and from B.
class KinshipQuery::Lines {
public:
    explicit Lines(const SimRegistry& registry) : registry_(registry) {}

    struct Step {
        int node;
        int prev;  // the step below on the same path; -1 at the start
        int depth;
    };

    int NodeOfSim(const Sim& sim) {
        auto [it, added] = simNodes_.try_emplace(sim.id, static_cast<int>(nodes_.size()));
        if (added) nodes_.push_back(Node{&sim, {}});
        return it->second;
    }

    int NodeOf(const ParentIdentity& who) {
        if (who.kind == ParentIdentity::Kind::SimLink) {
            const Sim* sim = registry_.FindSim(who.simId);
            return sim ? NodeOfSim(*sim) : -1;
        }
        if (who.kind == ParentIdentity::Kind::TypedName) {
            auto [it, added] = typedNodes_.try_emplace(who.typedName, static_cast<int>(nodes_.size()));
            if (added) nodes_.push_back(Node{nullptr, who.typedName});
            return it->second;
        }
        return -1;
    }

    // The node's mother and father (-1 for none), worked out once.
    std::pair<int, int> ParentsOf(int node) {
        if (!nodes_[node].parentsKnown) {
            int mother = -1, father = -1;
            if (const Sim* sim = nodes_[node].sim) {
                const RecordedParents parents = RecordedParentsOf(*sim);
                mother = NodeOf(parents.mother);
                father = NodeOf(parents.father);
            }
            nodes_[node].mother = mother;
            nodes_[node].father = father;
            nodes_[node].parentsKnown = true;
        }
        return {nodes_[node].mother, nodes_[node].father};
    }

    // The two parents as an unordered pair, to tell full from half relations.
    std::pair<int, int> ParentSet(int node) {
        auto [m, f] = ParentsOf(node);
        return {std::min(m, f), std::max(m, f)};
    }

    // Every simple path up from `start` (a path never meets a person twice, so
    // loops in the links end it), depth first.
    std::vector<Step> PathsUp(int start) {
        std::vector<Step> steps{{start, -1, 0}};
        // Kept from walk to walk (each walk leaves it cleared), so that a walk
        // costs its own paths, not the count of people met so far.
        std::vector<char>& onPath = onPath_;
        auto mark = [&](int node, char value) {
            if (static_cast<size_t>(node) >= onPath.size()) onPath.resize(nodes_.size() + 1, 0);
            onPath[static_cast<size_t>(node)] = value;
        };
        auto marked = [&](int node) {
            return static_cast<size_t>(node) < onPath.size() && onPath[static_cast<size_t>(node)] != 0;
        };
        struct Frame {
            int step;
            int next;
        };
        std::vector<Frame> stack{{0, 0}};
        mark(start, 1);
        while (!stack.empty()) {
            const int stepIndex = stack.back().step;
            const int which = stack.back().next++;
            const Step step = steps[static_cast<size_t>(stepIndex)];
            if (which == 2) {
                mark(step.node, 0);
                stack.pop_back();
                continue;
            }
            auto [mother, father] = ParentsOf(step.node);
            const int parent = which == 0 ? mother : father;
            if (parent < 0 || marked(parent) || steps.size() >= kMaxPathsPerSide) continue;
            steps.push_back({parent, stepIndex, step.depth + 1});
            mark(parent, 1);
            stack.push_back({static_cast<int>(steps.size() - 1), 0});
        }
        return steps;
    }

    KinPerson PersonOf(int node) const {
        KinPerson person;
        if (const Sim* sim = nodes_[node].sim) {
            person.isSim = true;
            person.simId = sim->id;
        } else {
            person.typedName = std::string(nodes_[node].typed);
        }
        return person;
    }

    size_t NodeCount() const { return nodes_.size(); }

    std::vector<Step> fromA;  // every path up from A, once walked
    bool haveA = false;

    // A's paths by the person they end at: the first step, then each step's next.
    void IndexPathsOfA() {
        endOfA_.assign(nodes_.size(), -1);
        nextOfA_.assign(fromA.size(), -1);
        for (size_t i = fromA.size(); i-- > 0;) {
            const auto node = static_cast<size_t>(fromA[i].node);
            nextOfA_[i] = endOfA_[node];
            endOfA_[node] = static_cast<int>(i);
        }
    }
    int FirstPathOfAAt(int node) const {
        return static_cast<size_t>(node) < endOfA_.size() ? endOfA_[static_cast<size_t>(node)] : -1;
    }
    int NextPathOfA(int step) const { return nextOfA_[static_cast<size_t>(step)]; }

    // A fresh mark for every person met so far, cleared in constant time.
    unsigned NewStamp() {
        if (stamp_.size() < nodes_.size()) stamp_.resize(nodes_.size(), 0);
        return ++stampNow_;
    }
    void Stamp(int node, unsigned stamp) { stamp_[static_cast<size_t>(node)] = stamp; }
    bool Stamped(int node, unsigned stamp) const { return stamp_[static_cast<size_t>(node)] == stamp; }

private:
    struct Node {
        const Sim* sim;
        std::string_view typed;
        int mother = -1;
        int father = -1;
        bool parentsKnown = false;
    };
    const SimRegistry& registry_;
    std::vector<Node> nodes_;
    std::unordered_map<int32_t, int> simNodes_;
    std::unordered_map<std::string_view, int> typedNodes_;
    std::vector<char> onPath_;
    std::vector<int> endOfA_;
    std::vector<int> nextOfA_;
    std::vector<unsigned> stamp_;
    unsigned stampNow_ = 0;
};

KinshipQuery::KinshipQuery(const SimRegistry& registry, const Sim& a)
    : registry_(registry), a_(a), lines_(std::make_unique<Lines>(registry)) {}

KinshipQuery::~KinshipQuery() = default;

std::vector<Relation> KinshipQuery::BloodRelationsTo(const Sim& b) {
    if (&b == &a_ || b.id == a_.id) return {};
    Lines& lines = *lines_;
    const int nodeA = lines.NodeOfSim(a_);
    const int nodeB = lines.NodeOfSim(b);
    // A's paths are walked once for all questions.
    if (!lines.haveA) {
        lines.fromA = lines.PathsUp(nodeA);
        lines.IndexPathsOfA();
        lines.haveA = true;
    }
    const std::vector<Lines::Step>& fromA = lines.fromA;
    const std::vector<Lines::Step> fromB = lines.PathsUp(nodeB);

    // A relation runs up from A and up from B to a common ancestor along two
    // paths that meet nowhere else: where they meet lower down, that person is
    // the nearer common ancestor and the relation is through them instead.
    size_t checks = 0;
    struct Group {
        int up, down;
        int belowA, belowB;
        std::vector<int> ancestors;
    };
    std::map<std::tuple<int, int, int, int>, Group> groups;
    for (size_t ib = 0; ib < fromB.size() && checks < kMaxPairChecks; ++ib) {
        const Lines::Step& sb = fromB[ib];
        for (int ia = lines.FirstPathOfAAt(sb.node); ia >= 0; ia = lines.NextPathOfA(ia)) {
            if (++checks > kMaxPairChecks) break;
            const Lines::Step& sa = fromA[static_cast<size_t>(ia)];
            const unsigned stamp = lines.NewStamp();
            for (int s = sa.prev; s >= 0; s = fromA[static_cast<size_t>(s)].prev)
                lines.Stamp(fromA[static_cast<size_t>(s)].node, stamp);
            bool meets = false;
            for (int s = sb.prev; s >= 0 && !meets; s = fromB[static_cast<size_t>(s)].prev)
                meets = lines.Stamped(fromB[static_cast<size_t>(s)].node, stamp);
            if (meets) continue;
            const int belowA = sa.prev >= 0 ? fromA[static_cast<size_t>(sa.prev)].node : -1;
            const int belowB = sb.prev >= 0 ? fromB[static_cast<size_t>(sb.prev)].node : -1;
            Group& group = groups[{sa.depth, sb.depth, belowA, belowB}];
            group.up = sa.depth;
            group.down = sb.depth;
            group.belowA = belowA;
            group.belowB = belowB;
            if (std::find(group.ancestors.begin(), group.ancestors.end(), sa.node) == group.ancestors.end())
                group.ancestors.push_back(sa.node);
        }
    }
    // Common ancestors are named in the order A's walk meets them (mother's side first).
    for (auto& [key, group] : groups)
        std::sort(group.ancestors.begin(), group.ancestors.end(),
                  [&](int x, int y) { return lines.FirstPathOfAAt(x) < lines.FirstPathOfAAt(y); });

    // The same words reached through different ancestors (double cousins, a
    // great-grandmother on both sides) are one relation with all of them.
    std::vector<Relation> relations;
    for (auto& entry : groups) {
        // A named reference, not a structured binding: lambdas below use it.
        const auto& group = entry.second;
        const bool half = group.belowA >= 0 && group.belowB >= 0 &&
                          lines.ParentSet(group.belowA) != lines.ParentSet(group.belowB);
        auto same = std::find_if(relations.begin(), relations.end(), [&](const Relation& r) {
            return r.up == group.up && r.down == group.down && r.half == half;
        });
        if (same == relations.end()) {
            Relation relation;
            relation.up = group.up;
            relation.down = group.down;
            relation.half = half;
            relation.term = BloodRelationTerm(group.up, group.down, half, b.male);
            relations.push_back(std::move(relation));
            same = relations.end() - 1;
        }
        for (int node : group.ancestors) {
            KinPerson person = lines.PersonOf(node);
            if (std::find(same->through.begin(), same->through.end(), person) == same->through.end())
                same->through.push_back(std::move(person));
        }
    }
    std::stable_sort(relations.begin(), relations.end(), SortsBefore);
    return relations;
}

std::vector<Relation> KinshipQuery::RelationsTo(const Sim& b) {
    std::vector<Relation> relations = BloodRelationsTo(b);
    if (relations.empty() && &b != &a_) relations = PartnerRelations(registry_, a_, b);
    return relations;
}

std::vector<Relation> FindRelations(const SimRegistry& registry, const Sim& a, const Sim& b) {
    KinshipQuery query(registry, a);
    return query.RelationsTo(b);
}

namespace {

constexpr int kCloseGenerations = 4;

struct NearAncestor {
    ParentIdentity who;
    const Sim* sim;  // the Sim, when `who` is one; its parents are looked at next
    int depth;
};

// A Sim and its ancestors up to four generations, each at its nearest distance.
void NearAncestors(const SimRegistry& registry, const Sim& sim, std::vector<NearAncestor>& out) {
    out.clear();
    ParentIdentity self;
    self.kind = ParentIdentity::Kind::SimLink;
    self.simId = sim.id;
    out.push_back({self, &sim, 0});
    for (size_t i = 0; i < out.size(); ++i) {
        const Sim* child = out[i].sim;
        if (out[i].depth == kCloseGenerations || child == nullptr) continue;
        const RecordedParents parents = RecordedParentsOf(*child);
        for (const ParentIdentity& who : {parents.mother, parents.father}) {
            if (who.IsNone()) continue;
            const Sim* parent = nullptr;
            if (who.kind == ParentIdentity::Kind::SimLink) {
                parent = registry.FindSim(who.simId);
                if (parent == nullptr) continue;
            }
            const bool seen = std::any_of(out.begin(), out.end(), [&](const NearAncestor& n) { return n.who == who; });
            if (!seen) out.push_back({who, parent, out[i].depth + 1});
        }
    }
}

}  // namespace

bool AreCloseRelatives(const SimRegistry& registry, const Sim& a, const Sim& b) {
    if (&a == &b) return false;
    // The nearest common ancestor lies on two paths that meet nowhere else when
    // the sum of the two distances is smallest, so the sums of the nearest
    // distances decide, and only ancestors four generations up can count.
    thread_local std::vector<NearAncestor> nearA, nearB;
    NearAncestors(registry, a, nearA);
    NearAncestors(registry, b, nearB);
    for (const NearAncestor& x : nearA)
        for (const NearAncestor& y : nearB)
            if (x.depth + y.depth <= kCloseGenerations && x.who == y.who) return true;
    return false;
}

namespace {

// The Sim a Sim is married to, when the link is there and names another Sim.
const Sim* MarriedPartner(const SimRegistry& registry, const Sim& sim) {
    if (sim.status != kStatusMarried) return nullptr;
    const Sim* partner = registry.FindSim(sim.partnerId);
    return partner != &sim ? partner : nullptr;
}

bool IsParentOf(const Sim& parent, const Sim& child) {
    const RecordedParents parents = RecordedParentsOf(child);
    for (const ParentIdentity& who : {parents.mother, parents.father})
        if (who.kind == ParentIdentity::Kind::SimLink && who.simId == parent.id) return true;
    return false;
}

// Two Sims with a recorded parent in common (a typed-in name counts, a link to a
// Sim no longer there does not).
bool AreSiblings(const SimRegistry& registry, const Sim& x, const Sim& y) {
    if (&x == &y) return false;
    const RecordedParents px = RecordedParentsOf(x);
    const RecordedParents py = RecordedParentsOf(y);
    for (const ParentIdentity& one : {px.mother, px.father}) {
        if (one.IsNone()) continue;
        if (one.kind == ParentIdentity::Kind::SimLink && registry.FindSim(one.simId) == nullptr) continue;
        if (one == py.mother || one == py.father) return true;
    }
    return false;
}

KinPerson PersonOfSim(const Sim& sim) {
    KinPerson person;
    person.isSim = true;
    person.simId = sim.id;
    return person;
}

}  // namespace

std::vector<Relation> PartnerRelations(const SimRegistry& registry, const Sim& a, const Sim& b) {
    std::vector<Relation> relations;
    auto add = [&](PartnerRelation kind, const Sim* via) {
        for (const Relation& r : relations)
            if (r.partner == kind) return;
        Relation relation;
        relation.kind = Relation::Kind::ThroughPartner;
        relation.partner = kind;
        relation.term = PartnerRelationTerm(kind, b.male);
        if (via) relation.through.push_back(PersonOfSim(*via));
        relations.push_back(std::move(relation));
    };
    if (&a == &b) return relations;

    const Sim* linkedBy = a.partnerId == b.id ? &a : (b.partnerId == a.id ? &b : nullptr);
    if (linkedBy && linkedBy->status != kStatusNone && linkedBy->status != kStatusSingle)
        add(linkedBy->status == kStatusMarried ? PartnerRelation::Spouse : PartnerRelation::Partner, nullptr);

    const Sim* spouseOfA = MarriedPartner(registry, a);
    const Sim* spouseOfB = MarriedPartner(registry, b);
    if (spouseOfA && spouseOfA != &b && IsParentOf(b, *spouseOfA)) add(PartnerRelation::ParentInLaw, spouseOfA);
    if (spouseOfA && spouseOfA != &b && AreSiblings(registry, *spouseOfA, b))
        add(PartnerRelation::SiblingInLaw, spouseOfA);
    if (spouseOfB && spouseOfB != &a && AreSiblings(registry, a, *spouseOfB))
        add(PartnerRelation::SiblingInLaw, spouseOfB);
    if (spouseOfB && spouseOfB != &a && IsParentOf(a, *spouseOfB)) add(PartnerRelation::ChildInLaw, spouseOfB);
    if (spouseOfB && spouseOfB != &a && IsParentOf(*spouseOfB, a) && !IsParentOf(b, a))
        add(PartnerRelation::StepParent, spouseOfB);
    if (spouseOfA && spouseOfA != &b && IsParentOf(*spouseOfA, b) && !IsParentOf(a, b))
        add(PartnerRelation::StepChild, spouseOfA);
    std::stable_sort(relations.begin(), relations.end(), SortsBefore);
    return relations;
}

std::string CloseRelationTerm(const SimRegistry& registry, const Sim& a, const Sim& b) {
    if (!AreCloseRelatives(registry, a, b)) return {};
    KinshipQuery query(registry, a);
    const std::vector<Relation> relations = query.BloodRelationsTo(b);
    return relations.empty() ? std::string() : relations.front().term;
}
