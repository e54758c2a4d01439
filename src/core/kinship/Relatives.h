#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kinship/Kinship.h"
#include "model/ParentIdentity.h"

class Sim;
class SimRegistry;

/// Who is whose child: every Sim filed under its recorded parents (a Sim, or a
/// typed-in name), built in one walk over the neighborhood so that listing a
/// Sim's relatives walks only its own lines. Reads the registry, which must not
/// change while the index lives.
class ChildrenIndex {
public:
    explicit ChildrenIndex(const SimRegistry& registry);
    /// The ids of the Sims whose recorded mother or father is `parent`, in the
    /// order of the all-Sims list.
    const std::vector<int32_t>& ChildrenOf(const ParentIdentity& parent) const;

private:
    std::unordered_map<int32_t, std::vector<int32_t>> bySim_;
    std::unordered_map<std::string_view, std::vector<int32_t>> byTypedName_;
    std::vector<int32_t> none_;
};

/// One relative of a Sim with every way it is related, the closest first.
struct Relative {
    int32_t simId = -1;
    std::vector<Relation> relations;
};

/// Every Sim related to A (by blood or through a partner, see
/// KinshipQuery::RelationsTo), the closest first, then by name. With
/// `maxCousinDegree` 0 or more, only relations up to that cousin degree count
/// (0: no cousins, 1: up to first cousins…); negative lists all. Costs what A's
/// lines hold, not the neighborhood's size.
std::vector<Relative> ListRelatives(const SimRegistry& registry, const ChildrenIndex& children, const Sim& a,
                                    int maxCousinDegree = -1);
