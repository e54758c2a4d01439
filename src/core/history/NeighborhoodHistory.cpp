/*
 * Records changes to the neighborhood as undoable steps, and plays them back. The history
 * registers itself as the registry's journal; between Begin and the outermost End, the first
 * notice about a Sim or family snapshots it before it changes. End snapshots it again, keeps only
 * the records that differ and stores the step. steps_ holds the applied steps first and the undone
 * ones from applied_ on; savedAt_ counts the applied steps of the saved state, and is -1 once that
 * state is gone. Apply writes a step's before or after images back, with applying_ set so that the
 * registry's notices during playback are not recorded.
 */
#include "history/NeighborhoodHistory.h"

#include <algorithm>
#include <memory>

#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"

namespace {

std::vector<int32_t> FamilyOrder(const SimRegistry& registry) {
    std::vector<int32_t> ids;
    ids.reserve(registry.families.Count());
    for (const Family* family : registry.families) ids.push_back(family->id);
    return ids;
}

}  // namespace

NeighborhoodHistory::NeighborhoodHistory(SimRegistry& registry, size_t limit, size_t byteBudget)
    : registry_(registry), limit_(limit < 1 ? 1 : limit), byteBudget_(byteBudget) {
    registry_.SetJournal(this);
}

NeighborhoodHistory::~NeighborhoodHistory() {
    // The registry's journal is cleared only if it is still this history, so a history installed
    // later is left in place.
    if (registry_.Journal() == this) registry_.SetJournal(nullptr);
}

// applied_ counts the applied steps: the last of them is undone next, and the one at index
// applied_ is redone next.
std::string NeighborhoodHistory::UndoName() const { return CanUndo() ? steps_[applied_ - 1].name : std::string(); }

std::string NeighborhoodHistory::RedoName() const { return CanRedo() ? steps_[applied_].name : std::string(); }

void NeighborhoodHistory::Clear() {
    steps_.clear();
    bytes_ = 0;
    droppedForMemory_ = false;
    applied_ = 0;
    savedAt_ = 0;
    depth_ = 0;
    open_ = Step{};
    openSims_.clear();
    openFamilies_.clear();
}

// --- Recording -------------------------------------------------------------------

void NeighborhoodHistory::Begin(const std::string& name) {
    // Nested Begin calls only raise the depth; the outer call's name and open step are kept, so
    // nested operations join one step.
    if (depth_++ > 0) return;
    open_ = Step{};
    open_.name = name;
    openSims_.clear();
    openFamilies_.clear();
}

size_t NeighborhoodHistory::SimSlot(const Sim& sim) {
    // The first notice about a record in the open step takes its before image; later notices
    // return the same slot, so before stays the state at the step's start.
    auto [it, fresh] = openSims_.try_emplace(&sim, open_.sims.size());
    if (fresh) open_.sims.push_back({SimImage::Of(sim), SimImage{}, false});
    return it->second;
}

size_t NeighborhoodHistory::FamilySlot(const Family& family) {
    auto [it, fresh] = openFamilies_.try_emplace(&family, open_.families.size());
    if (fresh) open_.families.push_back({FamilyImage::Of(family), FamilyImage{}, false});
    return it->second;
}

void NeighborhoodHistory::WillChange(const Sim& sim) {
    if (depth_ > 0 && !applying_) SimSlot(sim);
}

void NeighborhoodHistory::WillChange(const Family& family) {
    if (depth_ > 0 && !applying_) FamilySlot(family);
}

void NeighborhoodHistory::Added(const Sim& sim) {
    if (depth_ == 0 || applying_) return;
    // A new Sim was not there before; its address may be a deleted Sim's,
    // whose record is already closed.
    openSims_[&sim] = open_.sims.size();
    // An empty before image, so that undoing the step discards the Sim; assignment, unlike
    // try_emplace, overwrites any stale slot left for the same address.
    open_.sims.push_back({SimImage{}, SimImage{}, false});
}

