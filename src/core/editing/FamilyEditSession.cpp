/*
 * Lets a family dialog edit a working copy of the neighborhood, then turns the result into a
 * FamilyEdit that ApplyFamilyEdit writes back. The session constructor copies every family and
 * member into work_, and the dialog adds and removes members there. Finish compares each working
 * Sim with the neighborhood's Sim of the same id to list added, changed and removed Sims as
 * SimState snapshots. ApplyFamilyEdit then applies removals, changes, the rename and additions in
 * that order, and recounts friends of each family touched.
 */
#include "editing/FamilyEditSession.h"

#include <memory>
#include <set>

#include "editing/SimEdit.h"
#include "model/Family.h"
#include "model/Sim.h"

namespace {
// Entries must match pairwise in order, so the same entries in another order count as different.
bool SameChemistry(const ChemistryEntryList& a, const ChemistryEntryList& b) {
    if (a.Count() != b.Count()) return false;
    auto j = b.begin();
    for (auto i = a.begin(); i != a.end(); ++i, ++j)
        if (i->simId != j->simId || i->type != j->type) return false;
    return true;
}

bool SameParent(const ParentRef& a, const ParentRef& b) {
    return a.name == b.name && a.simId == b.simId && a.isSim == b.isSim;
}

// Everything but the names, id and sex, which the new Sim was made with.
void CopySimFields(const Sim& from, Sim& to) {
    // This field list must stay in step with CaptureSimState, SameSimData and WriteSimState, or a
    // field would be lost or a change missed.
    to.likes = from.likes;
    to.signName = from.signName;
    to.status = from.status;
    to.partnerId = from.partnerId;
    to.townie = from.townie;
    to.vampire = from.vampire;
    to.atCollege = from.atCollege;
    to.friendIds = from.friendIds;
    to.chemistry = from.chemistry;
    to.momLinkPending = from.momLinkPending;
    to.dadLinkPending = from.dadLinkPending;
    to.mom = from.mom;
    to.dad = from.dad;
    to.career = from.career;
    to.degree = from.degree;
    to.aspiration = from.aspiration;
}

// Only the constructor fields are used; WriteSimState fills in the rest once the registry has
// added the Sim.
std::unique_ptr<Sim> NewSimFrom(const SimState& state) {
    return std::make_unique<Sim>(state.firstName, state.lastName, state.sign, state.id, state.male);
}
}  // namespace

// Chemistry is copied into a plain sequence held by the snapshot.
SimState CaptureSimState(const Sim& sim) {
    SimState s;
    s.id = sim.id;
    s.firstName = sim.firstName;
    s.lastName = sim.lastName;
    s.sign = sim.sign;
    s.likes = sim.likes;
    s.signName = sim.signName;
    s.status = sim.status;
    s.partnerId = sim.partnerId;
    s.male = sim.male;
    s.townie = sim.townie;
    s.vampire = sim.vampire;
    s.atCollege = sim.atCollege;
    s.friendIds = sim.friendIds;
    s.chemistry.assign(sim.chemistry.begin(), sim.chemistry.end());
    s.momLinkPending = sim.momLinkPending;
    s.dadLinkPending = sim.dadLinkPending;
    s.mom = sim.mom;
    s.dad = sim.dad;
    s.career = sim.career;
    s.degree = sim.degree;
    s.aspiration = sim.aspiration;
    return s;
}

// Compares every field CaptureSimState records, with chemistry and parents compared entry by
// entry; Finish uses it to find changed Sims.
bool SameSimData(const Sim& a, const Sim& b) {
    return a.id == b.id && a.firstName == b.firstName && a.lastName == b.lastName && a.sign == b.sign &&
           a.likes == b.likes && a.signName == b.signName && a.status == b.status && a.partnerId == b.partnerId &&
           a.male == b.male && a.townie == b.townie && a.vampire == b.vampire && a.atCollege == b.atCollege &&
           a.friendIds == b.friendIds && SameChemistry(a.chemistry, b.chemistry) &&
           a.momLinkPending == b.momLinkPending && a.dadLinkPending == b.dadLinkPending &&
           SameParent(a.mom, b.mom) && SameParent(a.dad, b.dad) && SameCareerRecord(a.career, b.career) &&
           a.degree == b.degree && a.aspiration == b.aspiration;
}

// Touch comes before any write, and a changed first name goes through RenameSim so the registry's
// name lookup follows. Chemistry is cleared and rebuilt entry by entry.
void WriteSimState(SimRegistry& registry, Sim& sim, const SimState& state) {
    registry.Touch(&sim);
    if (sim.firstName != state.firstName) registry.RenameSim(sim, state.firstName);
    sim.lastName = state.lastName;
    sim.sign = state.sign;
    sim.likes = state.likes;
    sim.signName = state.signName;
    sim.status = state.status;
    sim.partnerId = state.partnerId;
    sim.male = state.male;
    sim.townie = state.townie;
    sim.vampire = state.vampire;
    sim.atCollege = state.atCollege;
    sim.friendIds = state.friendIds;
    sim.chemistry.Clear();
    for (const ChemistryEntry& e : state.chemistry) sim.chemistry.Append(e.simId, e.type);
    sim.momLinkPending = state.momLinkPending;
    sim.dadLinkPending = state.dadLinkPending;
    sim.mom = state.mom;
    sim.dad = state.dad;
    sim.career = state.career;
    sim.degree = state.degree;
    sim.aspiration = state.aspiration;
}

