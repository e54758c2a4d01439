/*
 * Turns the neighborhood into what the family tree set-up dialog shows, and carries out its parent
 * changes. Families are listed through FamiliesByName, a case-ignoring stable sort of a copy, so
 * the set-up rows, the candidate lists and the written family data share one order while the
 * registry's own order is kept. Parent links are set through ApplyParents. It refuses a Sim as its
 * own parent, and it uses AncestorLoop, a breadth-first climb over Sim parents, to refuse any link
 * that would make a Sim its own ancestor.
 */
#include "familytree/TreeSetupRules.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "base/FileIO.h"
#include "base/Text.h"
#include "base/Translate.h"
#include "base/Utf8Text.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/TextFormat.h"
#include "model/Vocabulary.h"

namespace {

// The families by name, case ignored, equal names in list order. The set-up shows them
// so without sorting the neighborhood itself: the file's family order is the player's.
std::vector<const Family*> FamiliesByName(const SimRegistry& registry) {
    std::vector<const Family*> sorted;
    sorted.reserve(registry.families.Count());
    for (const Family* family : registry.families)
        if (family != nullptr) sorted.push_back(family);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Family* a, const Family* b) { return CompareNoCase(a->name, b->name) < 0; });
    return sorted;
}

}  // namespace

std::vector<SetupFamilyRow> SetupTreeRows(const SimRegistry& registry, bool removeCompleted) {
    std::vector<SetupFamilyRow> rows;
    for (const Family* family : FamiliesByName(registry)) {
        if (family == nullptr) continue;
        // A family with no member lacking a parent is complete and left out; members are filtered
        // once more below.
        if (removeCompleted && !family->HasMemberWithoutParent(registry)) continue;
        if (family->AllMembersTownies()) continue;
        SetupFamilyRow row;
        row.familyId = family->id;
        row.name = TextAsUtf8(family->name);
        for (const Sim* member : family->members) {
            // With removeCompleted a shown family can still hold hidden members, so a row may list
            // fewer members than the family has.
            if (removeCompleted && member->HasKnownParent(registry)) continue;
            row.members.push_back({member->id, member->ShownFullName()});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool IsSimilarFamilyName(const std::string& familyName, const std::string& currentName) {
    const std::string name = AsciiLower(familyName);
    const std::string current = AsciiLower(currentName);
    const size_t length = current.size();
    // A name shorter than the characters taken off leaves the empty text, which every
    // name contains.
    const std::string shorter1 = length >= 1 ? current.substr(0, length - 1) : std::string();
    const std::string shorter2 = length >= 2 ? current.substr(0, length - 2) : std::string();
    // For a current name "Smith" the three tests look for "smith", "smit" and "smi", so
    // "Smithers", "Smitty" and "Smiley" all match; with two characters or fewer, shorter2 is empty
    // and every family matches.
    return name.find(current) != std::string::npos || name.find(shorter1) != std::string::npos ||
           name.find(shorter2) != std::string::npos;
}

namespace {

void AddAdults(const Family& family, ParentCandidates& out) {
    for (const Sim* member : family.members) {
        const int32_t stage = member->LifeStage();
        if (stage != kLifeStageElder && stage != kLifeStageAdult) continue;
        // "family, first" as shown, each name decoded on its own.
        std::string shown;
        AppendAsUtf8(shown, member->ResolvedLastName());
        shown += ", ";
        AppendAsUtf8(shown, member->firstName);
        (member->male ? out.fathers : out.mothers).push_back({member->id, std::move(shown)});
    }
}

}  // namespace

ParentCandidates SetupCandidates(const SimRegistry& registry, const Family* current, const CandidateFilter& filter) {
    ParentCandidates out;
    // Immediate family wins over every other filter: only the current family's adults are listed,
    // and nothing at all when there is no current family.
    if (filter.immediateFamily) {
        if (current != nullptr) AddAdults(*current, out);
        return out;
    }
    const std::string match = AsciiLower(filter.matchText);
    for (const Family* family : FamiliesByName(registry)) {
        if (family == nullptr) continue;
        // Typed match text wins over similarNames; it is a case-ignoring substring test on the
        // family name, so "smith" finds both "Smith" and "Goldsmith".
        if (!match.empty()) {
            if (AsciiLower(family->name).find(match) != std::string::npos) AddAdults(*family, out);
        } else if (!filter.similarNames) {
            AddAdults(*family, out);
        } else {
            // Similar names need a current family to compare with; without one the loop stops at
            // the first family and both lists stay empty.
            if (current == nullptr) break;
            if (IsSimilarFamilyName(family->name, current->name)) AddAdults(*family, out);
        }
    }
    return out;
}

ParentChoice CurrentParent(const SimRegistry& registry, const ParentRef& ref) {
    ParentChoice choice;
    choice.name = ref.ShownName(registry);
    // A reference whose shown name is empty counts as "None" (set false); simId is copied from the
    // reference as it stands.
    choice.set = !choice.name.empty();
    choice.simId = ref.simId;
    return choice;
}

namespace {

void ApplySide(ParentRef& ref, const ParentChoice& choice) {
    // A simId of -1 stores the typed-in name; any other value links that Sim, and the choice's
    // name is then not used.
    if (choice.simId == -1)
        ref.SetName(choice.name);
    else
        ref.SetSim(choice.simId);
}

}  // namespace

std::vector<std::string> AncestorLoop(const SimRegistry& registry, int32_t childId, int32_t parentId) {
    const Sim* child = registry.FindSim(childId);
    const Sim* start = registry.FindSim(parentId);
    // No loop is reported for unknown ids or for a Sim proposed as its own parent; ApplyParents
    // catches the latter itself.
    if (child == nullptr || start == nullptr || child == start) return {};
    // Up from the would-be parent through its Sim parents, breadth first, each Sim
    // once (the links may already hold loops); `below` leads back down the way found.
    std::unordered_map<const Sim*, const Sim*> below{{start, nullptr}};
    std::deque<const Sim*> queue{start};
    while (!queue.empty()) {
        const Sim* sim = queue.front();
        queue.pop_front();
        for (const ParentRef* ref : {&sim->mom, &sim->dad}) {
            if (!ref->isSim && !ref->name.empty()) continue;  // a typed-in name ends the line
            const Sim* parent = ref->Sim(registry);
            // A failed emplace means the Sim was reached before, so it is not queued again and its
            // first path is not replaced.
            if (parent == nullptr || !below.emplace(parent, sim).second) continue;
            if (parent == child) {
                std::vector<std::string> loop;
                // Example: A is the mother of B, B is the father of C, and C is proposed as A's
                // parent. From C the search reaches B (below[B] = C), then A (below[A] = B); A is
                // the child, so the walk gives A, B, C, and the closing A is appended.
                for (const Sim* step = child; step != nullptr; step = below[step]) loop.push_back(step->ShownFullName());
                loop.push_back(child->ShownFullName());
                return loop;
            }
            queue.push_back(parent);
        }
    }
    return {};
}

namespace {

std::string LoopMessage(const std::vector<std::string>& loop, bool mother) {
    std::string chain;
    // The names are joined with " > ", as in "A > B > C > A".
    for (const std::string& name : loop) chain += (chain.empty() ? "" : " > ") + name;
    // A loop holds at least the child, the would-be parent and the child again, so loop[size - 2]
    // is always the would-be parent and loop.front() the child: for A > B > C > A the message says
    // C cannot be A's parent.
    return FormatTextV(tr(mother ? N_("%s cannot be the mother of %s, who is her ancestor (each the parent of the "
                                      "next: %s).")
                                 : N_("%s cannot be the father of %s, who is his ancestor (each the parent of the "
                                      "next: %s).")),
                       loop[loop.size() - 2].c_str(), loop.front().c_str(), chain.c_str());
}

}  // namespace

std::string AncestorLoopMessage(const SimRegistry& registry, int32_t childId, int32_t parentId, bool mother) {
    const std::vector<std::string> loop = AncestorLoop(registry, childId, parentId);
    return loop.empty() ? std::string() : LoopMessage(loop, mother);
}

int ApplyParents(SimRegistry& registry, const std::vector<int32_t>& targets, const ParentChoice& mother,
                 const ParentChoice& father, std::vector<std::string>* refused, std::vector<std::string>* loops) {
    int changed = 0;
    for (int32_t id : targets) {
        Sim* sim = registry.FindSim(id);
        if (sim == nullptr) continue;
        bool did = false;
        bool selfParent = false;
        // Each side is judged on its own: a refused mother does not stop the father from being
        // set, nor the reverse.
        auto side = [&](ParentRef& ref, const ParentChoice& choice, bool isMother) {
            if (!choice.set) return;
            // Only a Sim choice can be the target itself or close a loop; a typed-in name (simId
            // -1) skips both checks.
            if (choice.simId != -1 && choice.simId == sim->id) {
                selfParent = true;
                return;
            }
            if (choice.simId != -1) {
                if (const std::vector<std::string> loop = AncestorLoop(registry, sim->id, choice.simId);
                    !loop.empty()) {
                    if (loops != nullptr) loops->push_back(LoopMessage(loop, isMother));
                    return;
                }
            }
            // Touch is called only for a side that is about to change, and before the reference is
            // written.
            registry.Touch(sim);
            ApplySide(ref, choice);
            did = true;
        };
        side(sim->mom, mother, true);
        side(sim->dad, father, false);
        // A target is named in refused once, even when both sides chose itself.
        if (selfParent && refused != nullptr) refused->push_back(sim->ShownFullName());
        // Counted once per Sim, whichever of its sides changed.
        if (did) ++changed;
    }
    return changed;
}

std::vector<std::string> FamilyDataLines(const SimRegistry& registry) {
    std::vector<std::string> lines;
    for (const Family* family : FamiliesByName(registry)) {
        if (family == nullptr) continue;
        for (const Sim* member : family->members) {
            lines.push_back(member->ShownFullName());
            const std::string mom = member->mom.ShownName(registry);
            // Parents whose shown name is empty are left out, so a Sim without known parents gets
            // only its name line.
            if (!mom.empty()) lines.push_back("\tmother:" + mom);
            const std::string dad = member->dad.ShownName(registry);
            if (!dad.empty()) lines.push_back("\tfather:" + dad);
        }
    }
    return lines;
}

bool WriteFamilyData(const SimRegistry& registry, const std::string& path, std::string* error) {
    std::string text;
    // Every line ends in '\n', the last one too; the text is built whole and handed to
    // WriteFileAtomically in one call.
    for (const std::string& line : FamilyDataLines(registry)) {
        text += line;
        text += '\n';
    }
    return WriteFileAtomically(path, text, error);
}