void NeighborhoodHistory::Added(const Family& family) {
    if (depth_ == 0 || applying_) return;
    openFamilies_[&family] = open_.families.size();
    open_.families.push_back({FamilyImage{}, FamilyImage{}, false});
    // The -1 marks an addition in familyEvents, which WillReorderFamilies reads back.
    open_.familyEvents.emplace_back(family.id, -1);
}

void NeighborhoodHistory::WillRemove(const Sim& sim) {
    if (depth_ == 0 || applying_) return;
    SimChange& change = open_.sims[SimSlot(sim)];
    change.after = SimImage{};
    change.removed = true;
    // Taken out of openSims_ so that End does not read the removed Sim for an after image; the
    // record itself stays, with an empty after.
    openSims_.erase(&sim);
}

void NeighborhoodHistory::WillRemove(const Family& family) {
    if (depth_ == 0 || applying_) return;
    FamilyChange& change = open_.families[FamilySlot(family)];
    // Where it stood, so that taking the removal back puts it there again.
    const size_t place = registry_.families.PlaceOf(&family);
    // A family added in this same step has no before image and gets no place.
    if (change.before.present) change.before.place = place;
    open_.familyEvents.emplace_back(family.id, static_cast<long>(place));
    change.after = FamilyImage{};
    change.removed = true;
    openFamilies_.erase(&family);
}

void NeighborhoodHistory::WillReorderFamilies() {
    if (depth_ == 0 || applying_ || open_.reordered) return;
    open_.reordered = true;
    // The order the step started from: today's, with the families the step
    // has added or removed so far taken back, latest first.
    std::vector<int32_t> order = FamilyOrder(registry_);
    // Example: the step started with [1, 2, 3], removed 2 from place 1 and added 4, so today's
    // order is [1, 3, 4]; going back, 4 is erased and 2 is inserted at place 1, giving [1, 2, 3].
    for (auto it = open_.familyEvents.rbegin(); it != open_.familyEvents.rend(); ++it) {
        if (it->second < 0) {
            std::erase(order, it->first);
        } else {
            // Clamped to the list's end so that an insert never lands past it.
            const size_t place = std::min(static_cast<size_t>(it->second), order.size());
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(place), it->first);
        }
    }
    open_.orderBefore = std::move(order);
}

bool NeighborhoodHistory::End() {
    if (depth_ == 0) return false;
    // Only the outermost End closes the step; an inner End returns false because nothing is stored
    // yet.
    if (--depth_ > 0) return false;
    // Every record still open, added ones included, gets its image as of now; removed records were
    // already taken out of these maps.
    for (const auto& [sim, slot] : openSims_) open_.sims[slot].after = SimImage::Of(*sim);
    for (const auto& [family, slot] : openFamilies_) {
        FamilyChange& change = open_.families[slot];
        change.after = FamilyImage::Of(*family);
        // A family new in this step stores where it now stands, so that a redo recreates it there.
        if (!change.before.present) change.after.place = registry_.families.PlaceOf(family);
    }
    openSims_.clear();
    openFamilies_.clear();
    if (open_.reordered) {
        open_.orderAfter = FamilyOrder(registry_);
        if (open_.orderAfter == open_.orderBefore) {
            open_.reordered = false;
            open_.orderBefore.clear();
            open_.orderAfter.clear();
        }
    }
    // Records that were only looked at, or changed and changed back, are no
    // part of the step.
    std::erase_if(open_.sims, [](const SimChange& c) { return c.before == c.after; });
    std::erase_if(open_.families, [](const FamilyChange& c) { return c.before == c.after; });
    Step step = std::move(open_);
    open_ = Step{};
    // familyEvents serve only while recording and are freed before the step is kept.
    step.familyEvents.clear();
    step.familyEvents.shrink_to_fit();
    if (step.sims.empty() && step.families.empty() && !step.reordered) return false;

    // An estimate of the step's memory: its own size, its name, the two order lists and each
    // image's Bytes().
    step.bytes = sizeof(Step) + step.name.capacity() +
                 (step.orderBefore.capacity() + step.orderAfter.capacity()) * sizeof(int32_t);
    for (const SimChange& c : step.sims) step.bytes += c.before.Bytes() + c.after.Bytes();
    for (const FamilyChange& c : step.families) step.bytes += c.before.Bytes() + c.after.Bytes();

    // A new step ends the steps that were undone; if the saved state was
    // among them it cannot come back.
    for (size_t i = applied_; i < steps_.size(); ++i) bytes_ -= steps_[i].bytes;
    steps_.resize(applied_);
    // Example: saved after 3 steps, two of them undone (applied_ 1), then a new step: the saved
    // state was among the discarded redo steps, so savedAt_ becomes -1.
    if (savedAt_ > static_cast<long>(applied_)) savedAt_ = -1;
    bytes_ += step.bytes;
    steps_.push_back(std::move(step));
    ++applied_;
    while (steps_.size() > limit_) DropOldest();
    KeepWithinBudget();
    // The step was made and changed the neighborhood, even when it was too
    // large to keep.
    return true;
}

