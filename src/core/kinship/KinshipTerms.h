#pragma once
#include <string>

/// The name of a blood relation, as the words of genealogy give it. The nearest
/// common ancestor is `up` generations above the first Sim (A) and `down`
/// generations above the second (B); the word names what B is to A, in B's
/// gender:
/// - down 0: mother, grandmother, great-grandmother, "2nd great-grandmother"…
/// - up 0: daughter, granddaughter, great-granddaughter, "2nd great-granddaughter"…
/// - both 1: sister, or "half-sister" when only one parent is shared;
/// - down 1: aunt, great-aunt, "2nd great-aunt"…; up 1: niece, great-niece…;
/// - otherwise cousins: "first cousin", "second cousin", "third cousin", "4th
///   cousin"… of degree min(up, down) − 1, "once removed", "twice removed",
///   "3 times removed"… by the difference of the two.
/// Empty for up = down = 0 (the Sim itself). Passed through the translation
/// lookup.
std::string BloodRelationTerm(int up, int down, bool half, bool male);

/// What B is to A through a partner.
enum class PartnerRelation {
    Spouse,       // B is A's married partner
    Partner,      // B is A's partner with another status
    ParentInLaw,  // B is a parent of A's married partner
    SiblingInLaw, // B is a sibling of A's married partner, or a sibling's married partner
    ChildInLaw,   // B is the married partner of A's child
    StepParent,   // B is the married partner of A's parent and not A's parent
    StepChild,    // B is a child of A's married partner and not A's child
};
/// husband/wife, partner, mother-in-law…, in B's gender, translated.
std::string PartnerRelationTerm(PartnerRelation relation, bool male);

/// "1st", "2nd", "3rd", "4th", "11th", "21st"…, translated.
std::string OrdinalText(int number);
