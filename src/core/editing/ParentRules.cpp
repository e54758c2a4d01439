/*
 * Turns the one-line mother and father fields of the Edit Sim dialog into ParentRef values and
 * back, refuses impossible parents, and lists names to offer while typing. Reading a field trims
 * it and links a Sim only when FindSimByTypedName finds one; any other text is kept as a typed-in
 * name.
 */
#include "editing/ParentRules.h"

#include <algorithm>

#include "base/SearchFold.h"
#include "base/Text.h"
#include "base/Translate.h"
#include "editing/BasicInfoRules.h"
#include "familytree/TreeSetupRules.h"
#include "model/NameLookup.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"

std::string ParentFieldText(const SimRegistry& registry, const ParentRef& ref) { return ref.ShownName(registry); }

ParentRef ParentFromText(const SimRegistry& registry, const std::string& text) {
    ParentRef ref;
    const std::string name = TrimBlanks(text);
    // Blank or only blanks gives a default ParentRef, which records no parent.
    if (name.empty()) return ref;
    if (const Sim* sim = FindSimByTypedName(registry, name))
        ref.SetSim(sim->id);
    else
        ref.SetName(name);
    return ref;
}

std::string CheckParent(const SimRegistry& registry, const Sim& child, const ParentRef& parent, bool mother) {
    // A typed-in name points at no Sim, so it can neither be the child nor close a loop.
    if (!parent.isSim) return {};
    // The self-link is caught here with its own message, before AncestorLoopMessage looks for a
    // loop.
    if (parent.simId == child.id)
        return mother ? tr("A Sim cannot be its own mother.") : tr("A Sim cannot be its own father.");
    return AncestorLoopMessage(registry, child.id, parent.simId, mother);
}

std::vector<std::string> ParentSuggestions(const SimRegistry& registry, const std::string& typed, bool male,
                                           size_t limit) {
    std::vector<std::string> names;
    const std::string folded = FoldForSearch(TrimBlanks(typed));
    // Nothing typed offers nothing, rather than every Adult and Elder of that gender.
    if (folded.empty()) return names;
    for (const Sim* sim : registry.allSims) {
        if (sim->male != male) continue;
        if (sim->LifeStage() != kLifeStageAdult && sim->LifeStage() != kLifeStageElder) continue;
        std::string shown = sim->ShownFullName();
        if (!HasWordStartingWith(FoldForSearch(shown), folded)) continue;
        names.push_back(std::move(shown));
    }
    // Sorting before cutting keeps the alphabetically first matches: with 12 matches and a limit
    // of 5, the five that sort first regardless of letter case are offered.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    if (names.size() > limit) names.resize(limit);
    return names;
}
