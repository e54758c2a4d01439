#include "storage/GroupKeyIndex.h"

#include <cstring>

#include "storage/NumberedKeys.h"

uint32_t GroupKeyIndex::Hash(const char* key, size_t length) {
    // FNV-1a: keys are short ("Name12", "F31"); byte-wise hashing measured
    // faster here than word-wise mixing with its variable-length loads.
    uint32_t h = kHashSeed;
    for (size_t i = 0; i < length; ++i) h = HashStep(h, key[i]);
    return h;
}

void GroupKeyIndex::Grow() {
    // Slots carry their hash, so moving them to a table twice the size reads
    // no key again.
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.size() * 2, Slot{0, 0, 0, 0});
    mask_ = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.keyStart == 0) continue;
        size_t i = s.hash & mask_;
        while (slots_[i].keyStart != 0) i = (i + 1) & mask_;
        slots_[i] = s;
    }
}

void GroupKeyIndex::Build(std::string_view body, NumberedKeys* numbered) {
    body_ = body.data();
    const char* const begin = body.data();
    const char* const end = begin + body.size();
    if (numbered) numbered->Reset();
    usable_ = body.size() < UINT32_MAX;
    if (!usable_) {
        slots_.clear();
        size_t lines = 0;
        for (const char* p = begin; p < end; ++lines) {
            const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p));
            p = lf ? static_cast<const char*>(lf) + 1 : end;
        }
        lineCount_ = lines;
        if (numbered) numbered->Build(body);
        return;
    }

    // One walk over the lines: the table starts at a size that fits a typical
    // group's keys (lines of a dozen bytes or more) at most half full, and
    // doubles in the rare group of shorter lines.
    size_t capacity = 16;
    while (capacity < body.size() / 6) capacity <<= 1;
    slots_.assign(capacity, Slot{0, 0, 0, 0});
    mask_ = capacity - 1;
    used_ = 0;

    size_t lines = 0;
    for (const char* p = begin; p < end; ++lines) {
        // Keys are short: find the '=' (or the line's end) byte by byte,
        // hashing the key on the way (as Hash does), then the line feed after
        // the value.
        const char* eq = p;
        uint32_t h = kHashSeed;
        while (eq < end && *eq != '=' && *eq != '\n') h = HashStep(h, *eq++);
        const char* lf;
        if (eq < end && *eq == '=')
            lf = static_cast<const char*>(std::memchr(eq, '\n', static_cast<size_t>(end - eq)));
        else
            lf = eq < end ? eq : nullptr, eq = nullptr;
        const char* lineEnd = lf ? lf : end;
        if (eq) {
            const auto keyLength = static_cast<uint32_t>(eq - p);
            if (numbered) numbered->AddKey(std::string_view(p, keyLength));
            if ((used_ + 1) * 2 > slots_.size()) Grow();
            size_t i = h & mask_;
            for (;;) {
                Slot& s = slots_[i];
                if (s.keyStart == 0) {
                    s.keyStart = static_cast<uint32_t>(p - begin) + 1;
                    s.keyLength = keyLength;
                    s.valueLength = static_cast<uint32_t>(lineEnd - eq - 1);
                    s.hash = h;
                    ++used_;
                    break;
                }
                if (s.hash == h && s.keyLength == keyLength &&
                    std::memcmp(begin + s.keyStart - 1, p, keyLength) == 0)
                    break;  // an earlier line already holds this key: it wins
                i = (i + 1) & mask_;
            }
        }
        p = lf ? lf + 1 : end;
    }
    lineCount_ = lines;
    if (numbered) numbered->Finish();
}

bool GroupKeyIndex::Find(std::string_view key, std::string_view& value) const {
    if (slots_.empty()) return false;
    const uint32_t h = Hash(key.data(), key.size());
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
        const Slot& s = slots_[i];
        if (s.keyStart == 0) return false;
        if (s.hash == h && s.keyLength == key.size() &&
            std::memcmp(body_ + s.keyStart - 1, key.data(), key.size()) == 0) {
            value = std::string_view(body_ + s.keyStart - 1 + s.keyLength + 1, s.valueLength);
            return true;
        }
    }
}
