#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/ParentRef.h"

class Sim;
class SimRegistry;

// Mother and father as the Edit Sim dialog takes them: one line of text each,
// naming a Sim of the neighborhood or a parent who is only a name.

/// What the field shows: the linked Sim's full name, or the typed-in name;
/// empty when no parent is recorded.
std::string ParentFieldText(const SimRegistry& registry, const ParentRef& ref);

/// Reads a field: blank means no parent; the full name of a Sim (as shown,
/// letter case aside) links that Sim; any other text is a typed-in name.
ParentRef ParentFromText(const SimRegistry& registry, const std::string& text);

/// The message refusing a parent for `child`, or empty text: a Sim cannot be
/// its own parent, nor have a parent who descends from it (the message names
/// the loop), as in the family tree set-up.
std::string CheckParent(const SimRegistry& registry, const Sim& child, const ParentRef& parent, bool mother);

/// Up to `limit` full names, as shown, of the Adults and Elders of one gender
/// whose first or family name begins with `typed` (letter case and accents
/// aside): what the field offers while the player types.
std::vector<std::string> ParentSuggestions(const SimRegistry& registry, const std::string& typed, bool male,
                                           size_t limit);
