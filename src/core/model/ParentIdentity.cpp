/*
 * Builds both parent identities, then drops any link that points at the child's own id, and clears
 * a father that is the same person as the mother.
 */
#include "model/ParentIdentity.h"

#include "model/Sim.h"

RecordedParents RecordedParentsOf(const ::Sim& child) {
    RecordedParents parents{IdentifyParent(child.mom), IdentifyParent(child.dad)};
    auto isSelf = [&](const ParentIdentity& who) {
        return who.kind == ParentIdentity::Kind::SimLink && who.simId == child.id;
    };
    if (isSelf(parents.mother)) parents.mother = {};
    if (isSelf(parents.father)) parents.father = {};
    if (!parents.father.IsNone() && parents.father == parents.mother) parents.father = {};
    return parents;
}
