/*
 * Keeps chemistry entries in a vector in insertion order and searches them linearly. Duplicates
 * are allowed, so Find and RemoveFirst act on the earliest entry for a Sim id.
 */
#include "model/ChemistryEntryList.h"

#include <algorithm>

// No duplicate check is made, so a second entry for an id sits behind the first, which Find keeps
// returning.
void ChemistryEntryList::Append(int32_t simId, int32_t type) { entries_.emplace_back(simId, type); }

ChemistryEntry* ChemistryEntryList::Find(int32_t simId) {
    for (ChemistryEntry& entry : entries_)
        if (entry.simId == simId) return &entry;
    return nullptr;
}

const ChemistryEntry* ChemistryEntryList::Find(int32_t simId) const {
    for (const ChemistryEntry& entry : entries_)
        if (entry.simId == simId) return &entry;
    return nullptr;
}

// Only the earliest match goes; erase keeps the remaining order.
bool ChemistryEntryList::RemoveFirst(int32_t simId) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [simId](const ChemistryEntry& e) { return e.simId == simId; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

// Negative or too-large indexes give nullptr. The pointer lasts only until the vector next
// reallocates, such as on an Append.
const ChemistryEntry* ChemistryEntryList::At(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= entries_.size()) return nullptr;
    return &entries_[static_cast<size_t>(i)];
}
