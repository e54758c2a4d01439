#include "kinship/RelationPath.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "model/ParentIdentity.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"

namespace {

// A person as a map key: Sims by id, typed-in parents by name.
using PersonKey = std::pair<int, std::string>;
PersonKey KeyOf(const KinPerson& person) {
    return person.isSim ? PersonKey{person.simId, std::string()} : PersonKey{-1, person.typedName};
}

KinPerson PersonOf(const ParentIdentity& who) {
    KinPerson person;
    if (who.kind == ParentIdentity::Kind::SimLink) {
        person.isSim = true;
        person.simId = who.simId;
    } else {
        person.typedName = std::string(who.typedName);
    }
    return person;
}

// The people from `ancestor` down to `start` (start last, the ancestor left out),
// found by walking up from `start` over recorded parents, breadth first, each
// person once; empty when `start` is the ancestor or the ancestor is not found
// within `generations`.
std::vector<KinPerson> DownFrom(const SimRegistry& registry, const Sim& start, const KinPerson& ancestor,
                                int generations) {
    KinPerson self;
    self.isSim = true;
    self.simId = start.id;
    if (self == ancestor) return {};
    std::map<PersonKey, std::pair<PersonKey, int>> below;  // person -> (the child it was reached from, depth)
    std::map<PersonKey, KinPerson> people;
    std::deque<KinPerson> queue{self};
    below[KeyOf(self)] = {KeyOf(self), 0};
    people[KeyOf(self)] = self;
    while (!queue.empty()) {
        const KinPerson person = queue.front();
        queue.pop_front();
        const int depth = below[KeyOf(person)].second;
        if (person == ancestor) {
            std::vector<KinPerson> path;
            for (PersonKey at = below[KeyOf(person)].first; at != KeyOf(self); at = below[at].first)
                path.push_back(people[at]);
            std::vector<KinPerson> down(path.begin(), path.end());
            down.push_back(self);
            return down;
        }
        if (depth >= generations || !person.isSim) continue;  // a typed-in parent has no recorded parents
        const Sim* sim = registry.FindSim(person.simId);
        if (sim == nullptr) continue;
        const RecordedParents parents = RecordedParentsOf(*sim);
        for (const ParentIdentity& who : {parents.mother, parents.father}) {
            if (who.IsNone()) continue;
            const KinPerson parent = PersonOf(who);
            if (!below.emplace(KeyOf(parent), std::pair{KeyOf(person), depth + 1}).second) continue;
            people[KeyOf(parent)] = parent;
            queue.push_back(parent);
        }
    }
    return {};
}

}  // namespace

std::optional<RelationPath> ClosestBloodPath(const SimRegistry& registry, const Sim& a, const Sim& b) {
    if (&a == &b) return std::nullopt;
    KinshipQuery query(registry, a);
    const std::vector<Relation> relations = query.BloodRelationsTo(b);
    if (relations.empty() || relations.front().through.empty()) return std::nullopt;
    const Relation& closest = relations.front();
    RelationPath path;
    path.ancestor = closest.through.front();
    path.downToA = DownFrom(registry, a, path.ancestor, closest.up);
    path.downToB = DownFrom(registry, b, path.ancestor, closest.down);
    // A line not found (a damaged file) gives no chart rather than a wrong one.
    if ((closest.up > 0 && path.downToA.empty()) || (closest.down > 0 && path.downToB.empty())) return std::nullopt;
    return path;
}

PathChart LayOutPath(const SimRegistry& registry, const RelationPath& path, int boxWidth, int boxHeight, int gap) {
    PathChart chart;
    const bool twoLines = !path.downToA.empty() && !path.downToB.empty();
    const int columns = twoLines ? 2 : 1;
    chart.width = columns * boxWidth + (columns - 1) * gap;
    auto add = [&](const KinPerson& person, int x, int row, bool end) {
        chart.boxes.push_back({x, row * (boxHeight + gap), boxWidth, boxHeight, KinPersonName(registry, person), end});
        return chart.boxes.size() - 1;
    };
    // The ancestor is one of the two ends when a line is empty (a parent, a grandmother…).
    const size_t top = add(path.ancestor, (chart.width - boxWidth) / 2, 0, !twoLines);
    int rows = 1;
    auto addLine = [&](const std::vector<KinPerson>& line, int x) {
        size_t above = top;
        for (size_t i = 0; i < line.size(); ++i) {
            const size_t box = add(line[i], x, static_cast<int>(i) + 1, i + 1 == line.size());
            const PathChart::Box& from = chart.boxes[above];
            const PathChart::Box& to = chart.boxes[box];
            chart.lines.push_back({from.x + from.width / 2, from.y + from.height, to.x + to.width / 2, to.y});
            above = box;
        }
        rows = std::max(rows, static_cast<int>(line.size()) + 1);
    };
    addLine(path.downToA, 0);
    addLine(path.downToB, twoLines ? boxWidth + gap : 0);
    chart.height = rows * boxHeight + (rows - 1) * gap;
    return chart;
}
