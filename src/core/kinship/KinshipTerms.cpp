/*
 * Builds translated kinship words from generation counts and a gender flag. BloodRelationTerm
 * reads the shape of a blood relation from `up` and `down` and hands it to Lineal, AuntOrNiece or
 * Cousin. Those helpers return fixed words for near generations and ordinal-prefixed patterns
 * further out, using OrdinalText and FormatTextV. PartnerRelationTerm maps each partner kind
 * straight to a word pair. No state is kept, so calls are independent.
 */
#include "kinship/KinshipTerms.h"

#include <algorithm>
#include <cstdlib>

#include "base/Translate.h"
#include "base/TranslateContext.h"
#include "model/TextFormat.h"

namespace {

// English says "cousin" and "partner" for both genders; other languages do
// not, so those words are looked up with the gender as their context.

// "great-grandmother" for three generations, then "2nd great-grandmother"…:
// `generations` counts from the parent (1).
std::string Lineal(int generations, bool male, bool ancestor) {
    if (ancestor) {
        if (generations == 1) return male ? tr("father") : tr("mother");
        if (generations == 2) return male ? tr("grandfather") : tr("grandmother");
        if (generations == 3) return male ? tr("great-grandfather") : tr("great-grandmother");
        // From four generations up the ordinal counts the extra "greats": 4 gives OrdinalText(2),
        // "2nd great-grandmother", and 5 gives "3rd great-grandmother".
        return FormatTextV(male ? tr("%s great-grandfather") : tr("%s great-grandmother"),
                           OrdinalText(generations - 2).c_str());
    }
    // The descendant branch mirrors the ancestor one, with the same ordinal offset: 4 gives "2nd
    // great-grandson".
    if (generations == 1) return male ? tr("son") : tr("daughter");
    if (generations == 2) return male ? tr("grandson") : tr("granddaughter");
    if (generations == 3) return male ? tr("great-grandson") : tr("great-granddaughter");
    return FormatTextV(male ? tr("%s great-grandson") : tr("%s great-granddaughter"),
                       OrdinalText(generations - 2).c_str());
}

// An aunt is one generation further from the common ancestor than A's parent
// is; `generations` is the distance from A to that ancestor (2 for an aunt).
std::string AuntOrNiece(int generations, bool male, bool aunt) {
    if (aunt) {
        if (generations == 2) return male ? tr("uncle") : tr("aunt");
        if (generations == 3) return male ? tr("great-uncle") : tr("great-aunt");
        // Same offset as Lineal: generations 4 gives "2nd great-aunt".
        return FormatTextV(male ? tr("%s great-uncle") : tr("%s great-aunt"), OrdinalText(generations - 2).c_str());
    }
    if (generations == 2) return male ? tr("nephew") : tr("niece");
    if (generations == 3) return male ? tr("great-nephew") : tr("great-niece");
    return FormatTextV(male ? tr("%s great-nephew") : tr("%s great-niece"), OrdinalText(generations - 2).c_str());
}

// Degrees 1 to 3 are whole translated words and higher ones use the ordinal. The removal is then
// wrapped around the term. For example, degree 2 with removed 2 gives "second cousin twice
// removed".
std::string Cousin(int degree, int removed, bool male) {
    std::string term;
    if (degree == 1) term = (male ? trc("male", "first cousin") : trc("female", "first cousin"));
    else if (degree == 2) term = (male ? trc("male", "second cousin") : trc("female", "second cousin"));
    else if (degree == 3) term = (male ? trc("male", "third cousin") : trc("female", "third cousin"));
    else term = FormatTextV((male ? trc("male", "%s cousin") : trc("female", "%s cousin")), OrdinalText(degree).c_str());
    // A removal of 0, or a negative one, falls through and returns the bare term.
    if (removed == 1) return FormatTextV(tr("%s once removed"), term.c_str());
    if (removed == 2) return FormatTextV(tr("%s twice removed"), term.c_str());
    // Removals of three or more spell out the count, as in "%s 3 times removed".
    if (removed > 2) return FormatTextV(tr("%s %d times removed"), term.c_str(), removed);
    return term;
}

}  // namespace

std::string OrdinalText(int number) {
    // The suffix is chosen from the magnitude, so negative numbers are suffixed like positive
    // ones. Keeping the last two digits catches 11 to 13: 112 gives lastTwo 12 and so "112th",
    // while 21 gives "21st".
    const int lastTwo = std::abs(number) % 100;
    const int last = lastTwo % 10;
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1) return FormatTextV(tr("%dst"), number);
        if (last == 2) return FormatTextV(tr("%dnd"), number);
        if (last == 3) return FormatTextV(tr("%drd"), number);
    }
    return FormatTextV(tr("%dth"), number);
}

std::string BloodRelationTerm(int up, int down, bool half, bool male) {
    // The Sim itself (both 0) has no word.
    if (up <= 0 && down <= 0) return {};
    // When `down` is 0, B is the common ancestor itself, `up` generations above A.
    if (down == 0) return Lineal(up, male, true);
    if (up == 0) return Lineal(down, male, false);
    // Both at 1 means a shared parent, so B is a sibling; whether only one parent is shared comes
    // from the caller through `half`.
    if (up == 1 && down == 1) {
        if (half) return male ? tr("half-brother") : tr("half-sister");
        return male ? tr("brother") : tr("sister");
    }
    // With `down` 1, B is a child of A's ancestor `up` generations away; up 2 gives "aunt" and up
    // 3 "great-aunt".
    if (down == 1) return AuntOrNiece(up, male, true);
    if (up == 1) return AuntOrNiece(down, male, false);
    // For example, up 2 and down 3 give degree 1 and removal 1: "first cousin once removed".
    return Cousin(std::min(up, down) - 1, std::abs(up - down), male);
}

std::string PartnerRelationTerm(PartnerRelation relation, bool male) {
    switch (relation) {
    case PartnerRelation::Spouse: return male ? tr("husband") : tr("wife");
    case PartnerRelation::Partner: return (male ? trc("male", "partner") : trc("female", "partner"));
    case PartnerRelation::ParentInLaw: return male ? tr("father-in-law") : tr("mother-in-law");
    case PartnerRelation::SiblingInLaw: return male ? tr("brother-in-law") : tr("sister-in-law");
    case PartnerRelation::ChildInLaw: return male ? tr("son-in-law") : tr("daughter-in-law");
    case PartnerRelation::StepParent: return male ? tr("stepfather") : tr("stepmother");
    case PartnerRelation::StepChild: return male ? tr("stepson") : tr("stepdaughter");
    }
    // Reached only for a value outside the listed enumerators, which yields an empty string.
    return {};
}
