/*
 * Implements a Sim's pooled allocation, its name forms and its links to other Sims: partner,
 * friends and chemistry. These links are held by id and resolved through the SimRegistry on each
 * use. The mutating methods that take a registry call registry.Touch on each Sim they change
 * before changing it. Availability at an hour comes from IsAvailableWithHours, which parses the
 * career's "start-end" hours text.
 */
#include "model/Sim.h"

#include <algorithm>

#include "base/LargePages.h"
#include "base/Text.h"
#include "base/Utf8Text.h"
#include "model/Family.h"
#include "model/SimRegistry.h"
#include "model/TextFormat.h"
#include "model/Vocabulary.h"

Sim::Sim(std::string first, std::string last, int32_t signCode, int32_t simId, bool isMale)
    : id(simId), sign(signCode), male(isMale), firstName(std::move(first)), lastName(std::move(last)) {}

Sim::Sim(std::string first, std::string last, int32_t signCode, int32_t simId, bool isMale,
         SimCareerData::TextSetLater later)
    : id(simId),
      sign(signCode),
      male(isMale),
      firstName(std::move(first)),
      lastName(std::move(last)),
      career(later) {}

namespace {
// Each block the pool hands out is sizeof(Sim) bytes, which is why operator new and delete test
// the size before using it.
RecordPool& SimPool() {
    // Never destroyed: Sims owned by static objects may be deleted after
    // the pool's own destructor would have run.
    static RecordPool* pool = new RecordPool(sizeof(Sim));
    return *pool;
}
}  // namespace

void* Sim::operator new(size_t size) {
    // A class derived from Sim has another size and takes the heap.
    if (size != sizeof(Sim) || !LargePagePoolsEnabled()) return ::operator new(size);
    return SimPool().Allocate();
}

// Mirrors the test in operator new: pool blocks go back to the pool, everything else to the global
// heap.
void Sim::operator delete(void* sim, size_t size) {
    if (size != sizeof(Sim) || !LargePagePoolsEnabled())
        ::operator delete(sim);
    else
        SimPool().Free(sim);
}

// The reference points into the family or into this Sim, so what it reads changes when the family
// is renamed or the Sim's family pointer changes.
const std::string& Sim::ResolvedLastName() const { return family ? family->name : lastName; }

std::string Sim::FullName() const { return firstName + " " + ResolvedLastName(); }

std::string Sim::SortName() const { return ResolvedLastName() + ", " + firstName; }

std::string Sim::ShownFullName() const {
    std::string out;
    AppendAsUtf8(out, firstName);
    out += ' ';
    AppendAsUtf8(out, ResolvedLastName());
    return out;
}

std::string Sim::ListLabel() const {
    std::string out = ShownFullName();
    // A Sim whose sign was never set shows no empty brackets.
    if (signName.empty()) return out;
    out += " (";
    AppendAsUtf8(out, signName);
    out += ')';
    return out;
}

// The count follows the label directly: a Sim with sign text "Leo" and three friends gives "Ann
// Lee (Leo)(3)", and one with no sign gives "Ann Lee(3)".
std::string Sim::ListLabelWithFriends() const {
    return ListLabel() + "(" + std::to_string(friendIds.size()) + ")";
}

// AddSim calls this on every Sim it files, so signName and likes follow the sign code the Sim was
// created with.
void Sim::ApplySign() {
    if (SignIndexForCode(sign) < 0) return;
    signName = SignTextForCode(sign);
    likes = LikesMaskForCode(sign);
}

std::string Sim::StatusName() const { return StatusText(status); }

Sim* Sim::Partner(const SimRegistry& registry) const { return registry.FindSim(partnerId); }

std::string Sim::PartnerFullName(const SimRegistry& registry) const {
    const Sim* partner = Partner(registry);
    return partner ? partner->FullName() : std::string();
}

// The former partner is found through the old partnerId before it is overwritten. When
// newPartnerId equals the old partnerId, that Sim is first reset to single and then paired again,
// ending with newStatus and this Sim as partner.
Sim* Sim::SetPartner(SimRegistry& registry, int32_t newStatus, int32_t newPartnerId) {
    registry.Touch(this);
    if (Sim* partner = registry.FindSim(newPartnerId)) registry.Touch(partner);
    status = newStatus;
    if (Sim* former = registry.FindSim(partnerId)) {
        registry.Touch(former);
        former->status = kStatusSingle;
        former->partnerId = -1;
    }
    partnerId = newPartnerId;
    Sim* partner = registry.FindSim(newPartnerId);
    if (partner) {
        partner->status = newStatus;
        partner->partnerId = id;
    }
    return partner;
}

bool Sim::HasFriend(int32_t simId) const {
    return std::find(friendIds.begin(), friendIds.end(), simId) != friendIds.end();
}

// Duplicates are refused before anything is touched. For example, A.AddFriend(B, true) adds B to A
// and recounts A's family, then calls B.AddFriend(A, false), which adds A and recounts B's family.
// False stops the mirroring from going further, and B gets the link back only when it is found,
// has a family and is not A.
bool Sim::AddFriend(SimRegistry& registry, int32_t simId, bool mirror) {
    if (HasFriend(simId)) return false;
    registry.Touch(this);
    friendIds.push_back(simId);
    if (family) family->RecountFriends(registry);
    // Every Sim of a family is registered and ids are unique, so the lookup by
    // id finds exactly the member a walk of all families would find.
    if (mirror) {
        Sim* other = registry.FindSim(simId);
        if (other && other->family && other != this) other->AddFriend(registry, id, false);
    }
    return true;
}

