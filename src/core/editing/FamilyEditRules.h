#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Family;
class Sim;
class SimRegistry;

/// The message refusing a family name the neighborhood file cannot hold
/// (']' ends a group heading, a line break ends a line), or empty text.
std::string CheckFamilyNameText(const std::string& name);

/// The family dialog's OK checks in order: empty name, no member listed, a
/// name the file cannot hold, a name another family has (exact case). Empty
/// text when the dialog may close. `name` is trimmed first.
std::string CheckFamilyOk(const SimRegistry& registry, const Family& family, std::string& name, int listedMembers);

/// Takes every link registered Sims hold to a Sim that is about to be deleted
/// without having been registered (a new Sim whose first edit was cancelled):
/// friends, chemistry and partner; a Sim that has it as mother or father keeps
/// it as a typed-in parent.
void UnlinkUnregistered(SimRegistry& registry, Sim& sim);

/// Removes a registered member at once (friends, chemistry and partner
/// unlinked) but keeps its family even when it has no member left, because a
/// family dialog still edits it; `DropFamilyIfEmpty` settles that when the
/// dialog ends.
bool RemoveMemberKeepingFamily(SimRegistry& registry, Sim& sim);
/// Deletes a registered family that has no member; true when it did.
bool DropFamilyIfEmpty(SimRegistry& registry, Family* family);

/// One row of the family dialog's member list.
struct MemberRow {
    int32_t simId = -1;
    std::string name;
    std::string age;
    std::string match;
};
/// The rows: the members in order.
std::vector<MemberRow> FamilyMemberRows(const SimRegistry& registry, const Family& family);

/// The names of the family's friends as the last recount left them, in order;
/// an id that no longer names a Sim gives empty text.
std::vector<std::string> FamilyFriendNames(const SimRegistry& registry, const Family& family);
