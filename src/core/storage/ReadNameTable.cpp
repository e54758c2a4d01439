/*
 * Each Sim's "first last" name is copied into one shared character buffer, and an entry for it
 * goes onto a list in registration order. Seal turns that list into a power-of-two, linearly
 * probed table that is at most half full, and frees the list. Find walks the probe run from the
 * hash's home slot to the first free slot. The two prefetch calls let a caller start loading the
 * home slot, and then the name it points to, before calling Find. Every Add must come before Seal.
 */
#include "storage/ReadNameTable.h"

#include <cstring>
#include <limits>

#include "model/SimRegistry.h"

void ReadNameTable::Add(std::string_view firstName, std::string_view lastName, int32_t id) {
    if (!usable_) return;
    const size_t offset = names_.size();
    const size_t length = firstName.size() + 1 + lastName.size();
    names_.resize(offset + length);
    std::memcpy(names_.data() + offset, firstName.data(), firstName.size());
    names_[offset + firstName.size()] = ' ';
    std::memcpy(names_.data() + offset + firstName.size() + 1, lastName.data(), lastName.size());
    if (length > std::numeric_limits<uint32_t>::max()) {
        usable_ = false;
        return;
    }
    std::string_view full(names_.data() + offset, length);
    entries_.push_back({SimRegistry::FullNameHash(full), offset, static_cast<uint32_t>(length), id});
}

void ReadNameTable::Seal() {
    // The table has at least 64 slots, doubled until they reach twice the entry count. For
    // example, 100 entries need 200 slots, so 64 becomes 128 and then 256. At least half the slots
    // therefore stay free (length 0), and every probe run ends.
    size_t capacity = 64;
    while (capacity < entries_.size() * 2) capacity <<= 1;
    slots_.assign(capacity, Entry{0, 0, 0, 0});
    const size_t mask = capacity - 1;
    // Filed in registration order, so that along any probe the first entry of
    // a full name is the one registered first, which is the Sim the registry
    // answers for that name.
    for (const Entry& entry : entries_) {
        size_t i = entry.hash & mask;
        while (slots_[i].length) i = (i + 1) & mask;
        slots_[i] = entry;
    }
    // The registration-order list is swapped with an empty array because nothing reads it after
    // sealing.
    LargeArray<Entry>().swap(entries_);
}

int32_t ReadNameTable::Find(std::string_view fullName, uint64_t hash) const {
    // Before Seal there are no slots, and the mask below would underflow.
    if (slots_.empty()) return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask; slots_[i].length; i = (i + 1) & mask) {
        const Entry& slot = slots_[i];
        if (slot.hash == hash && slot.length == fullName.size() &&
            std::string_view(names_.data() + slot.offset, slot.length) == fullName)
            return slot.id;
    }
    return -1;
}

void ReadNameTable::PrefetchSlot(uint64_t hash) const {
#if defined(__GNUC__)
    if (!slots_.empty()) __builtin_prefetch(&Home(hash));
#else
    (void)hash;
#endif
}

void ReadNameTable::PrefetchName(uint64_t hash) const {
#if defined(__GNUC__)
    if (slots_.empty()) return;
    const Entry& slot = Home(hash);
    // The name is fetched only when the home slot holds this very hash; after a collision it would
    // be the wrong name.
    if (slot.length && slot.hash == hash) __builtin_prefetch(names_.data() + slot.offset);
#else
    (void)hash;
#endif
}