bool ApplyFamilyEdit(SimRegistry& registry, const FamilyEdit& edit) {
    // The family is looked up by id; if it is missing, nothing changes and false is returned.
    Family* family = registry.families.FindById(edit.familyId);
    if (!family) return false;
    // Gathers the edited family and each changed Sim's family, so each one's friends are recounted
    // once at the end.
    std::set<Family*> touched{family};
    for (const SimState& gone : edit.removed) {
        Sim* sim = registry.FindSim(gone.id);
        // Only Sims still in this family are removed.
        if (sim && sim->family == family) RemoveMemberKeepingFamily(registry, *sim);
    }
    for (const FamilyEdit::Change& change : edit.changed) {
        Sim* sim = registry.FindSim(change.after.id);
        if (!sim) continue;
        WriteSimState(registry, *sim, change.after);
        if (sim->family) touched.insert(sim->family);
    }
    if (family->name != edit.nameAfter) registry.RenameFamily(*family, edit.nameAfter);
    for (const SimState& state : edit.added)
        if (Sim* sim = registry.AddSim(NewSimFrom(state), false, family)) WriteSimState(registry, *sim, state);
    for (Family* f : touched)
        if (registry.families.Contains(f)) f->RecountFriends(registry);
    return true;
}

FamilyEditSession::FamilyEditSession(const SimRegistry& neighborhood, const Family& family)
    : neighborhood_(neighborhood), nameBefore_(family.name) {
    // The copy starts from the neighborhood's id counters, so ids made in the copy continue that
    // numbering.
    work_.SetIdCounters(neighborhood.Counters());
    work_.SetPrompter(&neighborhood.GetPrompter());
    // Families first, in their order, then each family's members in theirs, so
    // the copy lists everything as the neighborhood does.
    std::vector<std::pair<const Family*, Family*>> copies;
    auto copyFamily = [&](const Family& from) {
        auto copy = std::make_unique<Family>(from.name, from.id);
        copy->homeless = from.homeless;
        Family* to = work_.AddFamily(std::move(copy));
        copies.emplace_back(&from, to);
        return to;
    };
    for (const Family* f : neighborhood.families) {
        Family* to = copyFamily(*f);
        if (f == &family) workFamily_ = to;
    }
    // A family not found in the neighborhood is copied last, so the dialog still has a working
    // family.
    if (!workFamily_) workFamily_ = copyFamily(family);
    // The copy stands between a key press and the dialog, so each Sim is
    // copied field by field once, and the name index is built in one pass at
    // the first lookup by name rather than grown Sim by Sim.
    work_.InvalidateNameIndex();
    for (const auto& [from, to] : copies) {
        for (const Sim* member : from->members) {
            // Each copy keeps its original id, which Finish and ApplyFamilyEdit use to pair copies
            // with originals.
            auto sim = std::make_unique<Sim>(member->firstName, member->lastName, member->sign, member->id, member->male);
            if (Sim* copy = work_.AddSim(std::move(sim), false, to)) CopySimFields(*member, *copy);
        }
    }
    // The friend counts exactly as the neighborhood holds them.
    for (const auto& [from, to] : copies) {
        to->friendIds = from->friendIds;
        to->friendCounts = from->friendCounts;
        to->friendCount = from->friendCount;
    }
}

// The blank Sim has an empty first name and the family's last name; it points at the family but is
// not in its member list until AddMember registers it.
std::unique_ptr<Sim> FamilyEditSession::MakeBlankMember() {
    auto sim = work_.NewSim("", workFamily_->name, 0, true);
    sim->family = workFamily_;
    return sim;
}

// Takes ownership and forces the family's last name. A first name clashing with a member unlinks
// the Sim and returns null, dropping it; otherwise the registry adds it to the working family.
Sim* FamilyEditSession::AddMember(std::unique_ptr<Sim> sim) {
    if (!sim) return nullptr;
    sim->lastName = workFamily_->name;
    if (workFamily_->HasMember(sim->firstName, workFamily_->name)) {
        UnlinkUnregistered(work_, *sim);
        return nullptr;
    }
    return work_.AddSim(std::move(sim), true, workFamily_);
}

// Cuts the blank's links and clears its family pointer; the Sim is destroyed when the call ends.
void FamilyEditSession::DiscardBlank(std::unique_ptr<Sim> sim) {
    if (!sim) return;
    UnlinkUnregistered(work_, *sim);
    sim->family = nullptr;
}

// Only Sims of the working copy are removed. The neighborhood's version is snapshotted for
// ApplyFamilyEdit, while a Sim new in this session leaves no record.
bool FamilyEditSession::RemoveMember(Sim& sim) {
    if (!work_.allSims.Contains(&sim)) return false;
    if (const Sim* original = neighborhood_.FindSim(sim.id))
        removed_.push_back(CaptureSimState(*original));
    return RemoveMemberKeepingFamily(work_, sim);
}

FamilyEdit FamilyEditSession::Finish(const std::string& name) {
    // Renames first, then gives members absent from the neighborhood the final name, then recounts
    // friends before comparing.
    if (workFamily_->name != name) work_.RenameFamily(*workFamily_, name);
    // New members carry the name the family ends with, as the file writes it.
    for (Sim* member : workFamily_->members)
        if (!neighborhood_.FindSim(member->id)) member->lastName = name;
    workFamily_->RecountFriends(work_);
    FamilyEdit edit;
    edit.familyId = workFamily_->id;
    edit.nameBefore = nameBefore_;
    edit.nameAfter = name;
    edit.removed = removed_;
    // Every working Sim is compared, not only this family's, so edits reaching Sims of other
    // families are listed too.
    for (const Sim* sim : work_.allSims) {
        const Sim* original = neighborhood_.FindSim(sim->id);
        if (!original) {
            edit.added.push_back(CaptureSimState(*sim));
        } else if (!SameSimData(*original, *sim)) {
            edit.changed.push_back({CaptureSimState(*original), CaptureSimState(*sim)});
        }
    }
    return edit;
}