void NeighborhoodHistory::SetByteBudget(size_t bytes) {
    byteBudget_ = bytes;
    KeepWithinBudget();
}

void NeighborhoodHistory::KeepWithinBudget() {
    // Oldest first, so that what is kept is always the most recent stretch. Steps
    // undone (still to be redone) are the newest and go last.
    while (!steps_.empty() && bytes_ > byteBudget_) {
        droppedForMemory_ = true;
        // With no applied step left, the front would be the next redo, so the back is taken
        // instead and applied_ stays 0.
        if (applied_ > 0) {
            DropOldest();
        } else {
            bytes_ -= steps_.back().bytes;
            steps_.pop_back();
        }
    }
}

void NeighborhoodHistory::DropOldest() {
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
    // Only called while applied_ > 0. savedAt_ 2 becomes 1, since the same state is now one step
    // above the oldest kept; 0 becomes -1.
    --applied_;
    // The state before the dropped step cannot be reached any more.
    if (savedAt_ >= 0) --savedAt_;
}

// --- Undo and redo ----------------------------------------------------------------

bool NeighborhoodHistory::Undo() {
    if (depth_ > 0 || !CanUndo()) return false;
    Apply(steps_[applied_ - 1], false);
    --applied_;
    return true;
}

bool NeighborhoodHistory::Redo() {
    if (depth_ > 0 || !CanRedo()) return false;
    Apply(steps_[applied_], true);
    ++applied_;
    return true;
}

