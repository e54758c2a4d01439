/*
 * Collects, from the keys of a neighborhood text, the member numbers that have a Name key and the
 * friend ('F') and chemistry ('C') positions that occur. Build reads each line up to its '=', and
 * AddKey sends the key into members_ or packed_. Finish then sorts and deduplicates both lists and
 * unpacks the pairs into positions_, which Positions searches. So Positions answers only after
 * Build, or after Reset, AddKey calls and Finish in that order.
 */
#include "storage/NumberedKeys.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// A number as the writer writes it: digits without a leading zero (but "0"),
// within int32. Returns -1 for anything else.
int32_t CanonicalNumber(std::string_view digits) {
    // Ten digits is the most an int32 can have. A value such as "2147483648" passes this test and
    // is rejected after the loop, which adds up in int64 so that it cannot overflow.
    if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits[0] == '0')) return -1;
    int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value > INT32_MAX ? -1 : static_cast<int32_t>(value);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <typename T>
void SortUnique(std::vector<T>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

void NumberedKeys::AddPair(char prefix, std::string_view digits) {
    // The separated form "F1_12" names one position.
    if (const size_t sep = digits.find('_'); sep != std::string_view::npos) {
        const int32_t member = CanonicalNumber(digits.substr(0, sep));
        const int32_t entry = CanonicalNumber(digits.substr(sep + 1));
        if (member >= 0 && entry >= 0) packed_.push_back(Pack(prefix, member, entry));
        return;
    }
    // The plain form "F112" may be split after any digit.
    if (!AllDigits(digits)) return;
    // A plain key can be read in more than one way, and every valid reading is kept. For example,
    // "F102" adds (10, 2), while the split (1, "02") is dropped for its leading zero.
    for (size_t split = 1; split < digits.size(); ++split) {
        const int32_t member = CanonicalNumber(digits.substr(0, split));
        const int32_t entry = CanonicalNumber(digits.substr(split));
        if (member >= 0 && entry >= 0) packed_.push_back(Pack(prefix, member, entry));
    }
}

void NumberedKeys::Reset() {
    members_.clear();
    packed_.clear();
}

void NumberedKeys::AddKey(std::string_view key) {
    if (key.size() < 2) return;
    if (key[0] == 'F' || key[0] == 'C') {
        AddPair(key[0], key.substr(1));
    } else if (key.size() > 4 && key.substr(0, 4) == "Name") {
        const int32_t member = CanonicalNumber(key.substr(4));
        if (member >= 0) members_.push_back(member);
    }
}

void NumberedKeys::Finish() {
    SortUnique(members_);
    // Sorted as single numbers, which compare in one step where the triples
    // take three; the order is the same: prefix, then member, then entry.
    SortUnique(packed_);
    positions_.resize(packed_.size());
    for (size_t i = 0; i < packed_.size(); ++i) {
        const uint64_t key = packed_[i];
        // Any bit set from bit 62 up decodes as 'F' and none as 'C'. Member and entry take 31 bits
        // each.
        positions_[i] = {(key >> 62) ? 'F' : 'C', static_cast<int32_t>((key >> 31) & INT32_MAX),
                         static_cast<int32_t>(key & INT32_MAX)};
    }
}

void NumberedKeys::Build(std::string_view body) {
    Reset();
    size_t at = 0;
    while (at < body.size()) {
        const char* start = body.data() + at;
        const void* lf = std::memchr(start, '\n', body.size() - at);
        // A last line without an LF runs to the body's end, and 'at' then passes the size, which
        // ends the loop.
        const size_t length = lf ? static_cast<size_t>(static_cast<const char*>(lf) - start) : body.size() - at;
        at += length + 1;
        const std::string_view line(start, length);
        const size_t eq = line.find('=');
        if (eq != std::string_view::npos) AddKey(line.substr(0, eq));
    }
    Finish();
}

std::pair<const NumberedKeys::Position*, const NumberedKeys::Position*> NumberedKeys::Positions(
    char prefix, int32_t member) const {
    // Entry 0 and INT32_MAX bracket every entry of this prefix and member in the sorted list. When
    // none is present, the range is empty.
    const auto first = std::lower_bound(positions_.begin(), positions_.end(), Position{prefix, member, 0});
    const auto last = std::upper_bound(first, positions_.end(), Position{prefix, member, INT32_MAX});
    const Position* base = positions_.data();
    return {base + (first - positions_.begin()), base + (last - positions_.begin())};
}
