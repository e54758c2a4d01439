/*
 * Folds text so that search ignores case and accents, and tests whether a folded row text holds a
 * word that begins with the folded typed letters. HasWordStartingWith does a plain byte search, so
 * both of its arguments must first go through FoldForSearch.
 */
#include "base/SearchFold.h"

#include <cstdint>

#include "base/Utf8Text.h"

namespace {

// U+00C0 .. U+00FF: the plain letters of the Latin-1 letters, in lower case; "" for
// the two signs among them, which stay as they are.
constexpr const char* kLatin1[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // C0
    "d", "n", "o", "o", "o", "o", "o", "",   "o", "u", "u", "u", "u", "y", "th", "ss",  // D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // E0
    "d", "n", "o", "o", "o", "o", "o", "",   "o", "u", "u", "u", "u", "y", "th", "y",   // F0
};

// U+0100 .. U+017F (Latin Extended-A), in pairs of upper and lower case.
constexpr const char* kExtendedA[128] = {
    "a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",   // 100
    "d", "d", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",   // 110
    "g", "g", "g", "g", "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",   // 120
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",  // 130
    "l", "l", "l", "n", "n", "n", "n", "n", "n", "n", "n", "n", "o", "o", "o", "o",   // 140
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",  // 150
    "s", "s", "t", "t", "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",   // 160
    "u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s",   // 170
};

}  // namespace

std::string FoldForSearch(std::string_view bytes) {
    const std::string text = TextAsUtf8(bytes);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // In ASCII only A to Z change; every other byte is copied as it is.
        if (c < 0x80) {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            continue;
        }
        // Two-byte sequences reach U+07FF; the Latin letters are among them.
        if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
            // The code point comes from the lead byte's low five bits and the next byte's low six.
            // For example, bytes 0xC3 0xB1 give 0xF1, which is index 0x31 of kLatin1.
            const uint32_t code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            const char* plain = nullptr;
            if (code >= 0xC0 && code <= 0xFF) plain = kLatin1[code - 0xC0];
            else if (code >= 0x100 && code <= 0x17F) plain = kExtendedA[code - 0x100];
            // A non-empty replacement stands for both bytes, hence the extra ++i. A replacement
            // can be two letters long, so the output may outgrow the reserved size.
            if (plain != nullptr && *plain != '\0') {
                out += plain;
                ++i;
                continue;
            }
        }
        // Everything else is copied one byte a turn, so the bytes after it pass through unchanged
        // on later turns. That covers an empty table entry, any other two-byte character, longer
        // sequences and a lead byte at the very end.
        out += static_cast<char>(c);
    }
    return out;
}

bool HasWordStartingWith(std::string_view foldedText, std::string_view foldedTyped) {
    if (foldedTyped.empty()) return false;
    for (size_t at = foldedText.find(foldedTyped); at != std::string_view::npos;
         at = foldedText.find(foldedTyped, at + 1)) {
        // Every occurrence is tried, not only the first. In "ann lee (leo)", "le" is found at 4
        // after a blank and counts, while "ee" occurs only after an "l" and gives false. A hyphen
        // also starts a word.
        if (at == 0) return true;
        const char before = foldedText[at - 1];
        if (before == ' ' || before == ',' || before == '(' || before == '-') return true;
    }
    return false;
}