void NeighborhoodHistory::Apply(const Step& step, bool forward) {
    applying_ = true;
    // Going forward the after images are the goal and the before images describe the neighborhood
    // as it is now; going back it is the reverse.
    auto target = [forward](const auto& change) -> const auto& { return forward ? change.after : change.before; };
    auto current = [forward](const auto& change) -> const auto& { return forward ? change.before : change.after; };

    // The step's families as they are now. A family is found through one of
    // its members, which the registry finds by id at once; only a family
    // without a member it knows is searched for in the list.
    std::unordered_map<int32_t, Family*> families;
    auto locate = [this](const FamilyImage& image) -> Family* {
        for (int32_t memberId : image.memberIds)
            if (Sim* member = registry_.FindSim(memberId); member && member->family && member->family->id == image.id)
                return member->family;
        return registry_.families.FindById(image.id);
    };
    for (const FamilyChange& change : step.families) {
        if (!current(change).present) continue;
        Family* found = locate(current(change));
        if (!found) found = locate(target(change));
        // Keyed by the id the record was made under; records with no present image now are
        // skipped, as their object does not exist yet.
        if (found) families[change.before.present ? change.before.id : change.after.id] = found;
    }

    // What was added goes first, latest first going back and in order going
    // forward, so that places taken back are those the records had.
    const size_t simCount = step.sims.size();
    const size_t familyCount = step.families.size();
    // Example: undoing a step that removed a family at place 1 and then one at place 3 puts the
    // second back at 3 first, then the first at 1, so both land where they stood.
    auto nth = [forward](size_t i, size_t count) { return forward ? i : count - 1 - i; };

    for (size_t i = 0; i < simCount; ++i) {
        const SimChange& change = step.sims[nth(i, simCount)];
        if (target(change).present || !current(change).present) continue;
        Sim* sim = registry_.FindSim(current(change).id);
        if (!sim) continue;
        if (sim->family) {
            sim->family->members.Remove(sim);
            sim->family->InvalidateMemberIndex();
        }
        registry_.DiscardSim(sim);
    }
    for (size_t i = 0; i < familyCount; ++i) {
        const FamilyChange& change = step.families[nth(i, familyCount)];
        if (target(change).present || !current(change).present) continue;
        auto found = families.find(current(change).id);
        if (found == families.end()) continue;
        // Members still pointing at the family lose that pointer before it is discarded; members
        // pointing elsewhere are left alone.
        for (Sim* member : found->second->members)
            if (member->family == found->second) member->family = nullptr;
        found->second->members.Clear();
        registry_.DiscardFamily(found->second);
        families.erase(found);
    }
    for (size_t i = 0; i < familyCount; ++i) {
        const FamilyChange& change = step.families[nth(i, familyCount)];
        const FamilyImage& image = target(change);
        if (!image.present || current(change).present) continue;
        // The recreated family enters the map so that the Sims and member lists below find it.
        families[image.id] = registry_.RestoreFamily(std::make_unique<Family>(image.name, image.id), image.place);
    }
    for (size_t i = 0; i < simCount; ++i) {
        const SimChange& change = step.sims[nth(i, simCount)];
        const SimImage& image = target(change);
        if (!image.present || current(change).present) continue;
        // Restored with only its identity fields; everything else is written by ApplyTo in the
        // pass below.
        registry_.RestoreSim(std::make_unique<Sim>(image.firstName, image.lastName, image.sign, image.id, image.male),
                             image.registration);
    }

    // Then every record is written back as it was.
    for (const SimChange& change : step.sims) {
        const SimImage& image = target(change);
        if (!image.present) continue;
        Sim* sim = registry_.FindSim(image.id);
        if (!sim) continue;
        image.ApplyTo(*sim);
        // The family pointer is changed only when it differs, taking this step's families first
        // and otherwise searching the list by id.
        if (!(sim->family && sim->family->id == image.familyId)) {
            auto found = families.find(image.familyId);
            sim->family = found != families.end() ? found->second : registry_.families.FindById(image.familyId);
        }
        registry_.ReindexSim(*sim);
    }
    for (const FamilyChange& change : step.families) {
        const FamilyImage& image = target(change);
        if (!image.present) continue;
        auto found = families.find(image.id);
        if (found == families.end()) continue;
        Family* family = found->second;
        image.ApplyTo(*family);
        // The member list is rebuilt from the image's ids, skipping ids the registry no longer
        // has, and each member is pointed back at this family.
        family->members.Clear();
        for (int32_t memberId : image.memberIds)
            if (Sim* member = registry_.FindSim(memberId)) {
                member->family = family;
                family->members.Append(member);
            }
        family->InvalidateMemberIndex();
        registry_.ReindexFamily(*family);
    }
    if (step.reordered) {
        std::unordered_map<int32_t, Family*> byId;
        byId.reserve(registry_.families.Count());
        for (Family* family : registry_.families) byId.emplace(family->id, family);
        std::vector<Family*> order;
        const std::vector<int32_t>& ids = forward ? step.orderAfter : step.orderBefore;
        order.reserve(ids.size());
        // Ids of families no longer in the list are skipped.
        for (int32_t id : ids)
            if (auto found = byId.find(id); found != byId.end()) order.push_back(found->second);
        registry_.families.Reorder(order);
    }
    applying_ = false;
}