// Only the first matching id is erased; lists filled through AddFriend hold no duplicates, because
// it refuses them.
bool Sim::RemoveFriend(int32_t simId) {
    if (friendIds.empty()) return true;
    auto it = std::find(friendIds.begin(), friendIds.end(), simId);
    if (it == friendIds.end()) return false;
    friendIds.erase(it);
    return true;
}

// Ids that no longer resolve, and this Sim's own id, are skipped. This Sim is touched only when
// its list had entries, so clearing an empty list records no change.
void Sim::ClearFriends(SimRegistry& registry) {
    for (int32_t friendId : friendIds)
        if (Sim* other = registry.FindSim(friendId); other && other != this) {
            registry.Touch(other);
            other->RemoveFriend(id);
        }
    if (!friendIds.empty()) registry.Touch(this);
    friendIds.clear();
}

// An out-of-range position and a friend whose id no longer resolves both give empty text.
std::string Sim::FriendFullName(const SimRegistry& registry, int index) const {
    if (index < 0 || static_cast<size_t>(index) >= friendIds.size()) return std::string();
    const Sim* other = registry.FindSim(friendIds[static_cast<size_t>(index)]);
    return other ? other->FullName() : std::string();
}

// Unlike AddFriend, the mirrored entry is added even when the other Sim has no family, and no
// family recount follows.
bool Sim::AddChemistry(SimRegistry& registry, int32_t simId, int32_t type, bool mirror) {
    if (chemistry.Contains(simId)) return false;
    registry.Touch(this);
    chemistry.Append(simId, type);
    if (mirror) {
        Sim* other = registry.FindSim(simId);
        if (other && other != this) other->AddChemistry(registry, id, type, false);
    }
    return true;
}

void Sim::RemoveChemistry(int32_t simId) { chemistry.RemoveFirst(simId); }

// Follows the same pattern as ClearFriends: each partner that resolves drops its first entry for
// this id, then this list is emptied.
void Sim::ClearChemistry(SimRegistry& registry) {
    for (const ChemistryEntry& entry : chemistry)
        if (Sim* other = registry.FindSim(entry.simId); other && other != this) {
            registry.Touch(other);
            other->RemoveChemistry(id);
        }
    if (!chemistry.IsEmpty()) registry.Touch(this);
    chemistry.Clear();
}

void Sim::Detach(SimRegistry& registry) {
    ClearFriends(registry);
    ClearChemistry(registry);
}

// The father's reference is consulted only when the mother's DisplayName is empty.
bool Sim::HasKnownParent(const SimRegistry& registry) const {
    if (!mom.DisplayName(registry).empty()) return true;
    return !dad.DisplayName(registry).empty();
}

bool Sim::IsHomeless() const { return family && family->homeless; }

bool Sim::IsAvailableAt(int hour) const {
    return IsAvailableWithHours(CareerHours(), LifeStage(), IsHomeless(), hour);
}

namespace {

// One side of an hours text: the hour, and the last character of that side, which lets the caller
// tell an evening start from a morning end.
struct HourPart {
    int value = 0;
    char suffix = '\0';
};

// "9a" -> 9 with suffix 'a'; "5p" -> 17. An empty part reads as 0 without a
// suffix, so damaged hours never read outside the text.
HourPart ParseHourPart(std::string_view part) {
    HourPart out;
    if (part.empty()) return out;
    out.suffix = part.back();
    // All but the last character is read by AtoiLike, 12 is added for p or P, and the result is
    // clamped to the int range: "5p" gives 17, "12p" gives 24 and "9a" gives 9.
    int64_t value = AtoiLike(part.substr(0, part.size() - 1));
    if (out.suffix == 'p' || out.suffix == 'P') value += 12;
    out.value = static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    return out;
}

bool IsP(char c) { return c == 'p' || c == 'P'; }
bool IsA(char c) { return c == 'a' || c == 'A'; }

}  // namespace

// Homelessness is tested first and outranks everything. The no-hours text then means always free,
// and a teen is busy from 9 to 12 inclusive whatever its hours.
bool IsAvailableWithHours(const std::string& hours, int32_t lifeStage, bool homeless, int hour) {
    if (homeless) return false;
    if (hours == kHoursNone) return true;
    if (lifeStage == kLifeStageTeen && hour >= 9 && hour <= 12) return false;
    std::string_view text(hours);
    // Without a dash the whole text is the start and the end reads as 0, so every hour of 0 or
    // more counts as free.
    size_t dash = text.find('-');
    std::string_view startPart = dash == std::string_view::npos ? text : text.substr(0, dash);
    std::string_view endPart =
        dash == std::string_view::npos ? std::string_view() : text.substr(dash + 1);
    HourPart start = ParseHourPart(startPart);
    HourPart end = ParseHourPart(endPart);
    // For "9p-6a" the start is 21 and the end is 6, so the Sim is free only from 6 up to 20.
    if (IsP(start.suffix) && IsA(end.suffix))  // a shift that runs past midnight
        return end.value <= hour && hour < start.value;
    // For "9a-5p" the start is 9 and the end is 17: free before 9 and from 17 on.
    return hour < start.value || hour >= end.value;
}
