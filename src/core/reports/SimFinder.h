#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SimRegistry;

/// One Sim found by part of its name, as the results show it.
struct FoundSim {
    int32_t simId = -1;
    std::string fullName;   ///< as shown everywhere ("first family", decoded)
    std::string family;     ///< the family's name, decoded
    std::string lifeStage;  ///< the life stage's text
};

/// Finds Sims by any part of their full name as a player types it: every typed word
/// must appear in the name (first or family name, in any order), letter case and
/// accents aside. The names are read once when the finder is made, so that a search
/// per keystroke costs one pass over prepared text.
class SimFinder {
public:
    explicit SimFinder(const SimRegistry& registry);

    /// The Sims whose names hold every word of `text`, most relevant first: names
    /// where the words are whole words, then where they begin words, then the rest;
    /// within each, by full name. Nothing for a text without words. At most `limit`
    /// results when it is not 0.
    std::vector<FoundSim> Find(std::string_view text, size_t limit = 0) const;

private:
    struct Entry {
        int32_t simId;
        std::string shown;   // "first family" as shown, for the order of the results
        std::string folded;  // the same, folded for search
    };
    const SimRegistry& registry_;
    std::vector<Entry> entries_;
};
