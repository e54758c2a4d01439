/*
 * Keeps Sims in one vector with nullptr gaps, along with the live count and head_, the first
 * occupied slot. Find locates a Sim in one of three ways: an owning list reads the position the
 * Sim carries (ownerList_, ownerPos_), a short referring list scans, and a referring list of
 * kIndexFrom or more Sims asks its PositionIndex. Link and Unlink keep that position data current
 * on each append and removal, and CloseGaps compacts the array and rewrites it all at once.
 */
#include "model/SimList.h"

#include "model/Sim.h"

SimList::SimList(Ownership ownership) : owns_(ownership == Ownership::Owns) {}

SimList::~SimList() { Clear(); }

// An owning list relies on the Sim's back pointer, so a Sim owned by another list reads as absent.
// For a referring list, an empty index means a walk from head_.
size_t SimList::Find(const Sim* sim) const {
    if (!sim) return kNone;
    if (owns_) return sim->ownerList_ == this ? sim->ownerPos_ : kNone;
    if (index_.Empty()) {
        for (size_t pos = head_; pos < items_.size(); ++pos)
            if (items_[pos] == sim) return pos;
        return kNone;
    }
    return index_.Find(sim);
}

void SimList::Swap(SimList& other) noexcept {
    std::swap(owns_, other.owns_);
    items_.swap(other.items_);
    std::swap(live_, other.live_);
    std::swap(head_, other.head_);
    // The index moves together with items_, because it maps Sims to positions in that array.
    std::swap(index_, other.index_);
    // An owning list's Sims find their place through the list they name.
    for (SimList* list : {this, &other})
        if (list->owns_)
            for (Sim* sim : list->items_)
                if (sim) sim->ownerList_ = list;
}

// An owning list never keeps an index. A referring list drops its index below kIndexFrom Sims, so
// after compacting to, say, 10 Sims, Find goes back to walking.
void SimList::RebuildIndex() {
    if (owns_ || live_ < kIndexFrom) {
        index_.Reset();
        return;
    }
    index_.Prepare(live_);
    for (size_t pos = head_; pos < items_.size(); ++pos)
        if (items_[pos]) index_.Insert(items_[pos], pos);
}

void SimList::Link(Sim* sim) {
    // Once the last Sim is gone the array holds only gaps; emptying it here puts the new Sim at
    // position 0 instead of behind them.
    if (live_ == 0) items_.clear(), head_ = 0;
    items_.push_back(sim);
    ++live_;
    if (owns_) {
        sim->ownerList_ = this;
        sim->ownerPos_ = items_.size() - 1;
    } else if (!index_.Empty())
        index_.Insert(sim, items_.size() - 1);
    else if (live_ >= kIndexFrom)
        RebuildIndex();
}

// The owner link or index entry is cleared while items_[pos] still names the Sim; head_ then moves
// past any leading gaps.
void SimList::Unlink(size_t pos) {
    if (owns_)
        items_[pos]->ownerList_ = nullptr;
    else
        index_.Erase(items_[pos]);
    items_[pos] = nullptr;
    --live_;
    while (head_ < items_.size() && !items_[head_]) ++head_;
    // Each closing-up follows at least as many removals as Sims it moves.
    const size_t gaps = items_.size() - live_;
    // With 20 slots and 3 live Sims there are 17 gaps, more than 16 and more than 3, so they close
    // up. The floor of 16 keeps small lists from compacting on every removal.
    if (gaps > 16 && gaps > live_) CloseGaps();
}

// Copies the live Sims forward in order and rewrites each one's ownerPos_ in an owning list;
// RebuildIndex then does the same for referring lists. Capacity is given back only when it exceeds
// four times the live count plus 64.
void SimList::CloseGaps() {
    size_t kept = 0;
    for (size_t pos = head_; pos < items_.size(); ++pos) {
        Sim* sim = items_[pos];
        if (!sim) continue;
        if (owns_) sim->ownerPos_ = kept;
        items_[kept++] = sim;
    }
    items_.resize(kept);
    head_ = 0;
    if (items_.capacity() > 4 * kept + 64) items_.shrink_to_fit();
    RebuildIndex();
}

