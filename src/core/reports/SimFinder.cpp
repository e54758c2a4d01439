/*
 * Builds a name index once from the registry, holding each Sim's id, shown full name and
 * search-folded name, and answers typed queries against it. Find folds and splits the query into
 * words and ranks each entry by its weakest word (0 whole word, 1 start of a word, 2 elsewhere).
 * It drops entries missing any word, or whose Sim the registry no longer finds. Matches are
 * ordered by rank, then by ShownBefore on the shown name. Only the returned ones are looked up
 * again in the registry for family and life stage, so the registry must outlive the finder.
 */
#include "reports/SimFinder.h"

#include <algorithm>

#include "base/SearchFold.h"
#include "base/Utf8Text.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"
#include "reports/ReportText.h"

namespace {

// Splits on spaces and tabs only, so runs of blanks give no empty words: "  ann   lee " gives
// {"ann", "lee"}.
std::vector<std::string> Words(const std::string& folded) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < folded.size()) {
        const size_t start = folded.find_first_not_of(" \t", at);
        if (start == std::string::npos) break;
        // find_first_of returns npos for the last word, which min turns into the text's end.
        const size_t end = std::min(folded.find_first_of(" \t", start), folded.size());
        words.push_back(folded.substr(start, end - start));
        at = end;
    }
    return words;
}

// Position 0 and the position just past the end count as boundaries, so a match may start or end
// at either end of the name.
bool IsWordBoundary(const std::string& text, size_t at) {
    if (at == 0 || at >= text.size()) return true;
    const char c = text[at];
    return c == ' ' || c == '-' || c == '\'';
}

// How well one word matches the name: 0 a whole word, 1 the start of a word, 2
// anywhere; -1 not at all. The best place in the name counts.
int WordRank(const std::string& name, const std::string& word) {
    int best = -1;
    // Each search restarts one character on, so overlapping places are tried too. Once a
    // whole-word place (0) is found, nothing can beat it. For "mary-ann lee", "ann" ranks 0, "an"
    // ranks 1 and "nn" ranks 2.
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
        const bool starts = IsWordBoundary(name, at) || at == 0 || IsWordBoundary(name, at - 1);
        const bool ends = at + word.size() == name.size() || IsWordBoundary(name, at + word.size());
        const int rank = starts ? (ends ? 0 : 1) : 2;
        if (best < 0 || rank < best) best = rank;
        if (best == 0) break;
    }
    return best;
}

}  // namespace

SimFinder::SimFinder(const SimRegistry& registry) : registry_(registry) {
    entries_.reserve(registry.allSims.Count());
    for (const Sim* sim : registry.allSims) {
        std::string shown = sim->ShownFullName();
        std::string folded = FoldForSearch(shown);
        entries_.push_back({sim->id, std::move(shown), std::move(folded)});
    }
}

std::vector<FoundSim> SimFinder::Find(std::string_view text, size_t limit) const {
    const std::vector<std::string> words = Words(FoldForSearch(text));
    if (words.empty()) return {};
    struct Hit {
        int rank;
        const Entry* entry;
    };
    std::vector<Hit> hits;
    for (const Entry& entry : entries_) {
        // "ann le" against "mary-ann lee" gives ann 0 and le 1, so the entry ranks 1.
        int worst = 0;
        for (const std::string& word : words) {
            const int rank = WordRank(entry.folded, word);
            if (rank < 0) {
                worst = -1;
                break;
            }
            worst = std::max(worst, rank);
        }
        // A Sim deleted since the finder was made is not found.
        if (worst >= 0 && registry_.FindSim(entry.simId) != nullptr) hits.push_back({worst, &entry});
    }
    // Only the results shown are put in order and described: a keystroke that matches
    // most of a large neighborhood costs a partial sort, not a full one.
    auto before = [](const Hit& a, const Hit& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        return ShownBefore(a.entry->shown, b.entry->shown);
    };
    // A limit of 0, or one past the number of hits, describes every hit.
    const size_t shown = limit != 0 && limit < hits.size() ? limit : hits.size();
    std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(shown), hits.end(), before);
    std::vector<FoundSim> found;
    found.reserve(shown);
    for (size_t i = 0; i < shown; ++i) {
        const Sim* sim = registry_.FindSim(hits[i].entry->simId);
        FoundSim one;
        one.simId = sim->id;
        one.fullName = hits[i].entry->shown;
        // A Sim without a family keeps an empty family text.
        if (sim->family != nullptr) one.family = TextAsUtf8(sim->family->name);
        one.lifeStage = LifeStageText(sim->LifeStage());
        found.push_back(std::move(one));
    }
    return found;
}
