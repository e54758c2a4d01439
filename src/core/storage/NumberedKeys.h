#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

/// The numbers that a family group's numbered keys carry: the members that have a
/// "Name<m>" key, and for each member the friend ("F") and chemistry ("C")
/// positions that some key may stand for. Members, friends and chemistry entries
/// are then read exactly where keys exist, whatever numbers they sit at, instead of
/// trying every number up to a count the file states (which may be two billion, or
/// may leave gaps where blocks were deleted by hand). Built in one walk over the
/// group's lines; the numbers are those the writer produces (decimal, no sign, no
/// leading zero).
///
/// A plain position key such as "F112" can stand for member 1 position 12 or member
/// 11 position 2; both are listed, and the reader's own look-up decides.
class NumberedKeys {
public:
    /// Rebuilds the lists for a group body, reusing the memory of earlier builds.
    void Build(std::string_view body);
    /// The same in steps, for a walk over the lines that is made anyway (the
    /// key index's): Reset, then AddKey with the key of every line that has
    /// one (the text before its first '='), in any order, then Finish.
    void Reset();
    void AddKey(std::string_view key);
    void Finish();

    /// The member numbers with a "Name" key, ascending, without repeats.
    const std::vector<int32_t>& Members() const { return members_; }

    struct Position {
        char prefix;
        int32_t member;
        int32_t entry;
        auto operator<=>(const Position&) const = default;
    };
    /// The candidate positions of `prefix` ('F' or 'C') for `member`, ascending
    /// by entry, without repeats: [first, last) of the candidates.
    std::pair<const Position*, const Position*> Positions(char prefix, int32_t member) const;

private:
    void AddPair(char prefix, std::string_view digits);
    // A position as one number: the prefix ('C' or 'F') in bit 62, the member in
    // bits 31-61, the entry in bits 0-30 (both are at most INT32_MAX).
    static uint64_t Pack(char prefix, int32_t member, int32_t entry) {
        return (uint64_t{prefix == 'F'} << 62) | (static_cast<uint64_t>(member) << 31) | static_cast<uint64_t>(entry);
    }

    std::vector<int32_t> members_;
    std::vector<Position> positions_;
    std::vector<uint64_t> packed_;
};
