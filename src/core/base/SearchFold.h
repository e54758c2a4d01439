#pragma once
#include <string>
#include <string_view>

/// A text as the search compares it: decoded (either stored encoding), letters in
/// lower case and Latin letters without their accents ("Muñoz" and "MUNOZ" both give
/// "munoz", "Straße" gives "strasse"). Other characters are kept as they are.
std::string FoldForSearch(std::string_view bytes);

/// Whether a folded row text has a word beginning with the folded typed letters: its
/// start ("ann" in "ann lee (leo)") or a word after a blank, comma or bracket ("lee").
bool HasWordStartingWith(std::string_view foldedText, std::string_view foldedTyped);
