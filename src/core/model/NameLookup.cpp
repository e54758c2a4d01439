/*
 * Resolves a typed name in up to three passes of rising leniency: the stored bytes as they are,
 * then each stored name decoded to UTF-8 against the typed text decoded the same way, then the
 * decoded forms with letter case ignored. Each pass walks the whole list, so an exact match
 * anywhere beats a looser one earlier in the list.
 */
#include "model/NameLookup.h"

#include <string>

#include "base/Text.h"
#include "base/Utf8Text.h"
#include "model/Family.h"
#include "model/FamilyList.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"

Family* FindFamilyByTypedName(const FamilyList& families, std::string_view name) {
    for (Family* family : families)
        if (family->name == name) return family;
    const std::string wanted = TextAsUtf8(name);
    for (Family* family : families)
        if (TextAsUtf8(family->name) == wanted) return family;
    // Nobody types a name with the letter case it was stored in every time.
    for (Family* family : families)
        if (CompareNoCase(TextAsUtf8(family->name), wanted) == 0) return family;
    return nullptr;
}

// The registry's hashed lookup covers the exact pass; only when it fails are all Sims in allSims
// walked, comparing ShownFullName.
Sim* FindSimByTypedName(const SimRegistry& registry, std::string_view fullName) {
    if (Sim* sim = registry.FindSimByName(fullName)) return sim;
    const std::string wanted = TextAsUtf8(fullName);
    for (Sim* sim : registry.allSims)
        if (sim->ShownFullName() == wanted) return sim;
    for (Sim* sim : registry.allSims)
        if (CompareNoCase(sim->ShownFullName(), wanted) == 0) return sim;
    return nullptr;
}
