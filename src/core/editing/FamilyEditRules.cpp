/*
 * Holds the family dialog's checks and registry updates: validating family names, cutting a
 * dropped Sim's links, removing members while keeping the family until the dialog ends, and
 * building the member and friend lists it shows. RemoveMemberKeepingFamily and DropFamilyIfEmpty
 * are two halves of one removal: the first leaves an empty family registered, and the second
 * deletes it later.
 */
#include "editing/FamilyEditRules.h"

#include <algorithm>

#include "base/Translate.h"
#include "editing/BasicInfoRules.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"

std::string CheckFamilyNameText(const std::string& name) {
    if (name.find(']') != std::string::npos) return tr("A family name cannot hold the character ']'.");
    if (name.find_first_of("\r\n") != std::string::npos) return tr("A family name cannot hold a line break.");
    return {};
}

// Trims name in place, so the caller keeps the trimmed text; the checks run in order, and the
// first failure's message is returned.
std::string CheckFamilyOk(const SimRegistry& registry, const Family& family, std::string& name, int listedMembers) {
    name = TrimBlanks(name);
    if (name.empty()) return tr("Please enter a family name!");
    if (listedMembers <= 0) return tr("Please add at least one member to the family!");
    if (std::string problem = CheckFamilyNameText(name); !problem.empty()) return problem;
    if (!registry.IsFamilyNameFree(name, family.id)) return tr("This last name is already taken.");
    return {};
}

// Detach runs first. A partner that still points back is then set single, and every Sim naming
// this one as a parent by id has that reference switched to the name.
void UnlinkUnregistered(SimRegistry& registry, Sim& sim) {
    sim.Detach(registry);
    // Only a partner whose partnerId names this Sim is reset.
    if (Sim* partner = registry.FindSim(sim.partnerId); partner && partner->partnerId == sim.id) {
        registry.Touch(partner);
        partner->status = kStatusSingle;
        partner->partnerId = -1;
    }
    // A child recorded in the same dialog keeps the Sim as a typed-in parent,
    // as the registry does for Sims it deletes.
    auto keepParent = [&](ParentRef& ref) {
        // Only references that are Sim links or carry no name change; a typed-in parent with a
        // name keeps it.
        if ((ref.isSim || ref.name.empty()) && ref.simId == sim.id) ref.SetNameOf(sim);
    };
    for (Sim* other : registry.allSims) {
        if (other->mom.simId != sim.id && other->dad.simId != sim.id) continue;
        registry.Touch(other);
        keepParent(other->mom);
        keepParent(other->dad);
    }
    sim.partnerId = -1;
    sim.status = kStatusSingle;
}

// Detaches the Sim from its family before RemoveSim, so the family stays registered even when it
// is left empty; returns RemoveSim's result.
bool RemoveMemberKeepingFamily(SimRegistry& registry, Sim& sim) {
    if (Family* family = sim.family) {
        family->RemoveMember(&sim);
        sim.family = nullptr;
    }
    return registry.RemoveSim(&sim);
}

bool DropFamilyIfEmpty(SimRegistry& registry, Family* family) {
    // Null, unregistered or non-empty families are left alone and give false.
    if (!family || !registry.families.Contains(family) || !family->members.IsEmpty()) return false;
    return registry.RemoveFamily(family);
}

// One row per member in family order; the match column is the partner's shown name, or empty.
std::vector<MemberRow> FamilyMemberRows(const SimRegistry& registry, const Family& family) {
    std::vector<MemberRow> rows;
    auto add = [&](const Sim* sim) {
        const Sim* partner = sim->Partner(registry);
        rows.push_back({sim->id, sim->ShownFullName(), LifeStageText(sim->LifeStage()),
                        partner ? partner->ShownFullName() : std::string()});
    };
    for (const Sim* member : family.members) add(member);
    return rows;
}

std::vector<std::string> FamilyFriendNames(const SimRegistry& registry, const Family& family) {
    std::vector<std::string> names;
    names.reserve(family.friendIds.size());
    // One name per id, in order, so rows line up with friendIds.
    for (int32_t id : family.friendIds) {
        const Sim* sim = registry.FindSim(id);
        names.push_back(sim ? sim->ShownFullName() : std::string());
    }
    return names;
}