bool SimList::Append(Sim* sim) {
    if (!sim || Contains(sim)) return false;
    Link(sim);
    return true;
}

// A refused Sim stays in its unique_ptr and is deleted on return; release happens only after every
// check has passed.
Sim* SimList::AppendOwned(std::unique_ptr<Sim> sim) {
    if (!sim || !owns_ || Contains(sim.get())) return nullptr;
    Sim* raw = sim.release();
    Link(raw);
    return raw;
}

Sim* SimList::InsertOwnedInOrder(std::unique_ptr<Sim> sim, uint64_t registration) {
    if (!sim || !owns_ || Contains(sim.get())) return nullptr;
    // The first position whose Sim was registered later: a binary search over
    // the array, stepping over gaps.
    size_t lo = head_, hi = items_.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        // When mid lands on a gap, probe steps to the next live Sim before hi; if there is none,
        // the answer lies at or before mid.
        size_t probe = mid;
        while (probe < hi && !items_[probe]) ++probe;
        if (probe == hi) {
            hi = mid;
        } else if (items_[probe]->registrySeq_ > registration) {
            hi = mid;
        } else {
            // Everything up to probe was registered no later than this Sim, so the search resumes
            // after it.
            lo = probe + 1;
        }
    }
    Sim* raw = sim.release();
    raw->ownerList_ = this;
    ++live_;
    // Filling a gap needs no shifting, and every other Sim's ownerPos_ stays as it is.
    if (lo < items_.size() && !items_[lo]) {
        items_[lo] = raw;
        raw->ownerPos_ = lo;
        if (head_ > lo) head_ = lo;
        return raw;
    }
    if (lo > 0 && lo <= items_.size() && !items_[lo - 1]) {
        // The gap just before is free: everything before it was registered earlier.
        items_[lo - 1] = raw;
        raw->ownerPos_ = lo - 1;
        if (head_ > lo - 1) head_ = lo - 1;
        return raw;
    }
    // With no free slot beside the place, every later Sim moves up one and its ownerPos_ is
    // rewritten, which is a walk over the tail.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(lo), raw);
    for (size_t pos = lo; pos < items_.size(); ++pos)
        if (items_[pos]) items_[pos]->ownerPos_ = pos;
    if (head_ > lo) head_ = lo;
    return raw;
}

// The position is found before unlinking and the Sim is deleted after, so Unlink can still read
// the Sim's fields.
bool SimList::Remove(Sim* sim) {
    const size_t found = Find(sim);
    if (found == kNone) return false;
    Unlink(found);
    if (owns_) delete sim;
    return true;
}

// A referring list never hands over ownership, so it returns empty without searching.
std::unique_ptr<Sim> SimList::Release(Sim* sim) {
    if (!owns_) return nullptr;
    const size_t found = Find(sim);
    if (found == kNone) return nullptr;
    Unlink(found);
    return std::unique_ptr<Sim>(sim);
}

// The array is swapped out before the deletes, so the list already reads as empty while they run.
void SimList::Clear() {
    std::vector<Sim*> doomed;
    doomed.swap(items_);
    index_.Reset();
    live_ = 0;
    head_ = 0;
    if (owns_)
        for (Sim* sim : doomed) delete sim;  // gaps are nullptr: deleting them does nothing
}

Sim* SimList::Front() const { return head_ < items_.size() ? items_[head_] : nullptr; }

// A Sim not in this list gives nullptr, and so does the last Sim.
Sim* SimList::Next(const Sim* sim) const {
    const size_t found = Find(sim);
    if (found == kNone) return nullptr;
    for (size_t pos = found + 1; pos < items_.size(); ++pos)
        if (items_[pos]) return items_[pos];
    return nullptr;
}

// Counts live Sims from head_, so the cost grows with the position plus the gaps before it; index
// 2 over [A, gap, B, C] returns C.
Sim* SimList::At(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= live_) return nullptr;
    size_t left = static_cast<size_t>(index);
    for (size_t pos = head_; pos < items_.size(); ++pos) {
        if (!items_[pos]) continue;
        if (left-- == 0) return items_[pos];
    }
    return nullptr;
}
